#pragma once

#include "toolkit/puzzle/GroupPieceController.h"

namespace game {

/// Toys are tidied from the rug onto a shelf.
class OrganizeToysPage : public NormalPuzzlePageTemplate {
    void LevelCheckWin() override { WinIfPiecesAreOk(node); }
};

/// One toy. The little fish fit each other's places, and the glasses have loose eyes that rattle.
class OrganizeToysController : public GroupPieceController {
public:
    OrganizeToysController() : GroupPieceController({"Fish"}) {}

private:
    void OnDown() override;
    void OnUp(bool isEnterArea) override;
    void OnOk() override;
    void OnCreate() override;
    void OnUpdate() override;

    bool IsGlasses() const { return node->name == "Glass01"; }
    void SetGlassesBody(BodyType type);
    void PlayOwnClip();

    class EyeMono;
    Ref<Node> black01;
    Ref<Node> black02;
};

} // namespace game

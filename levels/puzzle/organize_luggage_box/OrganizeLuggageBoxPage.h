#pragma once

#include "toolkit/puzzle/GroupPieceController.h"

namespace game {

/// A case is packed for a hike, and its lid drops on with a burst of leaves.
class OrganizeLuggageBoxPage : public NormalPuzzlePageTemplate {
    void OnCreate() override { capRt = node->Find("Cap"); }
    void LevelCheckWin() override;

    Routine CloseLid();
    Routine Burst();
    void ThrowParticle(Vec2 from);

    Ref<Node> capRt;
    bool isClosing = false;
};

/// One thing to pack. The rolled towels, named "Block", fit each other's places.
class OrganizeLuggageBoxItemController : public GroupPieceController {
public:
    OrganizeLuggageBoxItemController() : GroupPieceController({"Block"}) {}

private:
    void OnDown() override;
    void OnUp(bool isEnterArea) override;
    void OnOk() override;

    void PlayOwnClip();
};

} // namespace game

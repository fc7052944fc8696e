#pragma once

#include "toolkit/puzzle/GroupPieceController.h"

namespace game {

/// Biscuits go into the paper cups of a gift tin.
class CookiesPage : public NormalPuzzlePageTemplate {
    void LevelCheckWin() override { WinIfPiecesAreOk(node->Find("chipNode")); }
};

/// One biscuit. Those of the kinds "6" and "13" fit any cup of their kind.
class CookiesController : public GroupPieceController {
public:
    CookiesController() : GroupPieceController({"6", "13"}) {}

private:
    void OnDown() override;
    void OnUp(bool isEnterArea) override;
    void OnOk() override;
};

} // namespace game

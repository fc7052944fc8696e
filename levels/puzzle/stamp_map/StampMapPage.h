#pragma once

#include "toolkit/puzzle/NormalPuzzlePieceControllerTemplate.h"

namespace game {

/// Stamps are sorted onto a map: each goes on any mount of its own kind.
class StampMapPage : public NormalPuzzlePageTemplate {
    void LevelCheckWin() override { WinIfPiecesAreOk(node); }
};

/// One stamp. It sticks to any free mount, but counts only on one of its kind.
class StampMapController : public NormalPuzzlePieceControllerTemplate {
    void OnDown() override;
    void OnUp(bool isEnterArea) override;
    void OnOk() override;
};

} // namespace game

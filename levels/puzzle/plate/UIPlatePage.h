#pragma once

#include "toolkit/puzzle/NormalPuzzlePieceControllerTemplate.h"

namespace game {

/// Plates of many shapes go back on the dresser.
class UIPlatePage : public NormalPuzzlePageTemplate {
    void LevelCheckWin() override { WinIfPiecesAreOk(node->Find("chipNode")); }
};

/// One plate.
class Chip_PlateController : public NormalPuzzlePieceControllerTemplate {
    void OnDown() override;
    void OnUp(bool isEnterArea) override;
    void OnOk() override;
};

} // namespace game

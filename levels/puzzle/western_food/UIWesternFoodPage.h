#pragma once

#include "toolkit/puzzle/NormalPuzzlePieceControllerTemplate.h"

namespace game {

/// A table is laid for dinner from the trolley beside it.
class UIWesternFoodPage : public NormalPuzzlePageTemplate {
    void LevelCheckWin() override { WinIfPiecesAreOk(node->Find("chipNode")); }
};

/// The cloth, a dish or a piece of cutlery.
class TableclothController : public NormalPuzzlePieceControllerTemplate {
    void OnStart() override;
    void OnDown() override;
    void OnUp(bool isEnterArea) override;
    void OnOk() override;

    /// The clips for picking it up and letting it go; either may be empty.
    std::string donwSFX;
    std::string upSFX;
};

} // namespace game

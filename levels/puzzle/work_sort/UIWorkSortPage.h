#pragma once

#include "toolkit/puzzle/NormalPuzzlePieceControllerTemplate.h"

namespace game {

/// Ten office things are tidied onto their places on a desk mat.
class UIWorkSortPage : public NormalPuzzlePageTemplate {
    void LevelCheckWin() override { WinIfPiecesAreOk(node->Find("dragNode")); }
};

/// One thing on the desk.
class WorkSort_ToolController : public NormalPuzzlePieceControllerTemplate {
    void OnCreate() override;
    void OnDown() override;
    void OnUp(bool isEnterArea) override;
    void OnOk() override {}

    /// The clips for letting it go and for picking it up.
    std::string dragSound;
    std::string downSound;
};

} // namespace game

#pragma once

#include "toolkit/puzzle/NormalPuzzlePieceControllerTemplate.h"

namespace game {

/// Eleven numbered tools go into their hollows in a tool box.
class UIToolBoxPage : public NormalPuzzlePageTemplate {
    void LevelCheckWin() override { WinIfPiecesAreOk(node->Find("bg/chipNode")); }
};

/// One tool, which sounds like what it is made of.
class ToolBoxController : public NormalPuzzlePieceControllerTemplate {
    void OnDown() override;
    void OnUp(bool isEnterArea) override;
    void OnOk() override;
};

} // namespace game

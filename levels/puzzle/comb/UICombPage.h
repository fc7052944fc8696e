#pragma once

#include "toolkit/puzzle/NormalPuzzlePieceControllerTemplate.h"

namespace game {

/// Combs and brushes go back into a hairdresser's case.
class UICombPage : public NormalPuzzlePageTemplate {
    void LevelCheckWin() override { WinIfPiecesAreOk(node->Find("chipNode")); }
};

/// One comb or brush.
class CombController : public NormalPuzzlePieceControllerTemplate {
    void OnDown() override;
    void OnUp(bool isEnterArea) override;
    void OnOk() override;
};

} // namespace game

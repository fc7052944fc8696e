#pragma once

#include "toolkit/puzzle/NormalPuzzlePieceControllerTemplate.h"

namespace game {

/// A cardboard jigsaw of a lighthouse bay.
class UIPuzzle2Page : public NormalPuzzlePageTemplate {
    void LevelCheckWin() override { WinIfPiecesAreOk(node->Find("chipNode")); }
};

/// One piece of the bay.
class UIPuzzle2Controller : public NormalPuzzlePieceControllerTemplate {
    void OnDown() override;
    void OnUp(bool isEnterArea) override;
    void OnOk() override;
};

} // namespace game

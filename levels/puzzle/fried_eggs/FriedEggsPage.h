#pragma once

#include "toolkit/puzzle/NormalPuzzlePieceControllerTemplate.h"

namespace game {

/// Fried eggs of many shapes go back into their moulds in the pan.
class FriedEggsPage : public NormalPuzzlePageTemplate {
    void LevelCheckWin() override { WinIfPiecesAreOk(node); }
};

/// One egg.
class FriedEggsController : public NormalPuzzlePieceControllerTemplate {
    void OnDown() override;
    void OnUp(bool isEnterArea) override;
    void OnOk() override;
};

} // namespace game

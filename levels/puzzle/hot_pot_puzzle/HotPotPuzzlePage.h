#pragma once

#include "toolkit/puzzle/NormalPuzzlePieceControllerTemplate.h"

namespace game {

/// Twelve ingredients go into a hot pot.
class HotPotPuzzlePage : public NormalPuzzlePageTemplate {
    void LevelCheckWin() override { WinIfPiecesAreOk(node); }
};

/// An ingredient, which nudges the loose ones aside.
class HotPotPuzzlePieceController : public NormalPuzzlePieceControllerTemplate {
    void OnDown() override;
    void OnUp(bool isEnterArea) override;
    void OnOk() override;

    void PlayOwnClip();
};

} // namespace game

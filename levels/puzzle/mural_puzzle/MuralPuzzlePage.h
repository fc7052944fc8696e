#pragma once

#include "toolkit/puzzle/NormalPuzzlePieceControllerTemplate.h"

namespace game {

/// Fallen fragments are lifted back into a mural.
class MuralPuzzlePage : public NormalPuzzlePageTemplate {
    void LevelCheckWin() override { WinIfPiecesAreOk(node); }
};

/// A fragment of the wall. It falls when it is let go, until it has set in its place.
class MuralPuzzlePieceController : public NormalPuzzlePieceControllerTemplate {
    void OnDown() override;
    void OnUp(bool isEnterArea) override;
    void OnOk() override;
    void OnCollisionBegin(const Contact2D& other) override;
};

} // namespace game

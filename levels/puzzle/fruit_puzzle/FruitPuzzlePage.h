#pragma once

#include "toolkit/puzzle/NormalPuzzlePieceControllerTemplate.h"

namespace game {

/// Fruit is lifted out of a crate onto a stand.
class FruitPuzzlePage : public NormalPuzzlePageTemplate {
    void LevelCheckWin() override { WinIfPiecesAreOk(node); }
};

/// A fruit, which falls when it is let go anywhere but at its place.
class FruitPuzzlePieceController : public NormalPuzzlePieceControllerTemplate {
    void OnDown() override;
    void OnUp(bool isEnterArea) override;
    void OnOk() override;
    void OnCollisionBegin(const Contact2D& other) override;

    void Rest();
};

} // namespace game

#pragma once

#include "toolkit/puzzle/NormalPuzzlePieceControllerTemplate.h"

namespace game {

/// Paper cut-outs are layered into a parrot.
class ParrotPuzzlePage : public NormalPuzzlePageTemplate {
    void LevelCheckWin() override;
};

/// One paper cut-out.
class ParrotPuzzlePieceController : public NormalPuzzlePieceControllerTemplate {
    void OnDown() override;
    void OnUp(bool isEnterArea) override;
    void OnOk() override;
};

} // namespace game

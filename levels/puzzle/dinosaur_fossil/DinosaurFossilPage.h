#pragma once

#include "toolkit/puzzle/NormalPuzzlePieceControllerTemplate.h"

namespace game {

/// A dinosaur's bones go back into the rock.
class DinosaurFossilPage : public NormalPuzzlePageTemplate {
    void LevelCheckWin() override;
};

/// One fossil.
class DinosaurPieceController : public NormalPuzzlePieceControllerTemplate {
    void OnDown() override;
    void OnUp(bool isEnterArea) override;
    void OnOk() override;
};

} // namespace game

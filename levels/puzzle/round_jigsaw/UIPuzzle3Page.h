#pragma once

#include "toolkit/puzzle/NormalPuzzlePieceControllerTemplate.h"

namespace game {

class UIPuzzle3Controller;

/// A round cardboard jigsaw of a koi pond.
class UIPuzzle3Page : public NormalPuzzlePageTemplate {
    void OnCreate() override;
    void LevelCheckWin() override;

    std::vector<Ref<UIPuzzle3Controller>> controllers;
};

/// One piece of the pond.
class UIPuzzle3Controller : public NormalPuzzlePieceControllerTemplate {
    void OnDown() override;
    void OnUp(bool isEnterArea) override;
    void OnOk() override;
};

} // namespace game

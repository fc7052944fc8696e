#pragma once

#include "toolkit/puzzle/NormalPuzzlePieceControllerTemplate.h"

namespace game {

/// Seven tangram shapes fill the silhouette of the moon rabbit.
class TangramPage : public NormalPuzzlePageTemplate {
    void LevelCheckWin() override;
};

/// One shape.
class TangramController : public NormalPuzzlePieceControllerTemplate {
    void OnDown() override;
    void OnUp(bool isEnterArea) override;
    void OnOk() override;
};

} // namespace game

#pragma once

#include "toolkit/puzzle/NormalPuzzlePieceControllerTemplate.h"

namespace game {

/// A broken gingerbread house is mended. Its pieces are the page's first children.
class CookiePuzzlePage : public NormalPuzzlePageTemplate {
    void LevelCheckWin() override;
};

/// One piece of gingerbread.
class CookiePieceController : public NormalPuzzlePieceControllerTemplate {
    void OnDown() override;
    void OnUp(bool isEnterArea) override;
    void OnOk() override {}
};

} // namespace game

#pragma once

#include "toolkit/puzzle/NormalPuzzlePieceControllerTemplate.h"

namespace game {

/// A suitcase is packed for the seaside, and its cover falls shut.
class UILuggagePage : public NormalPuzzlePageTemplate {
public:
    void Win() override;

private:
    void LevelCheckWin() override { WinIfPiecesAreOk(node->Find("dragNode")); }
};

/// One thing to take along.
class luggageThingsController : public NormalPuzzlePieceControllerTemplate {
    void OnCreate() override;
    void OnDown() override;
    void OnUp(bool isEnterArea) override;
    void OnOk() override {}

    /// The clips for letting it go and for picking it up.
    std::string dragSound;
    std::string downSound;
};

} // namespace game

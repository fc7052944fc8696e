/*
 * Sets up the shared NamedPlacePiece for plastic parts, with a random choice of clip on lifting.
 * The sorting order found at creation is kept as a base: lifting restores it and seating goes one
 * below.
 */
#include "levels/puzzle/game_console_puzzle/GameConsolePuzzlePage.h"

#include "engine/core/Random.h"

namespace game {

REGISTER_COMPONENT(GameConsolePuzzlePage);
REGISTER_COMPONENT(GameConsolePuzzlePieceController);

GameConsolePuzzlePieceController::GameConsolePuzzlePieceController()
    : NamedPlacePiece(
          {.canLiftPlaced = false, .dropsColliderWhenPlaced = true, .knockSpeed = 10, .dropClip = "suliaokala"})
{
}

void GameConsolePuzzlePieceController::Describe(Fields& fields)
{
    NamedPlacePiece::Describe(fields);
    fields("preOkObj", preOkObj);
}

void GameConsolePuzzlePieceController::OnCreate()
{
    NamedPlacePiece::OnCreate();
    originDepth = uIDepth->order;
}

void GameConsolePuzzlePieceController::OnLift()
{
    uIDepth->SetOrder(SortingLayer::GameUI, originDepth);
    Audio().PlayEFF(Random::Int(0, 2) == 0 ? "suliao1" : "suliao2");
}

void GameConsolePuzzlePieceController::OnSeat()
{
    // Counted from the original order, not the current one, so repeated seating does not sink the
    // part further: 20 gives 19 each time.
    uIDepth->SetOrder(SortingLayer::GameUI, originDepth - 1);
}

} // namespace game

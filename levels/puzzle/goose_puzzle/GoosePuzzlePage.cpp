/*
 * Sets up the shared NamedPlacePiece for wooden pieces that can be lifted even when placed and
 * keep their colliders. Sorting switches between two fixed orders, so a held piece ranks above the
 * seated ones.
 */
#include "levels/puzzle/goose_puzzle/GoosePuzzlePage.h"

namespace game {
namespace {

constexpr int heldOrder = 10;
constexpr int seatedOrder = 5;

} // namespace

REGISTER_COMPONENT(GoosePuzzlePage);
REGISTER_COMPONENT(GoosePuzzleController);

GoosePuzzleController::GoosePuzzleController()
    : NamedPlacePiece(
          {.canLiftPlaced = true, .dropsColliderWhenPlaced = false, .knockSpeed = 15, .dropClip = "mutouhuala"})
{
}

void GoosePuzzleController::OnLift()
{
    uIDepth->SetOrder(SortingLayer::GameUI, heldOrder);
    Audio().PlayEFF("mutoudala");
}

void GoosePuzzleController::OnSeat()
{
    uIDepth->SetOrder(SortingLayer::GameUI, seatedOrder);
}

} // namespace game

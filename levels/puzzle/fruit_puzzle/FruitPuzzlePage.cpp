/*
 * Moves a fruit's body between three states: dynamic but weightless while held, falling when let
 * go outside an area, and kinematic when it rests.
 */
#include "levels/puzzle/fruit_puzzle/FruitPuzzlePage.h"

namespace game {
namespace {

constexpr float fallingGravity = 3;

} // namespace

REGISTER_COMPONENT(FruitPuzzlePage);
REGISTER_COMPONENT(FruitPuzzlePieceController);

void FruitPuzzlePieceController::OnDown()
{
    // Rest() may have left the body kinematic, and such a body would not be stopped by the things
    // it meets.
    rb->type = BodyType::Dynamic;
    rb->gravityScale = 0;
    rb->Halt();
    Audio().PlayEFF("pashuang");
    Vibrate(15, 0, 0.8f, 0.8f);
}

void FruitPuzzlePieceController::OnUp(bool isEnterArea)
{
    if (!isEnterArea) {
        rb->gravityScale = fallingGravity;
        return;
    }
    Rest();
    // OnOk has its own clip and vibration, so a fruit already in place skips these.
    if (!isOk) {
        Audio().PlayEFF("pashuang");
        Vibrate(15, 0, 0.8f, 0.3f);
    }
}

void FruitPuzzlePieceController::OnOk()
{
    Rest();
    Audio().PlayEFF("ding");
    Vibrate(15, 0, 1, 1);
}

void FruitPuzzlePieceController::OnCollisionBegin(const Contact2D&)
{
    Audio().PlayEFF("douzipeng");
}

void FruitPuzzlePieceController::Rest()
{
    // A kinematic body would drift on for good with the speed of a knock.
    rb->type = BodyType::Kinematic;
    rb->Halt();
}

} // namespace game

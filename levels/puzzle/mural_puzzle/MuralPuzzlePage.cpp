#include "levels/puzzle/mural_puzzle/MuralPuzzlePage.h"

#include "engine/core/Random.h"

namespace game {
namespace {

constexpr float fallingGravity = 3;
constexpr float rightingTime = 0.1f;
/// From this speed on, every knock is heard at full volume.
constexpr float loudestSpeed = 15;

} // namespace

REGISTER_COMPONENT(MuralPuzzlePage);
REGISTER_COMPONENT(MuralPuzzlePieceController);

void MuralPuzzlePieceController::OnDown()
{
    rb->KillTweens();
    rb->gravityScale = 0;
    rb->Halt();
    // However often it has tumbled over, it does not spin all the way back.
    rb->SetRotation(rb->Rotation() / 360);
    rb->RotateTo(0, rightingTime).OnComplete(this, [this] {
        rb->SetRotation(0);
        rb->FreezeOnlyRotation();
    });
    Audio().PlayEFF("shitouka");
    Vibrate(15, 0, 0.8f, 0.8f);
}

void MuralPuzzlePieceController::OnUp(bool)
{
    rb->KillTweens();
    rb->gravityScale = fallingGravity;
    rb->Unfreeze();
    Audio().PlayEFF("shitoudala");
}

void MuralPuzzlePieceController::OnOk()
{
    rb->type = BodyType::Static;
    node->Get<Collider2D>()->Destroy();
    Vibrate(15, 0, 1, 0.4f);
}

void MuralPuzzlePieceController::OnCollisionBegin(const Contact2D&)
{
    const float loudness = std::min(glm::length(rb->velocity) / loudestSpeed, 1.f);
    if (loudness > Random::Float())
        Audio().CheckEff("shitoupeng", 1, loudness);
}

} // namespace game

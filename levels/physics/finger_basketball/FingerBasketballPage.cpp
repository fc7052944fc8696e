#include "levels/physics/finger_basketball/FingerBasketballPage.h"

#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/physics2d/Body2D.h"
#include "levels/physics/Basketballs.h"

namespace game {
namespace {

constexpr float flickedAngle = 10;
constexpr float loweredAngle = -20;
/// How many ball sizes past the edge of the screen the ball counts as gone.
constexpr float outBy = 3;

} // namespace

REGISTER_COMPONENT(FingerBasketballPage);
REGISTER_COMPONENT(FingerBasketballController);

void FingerBasketballPage::OnCreate()
{
    basketball = node->Find("Basketball");
    basketball->Add<FingerBasketballMono>();
}

// The ball

void FingerBasketballPage::FingerBasketballMono::OnCreate()
{
    page = node->GetAbove<FingerBasketballPage>();
    rt = node;
    rb = node->Get<Body2D>();
    originPos = node->Position();
}

void FingerBasketballPage::FingerBasketballMono::OnUpdate()
{
    const Vec2 at = rt->AnchoredPosition(), size = rt->Size();
    const Vec2 half = Screen::size / 2.f + outBy * size;
    if (std::abs(at.x) <= half.x && std::abs(at.y) <= half.y)
        return;
    if (page->IsWin) {
        node->Destroy();
        return;
    }
    page->Failed();
    node->SetPosition(Vec3(originPos, 0));
    rb->Halt();
}

void FingerBasketballPage::FingerBasketballMono::OnTriggerBegin(const Contact2D& other)
{
    if (other.node->name != "Basket")
        return;
    page->Win();
    Audio().PlayEFF(Basketballs::scored);
    if (const Ref<Node> under = page->node->Find("Basket/Under"))
        under->Destroy();
}

void FingerBasketballPage::FingerBasketballMono::OnCollisionBegin(const Contact2D& other)
{
    Vibrate(15, 0, 0.6f, 0.4f);
    if (other.node->name == "Finger") {
        Basketballs::Bounce();
    } else if (other.node->name == "Basket") {
        Audio().CheckEff(Basketballs::missed);
        other.node->ShakePosition(0.1f, {.strength = Vec3(5), .vibrato = 20, .randomness = 90});
    }
}

// The hand

void FingerBasketballController::OnCreate()
{
    rb = node->Get<Body2D>();
    page = node->GetAbove<FingerBasketballPage>();
}

void FingerBasketballController::OnUpdate()
{
    if (page->IsWin)
        return;
    if (Input::WasPressed()) {
        lowering.Stop();
        flick = Start(TurnTo(flickedAngle, 12));
    }
    if (Input::WasReleased()) {
        flick.Stop();
        lowering = Start(TurnTo(loweredAngle, 10));
    }
}

// The turn advances with the physics steps that carry it out, so that each step turns the hand as far and a flick
// throws alike however its frames fell.
Routine FingerBasketballController::TurnTo(float angle, float pace)
{
    const float from = rb->Rotation();
    for (float t = 0; t < 1;) {
        t += pace * Time::stepSeconds;
        rb->MoveRotation(Mix(from, angle, std::clamp(t, 0.f, 1.f)));
        co_await NextStep();
    }
}

} // namespace game

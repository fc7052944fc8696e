/*
 * Kicks a ball by taps and wins the level when the ball enters a trigger. A tap turns its offset
 * from the ball into an impulse and plays a burst at that spot; physics then carries the ball
 * until a contact callback plays a bounce or ends the level. Each frame the shadow is moved after
 * the ball.
 */
#include "levels/physics/football/UIFootballPage.h"

#include "engine/physics2d/Body2D.h"
#include "engine/render/Camera.h"
#include "toolkit/helpers/SpineHelper.h"

namespace game {
namespace {

/// Where the shadow lies from the ball, in canvas units.
const Vec2 shadowShift(10, 10);

} // namespace

REGISTER_COMPONENT(UIFootballPage);
REGISTER_COMPONENT(FootballController);

void FootballController::Describe(Fields& fields)
{
    fields("speed", speed);
}

void FootballController::OnCreate()
{
    ballRect = node;
    page = node->GetAbove<UIFootballPage>();
    spine_boom = node->Parent()->Get<Skeleton>("spine_boom");
    shadowRect = node->Parent()->Find("shadow");
    ballRig2D = node->Get<Body2D>();
}

void FootballController::OnPointerClick(const PointerEvent& event)
{
    if (IsGameLevelPaused())
        return;
    Audio().PlayEFF("tizuqiu");
    Vibrate(20, 0, 0.8f, 0.5f);
    // The tap lies in the camera's own plane, so the kick is the weaker the further the camera stands back.
    const Vec2 tap = event.WorldPosition();
    // Depth takes its share of the unit vector, so a tap further from the ball's centre kicks
    // harder: an offset of (3, 0) with a tapZ of -4 gives n.x = 0.6, an impulse of 2400 at speed
    // 4000.
    const float tapZ = Camera::Main()->node->Position().z;
    const Vec3 ball = node->Position();
    const Vec3 away(ball.x - tap.x, ball.y - tap.y, 0 - tapZ);
    const Vec3 n = Length(away) > 0 ? Normalized(away) : Vec3();
    // Cleared first, so that a kick does not add to the ball's earlier motion.
    ballRig2D->velocity = {};
    ballRig2D->AddImpulse(Vec2(speed * n.x, speed * n.y));

    const Ref<Node> boom = spine_boom->node;
    boom->SetPosition(Vec3(tap, 0));
    boom->SetActive(true);
    SpineHelper::PlayAnimation(spine_boom, 0, "animation", false)->onComplete.Add(this, [boom] {
        if (boom)
            boom->SetActive(false);
    });
}

// The trigger's name is not checked: whichever one the ball enters counts as the goal.
void FootballController::OnTriggerBegin(const Contact2D&)
{
    Audio().PlayEFF("jinqiuhuanhu");
    ballRig2D->velocity = {};
    page->Win();
}

void FootballController::OnUpdate()
{
    shadowRect->SetAngles({0, 0, shadowRect->Angles(Space::Local).z + ballRig2D->angularVelocity / 100});
    shadowRect->SetAnchoredPosition(node->AnchoredPosition() - shadowShift);
}

void FootballController::OnCollisionBegin(const Contact2D&)
{
    static const std::vector<std::string> bounces{"zuqiu", "zuqiu2"};
    Audio().PlayRandomEFF(bounces);
}

void UIFootballPage::OnExit()
{
    // Leaving while the crowd still cheers.
    Audio().StopEFF("jinqiuhuanhu");
}

} // namespace game

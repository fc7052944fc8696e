#include "levels/physics/threading/ThreadingPage.h"

#include <algorithm>

#include "engine/physics2d/Joints2D.h"
#include "toolkit/drag/Reach.h"

namespace game {
namespace {

/// The hand stays at least this far right of the needle.
constexpr float leastReach = 1200;
/// The share of the way to the finger that the hand closes in a second, before clamping to a step.
constexpr float chaseRate = 10;
/// The tip knocks at full volume from this speed, in world units a second.
constexpr float loudSpeed = 3;
/// The ending: where the hand lifts to, and how far the thread slides on through the eye.
constexpr float liftedY = 620;
constexpr float slide = 350;

} // namespace

REGISTER_COMPONENT(ThreadingPage);
REGISTER_COMPONENT(ThreadingController);
[[maybe_unused]] static const bool isLineHeadMonoRegistered =
    RegisterComponent("ThreadingLineHeadMono", &MakeComponent<ThreadingController::LineHeadMono>);

void ThreadingPage::OnCreate()
{
    line = node->Find("Hand/Line");
    thread = line->Get<Line>();
    pinch = line->LocalPosition();
}

void ThreadingPage::OnStart()
{
    for (const Ref<Node>& bone : line->Children()) {
        bones.push_back(bone);
        originPos.push_back(bone->LocalPosition());
        originAngles.push_back(bone->Angles(Space::Local).z);
    }
}

void ThreadingPage::OnLateUpdate()
{
    // The thread runs from between the fingers through every bone.
    std::vector<Vec3> points{line->Parent()->ToWorld(pinch)};
    for (const Ref<Node>& bone : bones)
        points.push_back(bone->Position());
    thread->points = std::move(points);
}

void ThreadingPage::CheckWin()
{
    const Ref<Node> hand = node->Find("Hand");
    hand->MoveYTo(liftedY, 0.1f, Space::Anchored).OnComplete(this, [this] {
        for (int index = 0; index < std::ssize(bones); ++index) {
            const Ref<Node> bone = bones[index];
            bone->Get<HingeJoint2D>()->DestroyNow();
            bone->Get<DistanceJoint2D>()->DestroyNow();
            bone->Get<Body2D>()->DestroyNow();
            bone->MoveTo(Vec3(Vec2(originPos[index]), 0), 0.1f, Space::Local);
            bone->RotateTo(Vec3(0, 0, originAngles[index]), 0.6f, Space::Local);
        }
        line->ShiftBy(Vec3(-slide, 0, 0), 0.6f, Space::Local);
    });
    Win();
}

void ThreadingController::OnCreate()
{
    page = node->GetAbove<ThreadingPage>();
    rt = node;
    rb = node->Get<Body2D>();
    touchRt = page->node->Find("Touch");
    minX = page->node->Find("Needle")->AnchoredPosition().x;
    node->Find("Line/bone_11")->Add<LineHeadMono>();
}

void ThreadingController::OnStart()
{
    Start(Follow());
}

void ThreadingController::OnPointerDown(const PointerEvent& event)
{
    if (page->IsWin || IsGameLevelPaused())
        return;
    isDown = true;
    posDelta = rt->Position() - Vec3(event.WorldPosition(), 0);
    targetPos = Vec3(event.WorldPosition(), 0) + posDelta;
    rb->velocity = {};
    rb->type = BodyType::Kinematic;
    isPlayedSFX = false;
    Vibrate(15, 0, 0.8f, 0.8f);
}

void ThreadingController::OnDrag(const PointerEvent& event)
{
    if (page->IsWin)
        return;
    targetPos = Vec3(event.WorldPosition(), 0) + posDelta;
    if (!isPlayedSFX) {
        isPlayedSFX = true;
        Audio().PlayEFF("maoxiangundong");
    }
}

void ThreadingController::OnPointerUp(const PointerEvent&)
{
    if (page->IsWin)
        return;
    isDown = false;
    rb->velocity = {};
    rb->type = BodyType::Static;
    Audio().StopEFF("maoxiangundong");
    Vibrate(15, 0, 0.8f, 0.4f);
}

Routine ThreadingController::Follow()
{
    while (!page->IsWin) {
        co_await NextStep();
        if (!isDown || page->IsWin)
            continue;
        touchRt->SetPosition(targetPos);
        const Vec2 at = touchRt->AnchoredPosition();
        touchRt->SetAnchoredPosition({std::max(at.x, minX + leastReach), at.y});
        // The hand reaches in from beyond the right edge, but a grip of it stays on the screen.
        const Vec2 overhang(1 - Reach::grip / rt->Size().x, 0);
        touchRt->SetPosition(Reach::Nearest(rt, touchRt->Position(), Space::World, overhang));
        const Vec2 p = rb->Position();
        const Vec2 t = touchRt->Position();
        rb->MovePosition(p + (t - p) * Clamp01(Time::stepSeconds * chaseRate));
    }
}

void ThreadingController::LineHeadMono::OnCreate()
{
    rb = node->Get<Body2D>();
    page = node->GetAbove<ThreadingPage>();
}

void ThreadingController::LineHeadMono::OnTriggerBegin(const Contact2D& contact)
{
    if (isWin)
        return;
    if (contact.node->name == "Cross" && !isCrossed) {
        isCrossed = true;
        Audio().PlayEFF("shengzi1");
    } else if (contact.node->name == "Win") {
        isWin = true;
        Audio().StopEFF("maoxiangundong");
        Audio().PlayEFF("shoujing");
        page->CheckWin();
    }
}

void ThreadingController::LineHeadMono::OnCollisionBegin(const Contact2D&)
{
    Audio().PlayEFF("zhaishuyeka", 1, Clamp01(Length(rb->velocity) / loudSpeed));
}

} // namespace game

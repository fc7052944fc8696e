#include "levels/physics/roll_yarn/RollYarnPage.h"

#include <algorithm>

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "toolkit/drag/Reach.h"

namespace game {
namespace {

/// The points that the path loses at the start, and those that the thread shows before the ball rolls.
constexpr int droppedPoints = 16;
constexpr int shownPoints = 420;
/// The ball is smallest from this many points up.
constexpr float pointsForSmallest = 300;
/// The opening roll slows from a step of 1.01 world units to 0.01 over this time, and takes a point once this near.
constexpr float rollSeconds = 3.2f;
constexpr float reachedPoint = 0.3f;
/// How far beyond its shortest the thread may be pulled out, in world units.
constexpr float slack = 10;
/// A drag moves the ball by more than the finger.
constexpr float dragGain = 1.2f;
/// Tall screens see more of the floor.
constexpr float tallCameraSize = 21;
constexpr float wideAspect = 9.f / 16;
constexpr float defaultCameraSize = 15.6f;

} // namespace

REGISTER_COMPONENT(RollYarnPage);
REGISTER_COMPONENT(YarnController);

void RollYarnPage::Describe(Fields& fields)
{
    fields("segPosList", segPosList);
}

void RollYarnPage::OnCreate()
{
    yarnLR = node->Find("YarnLine")->Get<Line>();
    yarn = node->Find("Yarn");
    tail = node->Find("Tail")->Get<Line>();
    shadow = node->Find("YarnShadow");
    segPosList.erase(segPosList.begin(), segPosList.begin() + std::min<int>(droppedPoints, std::ssize(segPosList)));
    if (!segPosList.empty())
        currentSeg = segPosList.back();
    KeepCameraSize();
}

void RollYarnPage::OnStart()
{
    // The ball sets off from the end of the thread that is already laid.
    if (std::ssize(segPosList) >= shownPoints)
        yarn->SetPosition(Vec3(ToWorld(segPosList[shownPoints - 1]), 0));
    RefreshYarnLine(std::min<int>(shownPoints, std::ssize(segPosList)));
    StartAnim();
}

void RollYarnPage::KeepCameraSize()
{
    if (const Ref<Camera> camera = Camera::Main(); camera && Screen::width / Screen::height < wideAspect)
        camera->SetSize(tallCameraSize);
}

void RollYarnPage::OnUpdate()
{
    if (!IsWin)
        KeepCameraSize();
}

void RollYarnPage::OnLateUpdate()
{
    shadow->SetPosition(Vec2(yarn->Position()));
    shadow->SetScale(yarn->Scale());
    if (!yarnLR || yarnLR->points.empty()) {
        tail->points.clear();
        return;
    }
    // The last stretch runs on from the thread's end to the ball's rim.
    const Vec2 end = yarnLR->points.back();
    const Vec2 ball = FromWorld(yarn->Position());
    const float radius = yarn->Size().x / 2 * yarn->Scale().x * 0.9f;
    const Vec2 towards = ball - end;
    const float length = Length(towards);
    tail->points = {Vec3(end, 0), Vec3(length > radius ? ball - towards / length * radius : end, 0)};
}

void RollYarnPage::OnExit()
{
    if (const Ref<Camera> camera = Camera::Main())
        camera->SetSize(defaultCameraSize);
}

void RollYarnPage::OnDestroy()
{
    OnExit();
}

void RollYarnPage::RefreshYarnLine(int refreshCount)
{
    if (IsWin || !yarnLR)
        return;
    refreshCount = std::clamp<int>(refreshCount, 0, std::ssize(segPosList));
    yarnLR->points.clear();
    for (int i = 0; i < refreshCount; ++i)
        yarnLR->points.emplace_back(segPosList[i], 0);
    SetCurrentScale(refreshCount);
    if (refreshCount <= 2 && animEnd) {
        Win();
        yarnLR->node->Destroy();
        yarnLR = nullptr;
        tail->points.clear();
        Audio().StopEFF("maoxiangundong");
    }
}

void RollYarnPage::SetCurrentScale(int count)
{
    yarn->SetScale(1 - 0.5f * Clamp01(float(count) / pointsForSmallest));
}

float RollYarnPage::GetDistance(Vec2 lastPoint) const
{
    if (IsWin || !yarnLR || yarnLR->points.empty())
        return 0;
    float length = 0;
    Vec2 previous = ToWorld(Vec2(yarnLR->points.front()));
    for (const Vec3& point : yarnLR->points) {
        const Vec2 at = ToWorld(Vec2(point));
        length += Distance(previous, at);
        previous = at;
    }
    return length + Distance(previous, lastPoint);
}

void RollYarnPage::CreatNewSegment(Vec2 position)
{
    if (IsWin)
        return;
    currentSeg = FromWorld(position);
    segPosList.push_back(currentSeg);
    RefreshYarnLine(std::ssize(segPosList));
}

void RollYarnPage::RemoveSegment()
{
    if (IsWin)
        return;
    if (!segPosList.empty())
        segPosList.pop_back();
    if (!segPosList.empty()) {
        currentSeg = segPosList.back();
        Vibrate(12, 0, 0.6f, 0.2f);
    }
    RefreshYarnLine(std::ssize(segPosList));
}

void RollYarnPage::StartAnim()
{
    Start(OpeningRoll());
}

Routine RollYarnPage::OpeningRoll()
{
    Audio().PlayEFF("maoxiankaichang");
    float t = 0;
    for (int i = shownPoints; i < std::ssize(segPosList);) {
        co_await NextStep();
        t += Time::stepSeconds / rollSeconds;
        const Vec2 at = yarn->Position(), to = ToWorld(segPosList[i]);
        const float most = Clamp01(1 - t) + 0.01f;
        const Vec2 way = to - at;
        const Vec2 moved = Length(way) > most ? at + way / Length(way) * most : to;
        yarn->SetPosition(Vec3(moved, 0));
        if (Distance(moved, to) < reachedPoint) {
            RefreshYarnLine(i + 1);
            ++i;
        }
    }
    animEnd = true;
    minDistance = GetDistance(yarn->Position());
}

void YarnController::OnCreate()
{
    page = node->GetAbove<RollYarnPage>();
    rb = node->Get<Body2D>();
    lineRawImg = node->Find("Line")->Get<RawImage>();
    lastPoint = node->Position();
}

void YarnController::OnStart()
{
    uvLastPos = node->Position();
}

void YarnController::ScrollBy(Vec2 shift)
{
    lineRawImg->uvOffset -= shift / 12.f;
}

void YarnController::OnUpdate()
{
    const Vec2 at = node->Position();
    if (!page->animEnd) {
        lineRawImg->uvOffset += (uvLastPos - at) / 12.f;
        uvLastPos = at;
        return;
    }
    if (page->IsWin)
        return;
    const float speed = Length(rb->velocity);
    if (speed > 0.1f)
        lineRawImg->uvOffset -= rb->velocity / 5000.f;

    // Lay thread when the ball has moved off its end, take it up when the ball comes back over it.
    const Vec2 end = page->ToWorld(page->currentSeg);
    const float d = Distance(end, at);
    const float a = (node->Scale().x - 0.5f) * 0.8f + 2;
    if (d > a)
        page->CreatNewSegment(at + (end - at) / d * (d / 1.3f));
    else if (d < a - 0.5f)
        page->RemoveSegment();
    if (page->IsWin)
        return;

    const float moved = Distance(at, lastPoint);
    if (moved > 0.01f) {
        Audio().CheckEff("maoxiangundong");
        Audio().SetOneVolume("maoxiangundong", Clamp01(moved / Time::Delta() / endvelocity));
        timer = 0;
    } else {
        timer += Time::Delta();
        if (timer > 0.1f)
            Audio().StopEFF("maoxiangundong");
    }
    lastPoint = at;
}

void YarnController::OnPhysicsStep()
{
    pendingTarget.reset();
}

void YarnController::OnColliderPress(const PointerEvent& event)
{
    isHeld = false;
    if (!page->animEnd || page->IsWin || IsGameLevelPaused())
        return;
    isHeld = true;
    lastPos = event.WorldPosition();
    rb->velocity = {};
}

void YarnController::OnColliderDrag(const PointerEvent& event)
{
    if (!isHeld || !page->animEnd || page->IsWin || IsGameLevelPaused())
        return;
    const Vec2 w = event.WorldPosition();
    framePosDelta = w - lastPos;
    // The ball stays wholly on the screen, below the overlay's buttons.
    const Vec2 target = Reach::Nearest(node, pendingTarget.value_or(rb->Position()) + framePosDelta * dragGain);
    const float length = page->GetDistance(target);
    if (length > page->minDistance + slack)
        return;
    page->minDistance = std::min(page->minDistance, length);
    rb->MovePosition(target);
    pendingTarget = target;
    ScrollBy(framePosDelta);
    lastPos = w;
}

} // namespace game

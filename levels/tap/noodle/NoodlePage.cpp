#include "levels/tap/noodle/NoodlePage.h"

#include <algorithm>

#include "engine/effects/Line.h"
#include "engine/input/Input.h"
#include "engine/physics2d/Body2D.h"
#include "engine/physics2d/Joints2D.h"
#include "engine/skeleton/Skeleton.h"

namespace game {
namespace {

/// Heights in the noodle's own space, world units: above the first a segment is inside the lips, above the second
/// the point is swallowed.
constexpr float hiddenAbove = -8.76f;
constexpr float eatenAbove = -8;
/// How far the first point still there is drawn up in each frame.
constexpr float sip = 0.2f;
constexpr float lineDepth = 9;

} // namespace

REGISTER_COMPONENT(NoodlePage);
REGISTER_COMPONENT(NoodleMouseController);

void NoodlePage::OnCreate()
{
    sa = node->GetInSubtree<Skeleton>().at(0);
    noodle = node->Find("noodle");
    for (const Ref<Node>& child : noodle->Children())
        points.push_back(child->Add<PointMono>());
}

void NoodlePage::OnUpdate()
{
    if (IsWin) {
        sa->timeScale = 0;
        Audio().StopEFF("xixunhuan");
        Hang();
        return;
    }
    // Always the first point still there: the eaten ones have left the list.
    if (Input::IsHeld() && isDown && !points.empty()) {
        const Ref<Body2D> first = points.front()->rb;
        first->MovePosition(first->Position() + Vec2(0, sip));
        Audio().CheckEff("xixunhuan");
    } else {
        Audio().StopEFF("xixunhuan");
        Hang();
    }
    if (std::ranges::all_of(points, [](const Ref<PointMono>& point) { return point->isOk; })) {
        sa->timeScale = 0;
        Audio().StopEFF("xixunhuan");
        Audio().CheckEff("chijiewei");
        Win();
    }
}

/// Between sips the noodle hangs still.
void NoodlePage::Hang()
{
    for (const Ref<PointMono>& point : points)
        point->rb->Halt();
}

// A point

void NoodlePage::PointMono::OnCreate()
{
    hj = node->Get<HingeJoint2D>();
    lr = node->Get<Line>();
    rb = node->Get<Body2D>();
    page = node->GetAbove<NoodlePage>();
    Draw();
}

void NoodlePage::PointMono::OnUpdate()
{
    const float y = node->LocalPosition().y;
    // The line follows the noodle whether it is being eaten or not; only a slurp eats it.
    if (hj && hj->connectedBody && lr && y < hiddenAbove) {
        Draw();
        return;
    }
    if (lr && y > hiddenAbove)
        lr->points.clear();
    if (!page->isDown)
        return;
    isOk = true;
    if (y > eatenAbove) {
        std::erase(page->points, Ref<PointMono>(this));
        node->Destroy();
    }
}

void NoodlePage::PointMono::Draw()
{
    if (!hj || !hj->connectedBody || !lr)
        return;
    const Vec2 from = node->Position();
    const Vec2 to = hj->connectedBody->node->Position();
    lr->points = {Vec3(from, lineDepth), Vec3(to, lineDepth)};
}

// The mouth

void NoodleMouseController::OnCreate()
{
    page = node->GetAbove<NoodlePage>();
}

void NoodleMouseController::OnPhysicsStep()
{
    if (page->isDown && !page->IsWin)
        Vibrate(15, 0, 1, 0.1f);
}

void NoodleMouseController::OnColliderPress(const PointerEvent&)
{
    if (page->IsWin || IsGameLevelPaused())
        return;
    page->isDown = true;
    page->sa->Play("animation", true);
    page->sa->timeScale = 1;
}

void NoodleMouseController::OnColliderRelease(const PointerEvent&)
{
    if (page->IsWin)
        return;
    page->isDown = false;
    page->sa->timeScale = 0;
}

} // namespace game

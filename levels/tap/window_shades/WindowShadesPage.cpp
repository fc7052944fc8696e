#include "levels/tap/window_shades/WindowShadesPage.h"

#include "engine/core/Random.h"
#include "engine/effects/Line.h"
#include "engine/physics2d/Body2D.h"
#include "engine/physics2d/Joints2D.h"
#include "engine/skeleton/Skeleton.h"

namespace game {
namespace {

/// How high the blind goes when it is all the way up, in world units.
constexpr float fullHeight = 15.5f;
/// The cord can be taken no further right or higher than this.
constexpr float mostX = 1.5f;
constexpr float mostY = 6.5f;
/// How far down a pull must go to count.
constexpr float pull = 1;
const std::string sunrise = "richu";

} // namespace

REGISTER_COMPONENT(WindowShadesPage);

void WindowShadesPage::Describe(Fields& fields)
{
    fields("maxSeg", maxSeg);
    fields("segCount", segCount);
}

void WindowShadesPage::OnCreate()
{
    upper = node->Find("upper");
    shades = node->Find("shades");
    springs = node->Find("springs");
    windowZipper = node->Find("windowZipper");
    windowZipper->Add<DrawLineMono>();
    firstSeg = springs->Child(1);
    headRb = springs->Child(0)->Get<Body2D>();
}

void WindowShadesPage::OnStart()
{
    for (int i = 1; i < springs->ChildCount(); ++i)
        springs->Child(i)->Add<DrawLineMono>();
    for (const Ref<Node>& slat : shades->Children())
        slat->Add<ShadesMono>();
}

void WindowShadesPage::OnExit()
{
    Audio().StopEFF(sunrise);
    GameLevel::OnExit();
}

void WindowShadesPage::AddOneSpring()
{
    if (isWin)
        return;
    const float f = std::clamp(static_cast<float>(segCount) / static_cast<float>(maxSeg), 0.f, 1.f);
    const Vec3 at = shades->Position();
    shades->SetPosition(Vec3(at.x, fullHeight * f, at.z));
    if (f >= 1)
        Win();
    Audio().PlayEFF(Random::Int(0, 2) == 0 ? "chuanlianda" : "chuanlianda2");
    Vibrate(10, 0, 0.5f, 0.5f);
    ++segCount;
    // The cord grows at its head: the new link hangs between the head and the link that was next to it.
    const Ref<Node> link = firstSeg->Copy(springs);
    const Ref<Body2D> linkBody = link->Get<Body2D>();
    // It comes out of the roller: halfway between the head and the old link, and not on top of that one, where the
    // spring between the two would have no way to push them apart but a random one.
    const Vec2 head = headRb->Position();
    linkBody->SetPosition(head + (firstSeg->Get<Body2D>()->Position() - head) / 2.f);
    linkBody->velocity = {};
    link->Get<SpringJoint2D>()->connectedBody = headRb;
    link->Get<DistanceJoint2D>()->connectedBody = headRb;
    firstSeg->Get<SpringJoint2D>()->connectedBody = linkBody;
    firstSeg->Get<DistanceJoint2D>()->connectedBody = linkBody;
    link->name = "Seg";
    firstSeg = link;
}

void WindowShadesPage::Win()
{
    if (isWin)
        return;
    Audio().PlayEFF(sunrise);
    isWin = true;
    node->Get<Skeleton>("outWindow")->Play("animation");
    GameLevel::Win();
}

Vec2 WindowShadesPage::InReach(Ref<Body2D> link, Vec2 wanted) const
{
    // Along the cord to its head: a link can be taken no further from it than the links between them reach.
    float reach = 0;
    for (Ref<Body2D> at = link; at && at != headRb && reach < 1000;) {
        const Ref<SpringJoint2D> joint = at->node->Get<SpringJoint2D>();
        if (!joint)
            break;
        if (!joint->connectedBody)
            break;
        reach += joint->distance.value_or(Distance(at->Position(), joint->connectedBody->Position()));
        at = joint->connectedBody;
    }
    const Vec2 head = headRb->Position();
    const Vec2 away = wanted - head;
    return Length(away) <= reach ? wanted : head + away * (reach / Length(away));
}

// The cord

void WindowShadesPage::DrawLineMono::OnCreate()
{
    lr = node->Get<Line>();
    lr->hasCaps = true;
    sj = node->Get<SpringJoint2D>();
    rb = node->Get<Body2D>();
    page = node->GetAbove<WindowShadesPage>();
}

void WindowShadesPage::DrawLineMono::OnUpdate()
{
    if (!lr || !sj || !sj->connectedBody)
        return;
    lr->points = {sj->connectedBody->node->Position(), node->Position()};
}

void WindowShadesPage::DrawLineMono::OnColliderPress(const PointerEvent& event)
{
    if (page->isWin || IsGameLevelPaused())
        return;
    posDelta = Vec2(node->Position()) - event.WorldPosition();
    startPos = event.WorldPosition();
}

void WindowShadesPage::DrawLineMono::OnColliderDrag(const PointerEvent& event)
{
    if (page->isWin || IsGameLevelPaused())
        return;
    const Vec2 p = event.WorldPosition();
    rb->MovePosition(page->InReach(rb, {std::min(p.x + posDelta.x, mostX), std::min(p.y + posDelta.y, mostY)}));
    if (p.y < startPos.y && Distance(p, startPos) > pull) {
        startPos = p;
        page->AddOneSpring();
    }
}

// The slats

void WindowShadesPage::ShadesMono::OnCreate()
{
    page = node->GetAbove<WindowShadesPage>();
}

void WindowShadesPage::ShadesMono::OnUpdate()
{
    if (node->Position().y > page->upper->Position().y)
        node->Destroy();
}

} // namespace game

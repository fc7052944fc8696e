/*
 * Runs a bow that is aimed and drawn by dragging its string. DragLineMono moves the string's
 * centre within limits, and ArchMono derives the bow's angle and the arrow's place from that
 * centre on each update. On release two routines run side by side: one springs the string back and
 * straightens the bow, the other times the arrow's flight, stops it, and either wins or brings it
 * back. The page's isShoot locks aiming and dragging meanwhile, and ArrowMono's isWin carries a
 * hit to the arrow's routine.
 */
#include "levels/physics/archery/ArcheryPage.h"

#include "engine/core/Random.h"
#include "engine/effects/Line.h"
#include "engine/physics2d/Body2D.h"
#include "engine/ui/Image.h"

namespace game {
namespace {

/// The string is kept within these, in world units; it is never pulled above its rest.
constexpr float mostSideways = 3;
constexpr float lowestPull = -14;
constexpr float aimFactor = 3;
/// The arrow rests this far, in the bow's units, above its recorded point, and goes back with the string.
constexpr float arrowRest = 170;
// Local units per world unit of pull: a pull of 1.7 cancels arrowRest and puts the arrow exactly
// on its recorded point.
constexpr float arrowPerPull = 100;
constexpr float impulsePerPull = 90;
constexpr float leastImpulse = 20;
constexpr float flyingScale = 0.7f;
constexpr float returnSpeed = 50;
const Vec2 returnStart(0, -20);

Vec2 Flat(Vec3 point)
{
    return {point.x, point.y};
}

} // namespace

REGISTER_COMPONENT(ArcheryPage);

void ArcheryPage::OnCreate()
{
    arch = node->Find("arch");
    arch->Add<ArchMono>();
    arch->Find("center")->Add<DragLineMono>();
}

// The bow

void ArcheryPage::ArchMono::OnCreate()
{
    lr = node->Get<Line>();
    p1 = node->Find("p1");
    p2 = node->Find("p2");
    center = node->Find("center");
    arrow = node->Find("arrow");
    originalCenter = Flat(center->Position());
    originalArrow = Flat(arrow->Position());
    page = node->GetAbove<ArcheryPage>();
}

void ArcheryPage::ArchMono::OnUpdate()
{
    // Redrawn even during a shot, so that the line follows the string as it springs back.
    lr->points = {p1->Position(), center->Position(), p2->Position()};
    if (page->isShoot)
        return;
    const Vec2 u = Flat(center->Position()), v = originalCenter;
    const float lengths = Length(u) * Length(v);
    // The angle is taken at the world origin, between the string's rest point and where it is now.
    // The guard avoids dividing by zero, and the clamp keeps rounding from pushing acos out of its
    // range.
    const float angle = lengths < 1e-15f ? 0 : Degrees(std::acos(std::clamp(Dot(u, v) / lengths, -1.f, 1.f)));
    const Vec3 angles = node->Angles(Space::Local);
    // With the rest point at (0, -5) and the string at (1, -7), the angle is about 8.1 degrees and
    // the bow turns by about 24.4.
    node->SetAngles({angles.x, angles.y, aimFactor * (u.x > originalCenter.x ? angle : -angle)}, Space::Local);
    const float pull = Distance(u, originalCenter);
    arrow->SetLocalPosition(Vec3(originalArrow.x, originalArrow.y - (arrowPerPull * pull - arrowRest), 0));
}

void ArcheryPage::ArchMono::RefreshData()
{
    page->Failed();
    const Vec3 angles = node->Angles(Space::Local);
    // The rest points are measured with the bow upright, then its angle is put back; measured on a
    // turned bow they would be off.
    node->SetAngles({0, 0, 0}, Space::Local);
    originalCenter = Flat(center->Position());
    originalArrow = Flat(arrow->Position());
    node->SetAngles(angles, Space::Local);
}

// The string

void ArcheryPage::DragLineMono::OnCreate()
{
    // Both forms are needed: the local one to spring back under a turned bow, the world one to
    // limit and measure the pull.
    originalLocalPos = node->LocalPosition();
    originalPos = node->Position();
    page = node->GetAbove<ArcheryPage>();
    arrow = node->Parent()->Find("arrow");
    originalArrowPos = arrow->Position();
    arrow->Add<ArrowMono>();
}

void ArcheryPage::DragLineMono::OnColliderPress(const PointerEvent& event)
{
    if (IsGameLevelPaused())
        return;
    // Keeps the offset between finger and string, so that the string does not jump to the finger
    // on the first drag.
    posDelta = node->Position() - Vec3(event.WorldPosition(), 0);
    startPos = Flat(node->Position());
}

void ArcheryPage::DragLineMono::OnColliderDrag(const PointerEvent& event)
{
    if (page->isShoot || IsGameLevelPaused())
        return;
    const Vec3 at = node->Position();
    // Compares with the string's place at the previous drag event, so a finger that holds still
    // does not ask for the sound.
    if (Distance(Flat(at), startPos) > 0.1f)
        Audio().CheckEff("lagong");
    startPos = Flat(at);
    const Vec2 finger = event.WorldPosition();
    node->SetPosition(Vec3(std::clamp(finger.x + posDelta.x, -mostSideways, mostSideways),
                           std::clamp(finger.y + posDelta.y, lowestPull, originalPos.y), at.z));
}

void ArcheryPage::DragLineMono::OnColliderRelease(const PointerEvent&)
{
    if (page->isShoot)
        return;
    Start(ShotRoutine());
    // Taken off the bow, so that the bow's swing back to upright does not carry the arrow along.
    arrow->SetParent(page->node);
    const float pull = Distance(Flat(node->Position()), Flat(originalPos));
    // A pull of 10 gives 900. Below a pull of about 0.22 the floor of 20 applies, so even a tap on
    // the string without a drag shoots.
    arrow->Get<Body2D>()->AddImpulse(Flat(arrow->Up()) * std::max(impulsePerPull * pull, leastImpulse));
    Start(ArrowRoutine());
    Audio().PlayEFF("so");
}

Routine ArcheryPage::DragLineMono::ShotRoutine()
{
    page->isShoot = true;
    const Vec3 from = node->LocalPosition();
    for (float t = 0; t < 1;) {
        t += 25 * Time::Delta();
        node->SetLocalPosition(Mix(from, originalLocalPos, std::clamp(t, 0.f, 1.f)));
        co_await NextFrame();
    }
    co_await Seconds(0.5f);
    const Ref<Node> bow = node->Parent();
    Vec3 angles = bow->Angles(Space::Local);
    // Turns the short way round: 336 becomes -24, which goes to 0 without nearly a full circle.
    if (angles.z > 270)
        angles.z -= 360;
    for (float t = 0; t < 1;) {
        t += 30 * Time::Delta();
        bow->SetAngles(Mix(angles, Vec3(0), std::clamp(t, 0.f, 1.f)), Space::Local);
        co_await NextFrame();
    }
    bow->SetAngles(Vec3(0), Space::Local);
}

Routine ArcheryPage::DragLineMono::ArrowRoutine()
{
    const Ref<Node> shot = arrow;
    const Vec3 scale = shot->Scale();
    for (float t = 0; t < 1;) {
        shot->SetScale(Mix(scale, Vec3(flyingScale), std::clamp(t, 0.f, 1.f)));
        t += 10 * Time::Delta();
        co_await NextFrame();
    }
    // The flight ends by time, after about 0.1 s, and not by contact. How far the arrow gets
    // therefore depends on its impulse, and it must stand still for OnTriggerStay to count a hit.
    shot->Get<Body2D>()->velocity = {0, 0};
    Audio().PlayEFF("shezhong");
    Vibrate(20, 0, 0.6f, 0.6f);
    Start(ShakeTarget());
    // Leaves the trigger callbacks time to set isWin before it is read.
    co_await Seconds(0.5f);
    if (shot->Get<ArrowMono>()->isWin) {
        page->Win();
        // isShoot stays set after a win, so the bow cannot be drawn again.
        co_return;
    }
    const Ref<Image> image = shot->Get<Image>();
    const Color from = image->color;
    for (float t = 0; t < 1;) {
        t += 5 * Time::Delta();
        image->color = Mix(from, Color{1, 1, 1, 0}, std::clamp(t, 0.f, 1.f));
        co_await NextFrame();
    }
    shot->SetPosition(Vec3(returnStart, shot->Position().z));
    image->color = Color{1, 1, 1, 1};
    shot->SetScale(1);
    shot->SetAngles(Vec3(0));
    // Back under the bow before aiming resumes, since ArchMono places the arrow in the bow's local
    // units.
    shot->SetParent(node->Parent());
    while (Flat(shot->Position()) != Flat(originalArrowPos)) {
        const Vec2 at = Flat(shot->Position()), to = Flat(originalArrowPos);
        const float most = returnSpeed * Time::Delta();
        // A step that would reach or pass the rest point takes that point itself; a frame of 0.02
        // s moves the arrow by at most 1 unit.
        shot->SetPosition(Vec3(Distance(at, to) <= most ? to : at + Normalized(to - at) * most, shot->Position().z));
        co_await NextFrame();
    }
    // The rest points are renewed before the lock is lifted, so the next aiming update already
    // uses them.
    node->Parent()->Get<ArchMono>()->RefreshData();
    page->isShoot = false;
}

Routine ArcheryPage::DragLineMono::ShakeTarget()
{
    const Ref<Node> target = page->node->Find("target");
    // Each jolt is set off from this fixed origin, so the shaking does not add up to a drift.
    const Vec2 origin = Flat(target->Position());
    for (float elapsed = 0; elapsed < 0.08f;) {
        elapsed += Time::Delta();
        target->SetPosition(Vec3(origin + Random::InUnitCircle() * 0.13f, 0));
        co_await NextFrame();
    }
    target->SetPosition(Vec3(origin, 0));
}

// The arrow

void ArcheryPage::ArrowMono::OnTriggerStay(const Contact2D& other)
{
    const auto body = node->Get<Body2D>();
    // Only an arrow that has stopped, with a speed below 0.00001, counts; one that flies across
    // the target does not.
    if (body && Dot(body->velocity, body->velocity) < 1e-10f && other.node->name == "target")
        isWin = true;
}

} // namespace game

#include "levels/placing/shoelace/ShoelacePage.h"

#include <charconv>

#include "engine/core/Random.h"
#include "toolkit/drag/Reach.h"
#include "toolkit/helpers/SpineHelper.h"

namespace game {
namespace {

/// World depths: over the shoe, under it, and far behind everything for a length of lace that is put away.
constexpr float frontZ = -2.5f, backZ = 2.5f, hiddenZ = 88;
/// How near the tip must come to an eyelet's middle to pass through it, in world units.
constexpr float eyeletReach = 0.5f;
/// How fast the tip travels back, in world units a second.
constexpr float returnSpeed = 70;
constexpr int eyeletCount = 12;
/// Shorter than this, a length of lace leaves the tip turned as it was, in world units: longer than the reach of an
/// eyelet, so that a length just begun does not swing it.
constexpr float leastTurningLength = 0.6f;
const std::string eyeletPrefix = "lace";

/// The number after an eyelet's name's first four letters; none when that is not a number.
std::optional<int> EyeletNumber(const std::string& name)
{
    int number = 0;
    const char* end = name.data() + name.size();
    const auto [rest, error] = std::from_chars(name.data() + std::min<size_t>(4, name.size()), end, number);
    if (error != std::errc() || rest != end)
        return std::nullopt;
    return number;
}

} // namespace

REGISTER_COMPONENT(ShoelacePage);
REGISTER_COMPONENT(LaceController);

void LaceController::Describe(Fields& fields)
{
    fields("winRoad", winRoad);
    fields("lr", lr);
}

void LaceController::OnCreate()
{
    page = node->GetAbove<ShoelacePage>();
    leftX = page->node->Find("left")->Position().x - 0.1f;
    rightX = page->node->Find("right")->Position().x + 0.1f;
    originPos = node->Position();
    sg = page->node->Get<Skeleton>("anim");
    laces = {lr->node};
    // Each eyelet's own length of lace waits, put away, until the eyelet is threaded.
    for (int number = 1; number <= eyeletCount; ++number) {
        const Ref<Node> eyelet = page->node->Find(eyeletPrefix + std::to_string(number));
        const Vec2 at = eyelet->Position();
        eyelet->Get<Line>()->points = {Vec3(at, hiddenZ), Vec3(at, hiddenZ)};
    }
    const Vec2 start = lr->node->Position();
    lr->points = {Vec3(start, frontZ), Vec3(originPos, frontZ)};
    node->SetPosition(Vec3(originPos, frontZ));
}

float LaceController::SideZ() const
{
    return isFront ? frontZ : backZ;
}

void LaceController::OnUpdate()
{
    if (lr->points.size() != 2)
        return;
    const Vec2 tip = node->Position();
    lr->points[1] = Vec3(tip, SideZ());
    // The tip points along the lace that it pulls.
    if (const Vec2 along = tip - Vec2(lr->points[0]); Length(along) > leastTurningLength)
        node->SetAngles({0, 0, AngleOf(along) - 90});
}

void LaceController::OnColliderDrag(const PointerEvent& event)
{
    if (willWin || !isAnimEnd || IsGameLevelPaused())
        return;
    Vec2 at = Reach::Nearest(node, event.WorldPosition());
    if (!isFront)
        at.x = std::clamp(at.x, leftX, rightX);
    node->SetPosition(Vec3(at, SideZ()));
}

void LaceController::OnColliderRelease(const PointerEvent&)
{
    if (!willWin)
        Start("ReturnCoroutine", ReturnCoroutine());
}

void LaceController::OnTriggerStay(const Contact2D& other)
{
    if (willWin || !other.node->name.starts_with(eyeletPrefix) || !canCheck)
        return;
    const Ref<Node> eyelet = other.node;
    const Vec2 at = eyelet->Position();
    if (Distance(at, Vec2(node->Position())) >= eyeletReach)
        return;
    Vibrate(15, 0, 0.8f, 0.8f);
    if (const auto threaded = std::ranges::find(laces, eyelet); threaded != laces.end()) {
        // Touched again, the last eyelet lets the lace back out; one deeper in the lacing is not taken again.
        if (eyelet != laces.back() || laces.size() <= 1)
            return;
        laces.pop_back();
        const Vec3 collapsed(Vec2(node->Position()), hiddenZ);
        lr->points = {collapsed, collapsed};
        lr = laces.back()->Get<Line>();
        canCheck = false;
        isFront = !isFront;
        return;
    }
    if (!isAnimEnd)
        return;
    Audio().PlayEFF("shengzi" + std::to_string(Random::Int(1, 3)));
    laces.push_back(eyelet);
    lr->points[1] = Vec3(at, SideZ());
    isFront = !isFront;
    lr = eyelet->Get<Line>();
    lr->points = {Vec3(at, SideZ()), Vec3(at, SideZ())};
    canCheck = false;
    CheckWin();
}

Routine LaceController::MoveTipTo(Vec2 target)
{
    while (std::pow(Distance(Vec2(node->Position()), target), 2.f) >= 1e-10f) {
        node->SetPosition(Vec3(MoveTowards(Vec2(node->Position()), target, returnSpeed * Time::Delta()), 0));
        co_await NextFrame();
    }
}

Routine LaceController::ReturnCoroutine()
{
    isAnimEnd = false;
    while (laces.size() > 1) {
        co_await MoveTipTo(laces.back()->Position());
        // Standing on the eyelet, the tip lets the lace back out of it at the next contact.
        canCheck = true;
        co_await NextFrame();
    }
    co_await MoveTipTo(originPos);
    isAnimEnd = true;
}

void LaceController::CheckWin()
{
    if (laces.size() != eyeletCount + 1 || winRoad.size() < eyeletCount)
        return;
    for (int k = 0; k < eyeletCount; ++k)
        if (EyeletNumber(laces[k + 1]->name) != winRoad[k])
            return;
    willWin = true;
    Stop("ReturnCoroutine");
    Start(FinishLacing());
}

Routine LaceController::FinishLacing()
{
    co_await node->MoveTo(Vec3(5, 30, -5), 0.5f);
    for (const Ref<Node>& segment : laces)
        segment->Get<Line>()->SetEnabled(false);
    Audio().PlayEFF("shoujing");
    for (const char* name : {"shoes", "left", "right"})
        page->node->Find(name)->SetActive(false);
    sg->node->SetActive(true);
    co_await SpineHelper::PlayAnimation(sg, 0, "animation", false);
    page->Win();
}

} // namespace game

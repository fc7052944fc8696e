/*
 * Lets the player drag a collie that drives sheep over a meadow into a pen, and wins once they are
 * all penned. The page measures the field and collects the sheep, and both controllers reach those
 * limits and that list through it. Each frame the collie is clamped, turned and, when rested,
 * checked against the free sheep; one in range picks a flight point and tweens there. Touching the
 * pen sets isInFence, which takes a sheep out of clamping, scaring and the collie's search, and
 * only then is the win checked.
 */
#include "levels/arcade/herding_sheep/HerdingSheepPage.h"

#include "engine/core/Random.h"
#include "engine/physics2d/Body2D.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/render/Canvas.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Time.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

// Pause after a scare before the collie can scare again.
constexpr float restSeconds = 0.4f;
constexpr float turnSeconds = 0.3f;
const Vec2 shadowOffset{10, 10};

} // namespace

REGISTER_COMPONENT(HerdingSheepSheepController);
REGISTER_COMPONENT(CollieController);
REGISTER_COMPONENT(HerdingSheepPage);

// The offset is not turned with the owner, so the shadow falls to the same side whichever way the
// animal faces.
void FollowShadow(const Ref<Node>& owner, const Ref<Node>& shadow)
{
    if (!shadow)
        return;
    shadow->SetAnchoredPosition(owner->AnchoredPosition() - shadowOffset);
    shadow->SetAngle(owner->Angle(Space::Local), Space::Local);
    shadow->SetScale(owner->Scale());
}

// The page

void HerdingSheepPage::OnCreate()
{
    // Dividing by the scale factor gives canvas units, and the limits lie evenly around zero: a
    // width of 1440 gives -720 to 720.
    const Vec2 screen = UI().MainCanvas()->Size() / UI().MainCanvas()->Get<Canvas>()->ScaleFactor();
    minX = -screen.x / 2;
    maxX = screen.x / 2;
    // The brook along the bottom is no meadow: nothing is driven under the hint card's corner.
    minY = -screen.y / 2 + node->Find("Brook")->Size().y;
    maxY = screen.y / 2 - node->Find("Fence")->Size().y;
}

void HerdingSheepPage::OnStart()
{
    for (const Ref<Node>& child : node->Children())
        if (const Ref<HerdingSheepSheepController> sheep = child->Get<HerdingSheepSheepController>())
            sheeps.push_back(sheep);
}

// Half the size comes off each side to keep the whole body in: with limits -720 and 720 and a
// width of 200, x stays within -620 to 620. std::clamp needs its low bound not above its high one,
// so the body must fit the field.
Vec2 HerdingSheepPage::Clamp(Vec2 at, Vec2 size, float above) const
{
    return {std::clamp(at.x, minX + size.x / 2, maxX - size.x / 2),
            std::clamp(at.y, minY + size.y / 2, maxY - size.y / 2 + above)};
}

// A sheep must set its own isInFence before calling this, or the last one would not count.
void HerdingSheepPage::CheckWin()
{
    if (std::ranges::all_of(sheeps, [](const auto& sheep) { return sheep->isInFence; }))
        Win();
}

// The collie

void CollieController::Describe(Fields& fields)
{
    fields("maxDriveDistance", maxDriveDistance);
    fields("shadowRT", shadowRT);
}

void CollieController::OnCreate()
{
    rt = node;
    rb = node->Get<Body2D>();
    voice = node->Find("Voice");
    page = node->GetAbove<HerdingSheepPage>();
}

void CollieController::OnPointerDown(const PointerEvent& event)
{
    if (IsGameLevelPaused())
        return;
    // Remembers where the collie was gripped, so that it does not jump to centre itself under the
    // finger.
    posDelta = Vec2(rt->Position()) - event.WorldPosition();
}

void CollieController::OnDrag(const PointerEvent& event)
{
    if (IsGameLevelPaused())
        return;
    rt->SetPosition(Vec3(event.WorldPosition() + posDelta, 0));
}

void CollieController::OnUpdate()
{
    // OnDrag writes the finger's position unchecked, so the clamp comes before the shadow, the
    // turn and the scare use it.
    rt->SetAnchoredPosition(page->Clamp(rt->AnchoredPosition(), rt->Size()));
    FollowShadow(rt, shadowRT);
    FaceToNearSheep();
    // True means rested and ready. It stays true, testing every frame, until a sheep is scared,
    // and starts false, so the first scare waits out the rest too.
    if (isDrived) {
        DriveAwaySheep();
    } else {
        driveTimer += Time::Delta();
        if (driveTimer > restSeconds) {
            driveTimer = 0;
            isDrived = true;
        }
    }
}

void CollieController::FaceToNearSheep()
{
    int nearest = -1;
    float nearestDistance = 0;
    const Vec2 at = rt->Position();
    for (int i = 0; i < static_cast<int>(page->sheeps.size()); ++i) {
        const auto& sheep = page->sheeps[i];
        if (sheep->isInFence)
            continue;
        const float distance = Distance(Vec2(sheep->node->Position()), at);
        if (nearest < 0 || distance < nearestDistance) {
            nearest = i;
            nearestDistance = distance;
        }
    }
    if (nearest < 0)
        return;
    const Vec2 away = at - Vec2(page->sheeps[nearest]->node->Position());
    // The angle away from the sheep plus 180 faces it: a sheep straight below gives away (0, 1),
    // angle 0 and facing 180. Normalizing a zero vector is undefined, hence the case for equal
    // positions.
    const float facing = (away == Vec2() ? 0 : SignedAngle(Vec2(0, 1), glm::normalize(away))) + 180;
    // A new target is turned to by a tween; until it completes isRotated stays false, so the
    // direct SetRotation below does not fight it.
    if (nearest != lastIndex) {
        lastIndex = nearest;
        isRotated = false;
        rb->KillTweens();
        rb->RotateTo(facing, turnSeconds).OnComplete(this, [this] { isRotated = true; });
    }
    if (isRotated)
        rb->SetRotation(facing);
}

void CollieController::DriveAwaySheep()
{
    const Vec2 at = rt->Position();
    for (const auto& sheep : page->sheeps) {
        if (sheep->isInFence || Distance(Vec2(sheep->node->Position()), at) >= maxDriveDistance)
            continue;
        // The loop goes on after this, so every free sheep in range flees in the same frame before
        // the rest begins.
        isDrived = false;
        sheep->Escape(rt->AnchoredPosition());
        // Ends an earlier bark whose delayed hiding would cut the new one short.
        Stop("bark");
        Start("bark", Bark());
    }
}

Routine CollieController::Bark()
{
    voice->SetActive(true);
    Audio().CheckEff("ganyanggou" + std::to_string(Random::Int(1, 3)));
    co_await Seconds(0.1f);
    voice->SetActive(false);
    co_await Seconds(0.2f);
}

// A sheep

void HerdingSheepSheepController::Describe(Fields& fields)
{
    fields("isInFence", isInFence);
    fields("shadowRT", shadowRT);
}

void HerdingSheepSheepController::OnCreate()
{
    page = node->GetAbove<HerdingSheepPage>();
    rt = node;
    voice = node->Find("Voice");
}

void HerdingSheepSheepController::OnUpdate()
{
    // A penned sheep is exempt, since its way to its place leads past the top limit.
    if (!isInFence)
        rt->SetAnchoredPosition(page->Clamp(rt->AnchoredPosition(), rt->Size()));
    FollowShadow(rt, shadowRT);
}

// Picks a target around the sheep S, fleeing the collie at C by b. Here a points away from the
// collie and r to the right of that: S (0, 0), C (0, -100) and b 300 give front corners (-300,
// 300) and (300, 300) and side points (-300, 0) and (300, 0). Front corners inside the field come
// first, then side points, then the walls.
Vec2 HerdingSheepSheepController::Flight(Vec2 S, Vec2 C, float b) const
{
    const Vec2 a = S == C ? Vec2(0, 1) : glm::normalize(S - C);
    const Vec2 r{a.y, -a.x};
    const Vec2 FL = S + b * a - b * r;
    const Vec2 LP = S - b * r;
    const Vec2 FR = S + b * a + b * r;
    const Vec2 RP = S + b * r;
    const Vec2 size = rt->Size();
    const float L = page->minX + size.x / 2;
    const float R = page->maxX - size.x / 2;
    const float B = page->minY + size.y / 2;
    // Targets may lie 100 above the usual top limit, so flights towards the pen are not turned
    // down near it.
    const float T = page->maxY - size.y / 2 + 100;
    const auto inside = [&](Vec2 p) { return p.x >= L && p.x <= R && p.y >= B && p.y <= T; };
    const auto along = [](Vec2 p, Vec2 q) { return p + (q - p) * Random::Float(); };
    const bool fl = inside(FL);
    const bool fr = inside(FR);
    if (fl && fr) {
        const int way = Random::Int(1, 4);
        return way == 1 ? along(FL, FR) : way == 2 ? along(FL, LP) : along(FR, RP);
    }
    if (fl)
        return along(FL, LP);
    if (fr)
        return along(FR, RP);
    const bool lp = inside(LP);
    const bool rp = inside(RP);
    if (lp && rp)
        return Distance(LP, C) >= Distance(RP, C) ? LP : RP;
    if (lp || rp)
        return lp ? LP : RP;
    // Cornered: along the wall, away from the dog.
    const auto farther = [](float from, float first, float second) {
        return std::abs(first - from) > std::abs(second - from) ? first : second;
    };
    const auto nearer = [](float from, float low, float high) {
        return std::abs(low - from) < std::abs(high - from) ? low : high;
    };
    // The sheep takes the nearer wall on the axis where the dog is farther off, and slides b along
    // it to whichever clamped end is farther. With L -600, B -700, S (-600, -700), C (-300, -600)
    // and b 300, y can be -400 or -700, so it runs to (-600, -400).
    if (std::abs(C.x - S.x) > std::abs(C.y - S.y))
        return {nearer(S.x, L, R), farther(S.y, std::clamp(S.y + b, B, T), std::clamp(S.y - b, B, T))};
    return {farther(S.x, std::clamp(S.x - b, L, R), std::clamp(S.x + b, L, R)), nearer(S.y, B, T)};
}

void HerdingSheepSheepController::Escape(Vec2 collieAnchorPos)
{
    const Vec2 S = rt->AnchoredPosition();
    const float b = static_cast<float>(Random::Int(300, 700));
    const Vec2 target = Flight(S, collieAnchorPos, b);
    Vibrate(15, 0, 0.6f, 0.4f);
    rt->KillTweens();
    // Longer flights take longer: b 400 gives k 0.5 and a move of 0.75 seconds, b 600 gives k 1
    // and a full second.
    const float k = (b - 200) / 400;
    // With no distance to cover there is no direction to normalize, so the sheep keeps its angle.
    if (target != S)
        rt->RotateTo(SignedAngle(Vec2(0, 1), glm::normalize(target - S)), 0.3f + 0.3f * k, Space::Local);
    rt->ScaleTo(1.3f, 0.1f + 0.1f * k).SetEase(Ease::OutExpo).OnComplete(this, [this] {
        Stop("bleat");
        Start("bleat", Bleat());
        rt->ScaleTo(1, 0.4f).SetEase(Ease::InOutQuad);
    });
    rt->MoveTo(target, 0.5f + 0.5f * k, Space::Anchored).SetEase(Ease::OutQuart);
}

Routine HerdingSheepSheepController::Bleat()
{
    voice->SetActive(true);
    Audio().PlayEFF("ganyangyang" + std::to_string(Random::Int(1, 3)));
    co_await Seconds(0.2f);
    voice->SetActive(false);
    co_await Seconds(0.3f);
}

void HerdingSheepSheepController::OnTriggerStay(const Contact2D& contact)
{
    if (isInFence || contact.node->name != "Fence")
        return;
    // Set first, so that further contacts return early and CheckWin counts this sheep; the win
    // comes at the touch, not on arrival.
    isInFence = true;
    page->CheckWin();
    // Penned: it leaves the physics and walks to its own place.
    if (const Ref<Body2D> body = node->Get<Body2D>())
        body->Destroy();
    if (const Ref<Collider2D> collider = node->Get<Collider2D>())
        collider->Destroy();
    // The pen needs a child with the same name as the sheep.
    const Ref<Node> place = page->node->Find("Fence/" + node->name);
    // Stops an unfinished flight, which would pull against the walk into the pen.
    rt->KillTweens();
    rt->ScaleTo(1.3f, 0.3f).OnComplete(this, [this] { rt->ScaleTo(1, 0.6f); });
    rt->MoveTo(rt->AnchoredPosition() + Vec2(0, 500), 0.4f, Space::Anchored).OnComplete(this, [this, place] {
        rt->MoveTo(Vec3(place->Position()), 0.6f);
    });
}

} // namespace game

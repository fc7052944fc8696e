/*
 * Runs a sliding puzzle of pigs. In each update a controller looks along its pig's forward
 * direction and keeps the answer in hasPigFront, which the click handler and a running walk both
 * read without casting a ray of their own. A click starts a walk or a bounce, and a walk ends in a
 * bounce or with the pig destroyed outside the bounds. The page polls its children and wins once
 * no controller is left.
 */
#include "levels/arcade/pig_klotski/PigKlotskiPage.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Time.h"
#include "engine/skeleton/Skeleton.h"

namespace game {
namespace {

constexpr float lookFrom = 2.5f;
constexpr float lookLength = 0.8f;
constexpr float widest = 15;
constexpr float highest = 20;
constexpr float shakeSeconds = 0.1f;
constexpr float shakeReach = 0.1f;
constexpr float trotSpeed = 1.5f;
constexpr float hitSpeed = 2;

} // namespace

REGISTER_COMPONENT(PigKlotskiController);
REGISTER_COMPONENT(PigKlotskiPage);

void PigKlotskiController::Describe(Fields& fields)
{
    fields("moveSpeed", moveSpeed);
}

void PigKlotskiController::OnCreate()
{
    skeleton = node->Get<Skeleton>();
    page = node->GetAbove<PigKlotskiPage>();
    pagePosition = node->Parent()->Position();
}

void PigKlotskiController::OnStart()
{
    Start(Breathe());
}

Routine PigKlotskiController::Breathe()
{
    // Each pig starts at its own moment, so that they do not breathe in step.
    co_await Seconds(Random::Float(0, 1));
    // A click during the random wait may already have started a walk or a bounce, and playing idle
    // then would replace its animation.
    if (!isMoving && !bouncing.IsRunning())
        skeleton->Play("idle", true);
}

Vec2 PigKlotskiController::Forward() const
{
    return -Vec2(node->Right());
}

void PigKlotskiController::OnUpdate()
{
    const Vec2 forward = Forward();
    const Vec2 from = Vec2(node->Position()) + forward * lookFrom;
    hasPigFront = false;
    // The ray covers 2.5 to 3.3 units ahead of the pig. Hits are told apart by node name, so
    // another pig with this pig's name would not count as a blocker.
    for (const RayHit2D& hit : Physics2D::CastRayAll(from, forward, lookLength))
        if (hit.node->name != node->name && hit.node->name != "BtnBack" && hit.node->name != "BtnJumpLevel") {
            hasPigFront = true;
            break;
        }
    const Vec3 at = node->Position();
    if (at.x < -widest || at.x > widest || at.y < -highest || at.y > highest)
        node->Destroy();
}

void PigKlotskiController::OnPointerClick(const PointerEvent&)
{
    if (IsGameLevelPaused())
        return;
    if (!hasPigFront) {
        if (!isMoving && !page->IsSomePigWalking()) {
            Vibrate(15, 0, 0.8f, 0.6f);
            Start(Walk());
            skeleton->timeScale = trotSpeed;
            skeleton->Play("move", true);
        }
        return;
    }
    Vibrate(15, 0, 0.8f, 0.8f);
    Audio().PlayEFF("tantiao");
    bouncing.Stop();
    bouncing = Start(Bounce());
}

Routine PigKlotskiController::Bounce()
{
    skeleton->timeScale = hitSpeed;
    co_await skeleton->Play("behit");
    skeleton->timeScale = 1;
    skeleton->Play("idle", true);
}

Routine PigKlotskiController::Walk()
{
    isMoving = true;
    Audio().PlayEFF("zhu");
    // Only a blocker ends the loop; a pig with a free way goes on until OnUpdate destroys it. At
    // speed 18 and 60 frames a second a step is 0.3 units, well within the 0.8 units the ray
    // covers.
    while (true) {
        node->SetPosition(Vec2(node->Position()) + Forward() * moveSpeed * Time::Delta());
        if (hasPigFront)
            break;
        co_await NextFrame();
    }
    bouncing.Stop();
    bouncing = Start(Bounce());
    // A shake cut short leaves the page off its place, so the page is put back before the next one
    // starts.
    shaking.Stop();
    node->Parent()->SetPosition(pagePosition);
    shaking = Start(Shake());
    Vibrate(15, 0, 0.8f, 0.8f);
    Audio().PlayEFF("tantiao");
    isMoving = false;
}

Routine PigKlotskiController::Shake()
{
    const Ref<Node> page = node->Parent();
    for (float shaken = 0; shaken < shakeSeconds; shaken += Time::Delta()) {
        page->SetPosition(Vec3(Random::InUnitCircle() * shakeReach, 0));
        co_await NextFrame();
    }
    page->SetPosition(pagePosition);
}

bool PigKlotskiPage::IsSomePigWalking() const
{
    return std::ranges::any_of(node->GetInChildren<PigKlotskiController>(),
                               [](const auto& pig) { return pig->isMoving; });
}

void PigKlotskiPage::OnUpdate()
{
    if (!IsWin && node->GetInChildren<PigKlotskiController>().empty())
        Win();
}

} // namespace game

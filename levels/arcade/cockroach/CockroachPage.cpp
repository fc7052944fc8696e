#include "levels/arcade/cockroach/CockroachPage.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/render/SpriteView.h"

namespace game {
namespace {

/// The swatter's grip stands this far below the finger, so that its head comes down under it.
const Vec2 swatterGrip{0, -3};
constexpr float swatterZ = -5;
constexpr float struckZ = 20;
/// The cockroaches' speeds and turns are given per frame of a 60 Hz screen, and kept at that pace on any other.
constexpr float referenceRate = 60;
constexpr float arrived = 0.2f;
/// A new destination lies at least this far away, in world units; the floor is about 10 by 16.
constexpr float leastWalk = 6;
constexpr float calmSpeed = 0.13f;
constexpr float dashSpeed = 0.12f;
constexpr float dashSeconds = 1.7f;
/// The walls of the room: no cockroach leaves the tiles or runs under the overlay's buttons or the hint's corner.
const Vec2 wallLow{-5.4f, -9};
const Vec2 wallHigh{5.4f, 10.2f};

} // namespace

REGISTER_COMPONENT(CockroachPage);
REGISTER_COMPONENT(CockroachController);
REGISTER_COMPONENT(PaiziController);

// The page

void CockroachPage::OnCreate()
{
    paizi = node->Find("paizi");
    rangeA = Vec2(node->Find("rangeA")->Position());
    rangeB = Vec2(node->Find("rangeB")->Position());
}

Vec2 CockroachPage::RandomPoint() const
{
    return {Random::Float(rangeA.x, rangeB.x), Random::Float(rangeB.y, rangeA.y)};
}

void CockroachPage::OnUpdate()
{
    if (IsGameLevelPaused())
        return;
    // A press on the overlay's buttons or on the docked hint card is theirs, and brings no swatter down.
    if (Input::WasPressed() && !IsWin) {
        const Ref<Node> swatter = paizi->Copy(node);
        swatter->SetPosition(Vec3(Input::WorldPosition() + swatterGrip, swatterZ));
        swatter->SetActive(true);
        Vibrate(18, 0, 1, 1);
    }
    if (cockroaches.empty())
        Win();
}

// The swatter

void PaiziController::OnCreate()
{
    page = node->GetAbove<CockroachPage>();
}

void PaiziController::OnStart()
{
    Start(Swat());
}

Routine PaiziController::Swat()
{
    const Ref<SpriteView> raised = node->Get<SpriteView>();
    const Ref<Node> flat = node->Find("paizi2");
    const Ref<Node> lit = node->Find("lit");
    raised->SetEnabled(true);
    co_await Seconds(0.05f);
    raised->SetEnabled(false);
    flat->SetActive(true);
    co_await Seconds(0.01f);
    lit->SetActive(true);
    co_await Seconds(0.01f);
    flat->SetActive(false);
    co_await Seconds(0.02f);
    Audio().PlayEFF("FlySwatter_0" + std::to_string(Random::Int(1, 3)));
    lit->SetActive(false);
    co_await NextFrame();
    for (const Ref<CockroachController>& cockroach : std::vector(page->cockroaches))
        cockroach->SpeedUp();
    node->Destroy();
}

void PaiziController::OnTriggerBegin(const Contact2D& contact)
{
    if (const Ref<CockroachController> cockroach = contact.node->Get<CockroachController>()) {
        cockroach->isDeath = true;
        contact.node->SetZ(struckZ);
    }
}

// A cockroach

void CockroachController::OnCreate()
{
    page = node->GetAbove<CockroachPage>();
    sa = node->Get<Skeleton>();
    desPoint = Vec2(node->Position());
    sa->onEvent.Add(this, [](const std::string& name) { Audio().PlayEFF(name, {}, 1, 0.5f); });
}

void CockroachController::OnStart()
{
    page->cockroaches.push_back(this);
    Start("walk", Walk());
}

Routine CockroachController::WhilePaused()
{
    while (IsGameLevelPaused())
        co_await NextFrame();
}

void CockroachController::Step(float& turn)
{
    const float frames = Time::Delta() * referenceRate;
    turn += Time::Delta() / (tryCalm ? 0.5f : 12);
    Vec2 at = Vec2(node->Position()) + Vec2(node->Up()) * moveSpeed * frames;
    at = glm::clamp(at, wallLow, wallHigh);
    node->SetPosition(at);
    const Vec2 way = desPoint - at;
    const float wanted = glm::degrees(std::atan2(way.y, way.x)) - 90;
    const float current = node->Angle();
    const float share = 1 - std::pow(1 - std::clamp(turn, 0.f, 1.f), frames);
    node->SetAngle(current + DeltaAngle(current, wanted) * share);
}

Routine CockroachController::Walk()
{
    float turn = 0;
    while (true) {
        // Walking to the destination.
        while (true) {
            co_await WhilePaused();
            const Vec2 at = Vec2(node->Position());
            if (std::abs(at.x - desPoint.x) < arrived && std::abs(at.y - desPoint.y) < arrived)
                break;
            Step(turn);
            co_await NextFrame();
        }
        turn = 0;
        sa->timeScale = 0;
        co_await Seconds(tryCalm ? 0 : Random::Float(0.3f, 0.7f));
        desPoint = page->RandomPoint();
        // Choosing the next one, far enough away.
        co_await WhilePaused();
        while (Distance(desPoint, Vec2(node->Position())) < leastWalk) {
            desPoint = page->RandomPoint();
            co_await NextFrame();
        }
        sa->timeScale = 1;
        sa->Play("move", true);
    }
}

void CockroachController::OnUpdate()
{
    if (IsGameLevelPaused())
        return;
    if (tryCalm) {
        timer += Time::Delta();
        if (timer > dashSeconds) {
            tryCalm = false;
            Start("speed", SpeedRoutine());
        }
    }
    if (isDeath && !deathPro) {
        deathPro = true;
        Stop("walk");
        Stop("speed");
        sa->timeScale = 1;
        sa->Play("dead", true);
        std::erase(page->cockroaches, Ref<CockroachController>(this));
        UIDepth::Of(node)->SetOrder(SortingLayer::Default, -10);
    }
}

void CockroachController::SpeedUp()
{
    if (isDeath)
        return;
    Stop("speed");
    tryCalm = true;
    moveSpeed = dashSpeed;
    timer = 0;
    sa->timeScale = 1;
    sa->Play("dash_star");
    sa->Queue("dash_loop", true);
}

Routine CockroachController::SpeedRoutine()
{
    const float from = moveSpeed;
    float u = 0;
    while (true) {
        co_await WhilePaused();
        u += Time::Delta();
        moveSpeed = from + (calmSpeed - from) * std::min(u, 1.f);
        co_await NextFrame();
    }
}

} // namespace game

/*
 * Runs a dart stall. Five endless lane routines launch copies of template balloons, and the
 * balloons list holds those that can still be hit. A press throws a dart, and the hit is judged
 * against that list only when the dart lands. A balloon leaves the list either at the far edge or
 * in BalloonBoom, which scatters its pieces and, for a red one, moves the progress on towards the
 * win.
 */
#include "levels/arcade/shoot_balloon/ShootBalloonPage.h"

#include "engine/core/Random.h"
#include "engine/physics2d/Body2D.h"
#include "engine/render/Canvas.h"

#include <fmt/format.h>

namespace game {
namespace {

struct LaneSetting {
    float y;
    bool toLeft;
};
constexpr LaneSetting lanes[] = {{700, true}, {350, false}, {0, true}, {-350, false}, {-700, true}};
constexpr float launchSeconds = 1;
constexpr float crossSeconds = 4;
/// Red balloons to burst.
constexpr int goal = 30;
/// A dart bursts a balloon whose middle is this near, across and up, in world units.
constexpr float dartReach = 1.6f;
constexpr float pieceImpulse = 30;

} // namespace

REGISTER_COMPONENT(ShootBalloonPage);

void ShootBalloonPage::OnCreate()
{
    dartsObj = node->Find("Darts");
    fill = node->Get<Image>("Progress/Fill");
    balloonObj = node->Find("Balloon");
    yellowBalloonObj = node->Find("YellowBalloon");
    blueBalloonObj = node->Find("BlueBalloon");
    balloonIcon = node->Find("Progress/Icon/Balloon");
    trueIcon = node->Find("Progress/Icon/True");
    ropes = node->Find("Ropes");
    scaleFactor = UI().MainCanvas()->Get<Canvas>()->ScaleFactor();
}

Vec2 ShootBalloonPage::VisibleSize() const
{
    return UI().MainCanvas()->Size() / scaleFactor;
}

void ShootBalloonPage::OnStart()
{
    fill->fillAmount = 0;
    for (const LaneSetting& lane : lanes)
        Start(Lane(lane.y, lane.toLeft));
    BalloonIconAnim();
}

Routine ShootBalloonPage::Lane(float y, bool toLeft)
{
    co_await Seconds(0);
    float t = 0;
    while (true) {
        co_await NextFrame();
        t += Time::Delta();
        if (t > launchSeconds) {
            // Starting again from zero drops the part above one second, so launches come slightly
            // more than a second apart.
            t = 0;
            Launch(y, toLeft);
        }
    }
}

void ShootBalloonPage::Launch(float y, bool toLeft)
{
    Ref<Node> original = balloonObj;
    // Six in ten are red; a second draw splits the other four evenly, two yellow and two blue.
    if (Random::Float() >= 0.6f)
        original = Random::Float() < 0.5f ? yellowBalloonObj : blueBalloonObj;
    const Ref<Node> balloon = original->Copy(node);
    balloon->SetSiblingIndex(ropes->SiblingIndex() + 1);
    const float w = balloon->Size().x;
    // With 1440 units visible and a balloon 200 wide the edge is 920, so the balloon starts and
    // ends out of sight and covers 1840 units in 4 s, 460 a second.
    const float edge = VisibleSize().x / 2 + w;
    balloon->SetAnchoredPosition({toLeft ? edge : -edge, y});
    balloon->SetActive(true);
    balloons.push_back(balloon);
    balloon->MoveTo(Vec2(toLeft ? -edge : edge, y), crossSeconds, Space::Anchored)
        .SetEase(Ease::Linear)
        .OnComplete(this, [this, balloon] {
            std::erase(balloons, balloon);
            balloon->Destroy();
        });
}

void ShootBalloonPage::OnPointerDown(const PointerEvent& event)
{
    if (IsWin || IsGameLevelPaused())
        return;
    const Ref<Node> dart = dartsObj->Copy(node);
    const float h = dart->Size().y;
    dart->SetAnchoredPosition({0, -VisibleSize().y / 2 + h / 2});
    dart->SetActive(true);
    // The dart lands at 0.15 s and quivers until 0.35 s; its fade starts at 0.4 s and it is
    // destroyed at 0.5 s, after both.
    dart->ScaleTo(1, 0.1f).SetEase(Ease::Linear).OnComplete(dart, [dart] {
        dart->Get<Image>()->FadeTo(0, 0.1f).SetDelay(0.3f).OnComplete(dart, [dart] { dart->Destroy(); });
    });
    const Vec3 target(event.WorldPosition(), 0);
    dart->MoveTo(target, 0.15f).SetEase(Ease::OutQuart).OnComplete(this, [this, dart] {
        dart->ShakePosition(0.2f, {.strength = Vec3(30, 30, 0), .vibrato = 50, .randomness = 90});
        const float reach = dartReach * canvasUnitsPerWorldUnit / CanvasUnitAt(node);
        const Vec3 at = dart->Position();
        // The reach is a square, not a circle. The first match in the list is the balloon launched
        // longest ago, and a dart bursts that one alone.
        const auto hit = std::ranges::find_if(balloons, [&](const Ref<Node>& balloon) {
            const Vec3 way = balloon->Position() - at;
            return std::abs(way.x) <= reach && std::abs(way.y) <= reach;
        });
        if (hit != balloons.end())
            BalloonBoom(*hit, at);
    });
    Audio().PlayEFF("so", Random::Float(0.8f, 1.1f), Random::Float(0.9f, 1.1f));
    Vibrate(15, 0, 1, 0.4f);
}

void ShootBalloonPage::BalloonBoom(Ref<Node> balloon, Vec3 from)
{
    // The balloon is taken by value because the caller passes an element of the very list that is
    // erased from here. Once off the list it cannot be hit and counted twice.
    balloon->KillTweens();
    std::erase(balloons, balloon);
    Audio().PlayEFF(fmt::format("qiqiubaozha{}", Random::Int(1, 3)), Random::Float(0.8f, 1.1f),
                    Random::Float(0.9f, 1.2f));
    Vibrate(15, 0, 1, Random::Float(0.4f, 1));
    for (const Ref<Node>& piece : balloon->Children()) {
        if (const Ref<Body2D> body = piece->Get<Body2D>()) {
            body->type = BodyType::Dynamic;
            const Vec2 way = Vec2(piece->Position() - from);
            const float length = glm::length(way);
            // A piece exactly at the dart's point has no direction to fly in, so it goes straight
            // up and the division by zero is avoided.
            body->AddImpulse(pieceImpulse * (length > 0 ? way / length : Vec2(0, 1)));
            body->angularVelocity = static_cast<float>(Random::Int(-100, 100));
        }
        piece->ScaleTo(0.3f, 0.1f);
        if (const Ref<Image> image = piece->Get<Image>())
            image->FadeTo(0, 0.1f).SetDelay(0.05f).OnComplete(balloon, [balloon] { balloon->Destroy(); });
    }
    if (!balloon->name.starts_with("Balloon"))
        return;
    boomCount += 1;
    fill->node->KillTweens();
    fill->FillTo(static_cast<float>(boomCount) / goal, 0.1f);
    // Each burst plays the pitch set by the one before: 0.4 for the first, about 1.17 for the
    // thirtieth. The cap below matters when a dart already in flight lands after the win.
    Audio().PlayEFF("shangsheng2", pitch);
    pitch = 0.4f + 0.8f * std::min(static_cast<float>(boomCount) / goal, 1.f);
    if (boomCount == goal) {
        TrueIconAnim();
        Win();
    }
}

void ShootBalloonPage::BalloonIconAnim()
{
    balloonIcon->KillTweens();
    balloonIcon->ScaleTo(0.65f, 0.8f).SetDelay(0.1f).OnComplete(this, [this] {
        balloonIcon->ScaleTo(0.55f, 0.8f).SetDelay(0.1f).OnComplete(this, [this] { BalloonIconAnim(); });
    });
}

void ShootBalloonPage::TrueIconAnim()
{
    // The pulse restarts itself from its own callback, so it has to be killed or it would scale
    // the icon up again.
    balloonIcon->KillTweens();
    balloonIcon->ScaleTo(0, 0.2f);
    trueIcon->ScaleTo(1.6f, 0.15f).OnComplete(this, [this] { trueIcon->ScaleTo(1.5f, 0.1f); });
}

} // namespace game

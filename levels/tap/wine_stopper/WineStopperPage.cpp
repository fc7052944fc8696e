#include "levels/tap/wine_stopper/WineStopperPage.h"

#include "engine/core/Random.h"
#include "engine/physics2d/Body2D.h"
#include "engine/scene/Time.h"
#include "framework/ui/UIDepth.h"

namespace game {
namespace {

/// The tip keeps this close to the middle, in world units.
constexpr float mostAside = 3;
/// Pulled farther than this from its rest, the stopper pops; farther than the least, it squeaks.
constexpr float popDistance = 8;
constexpr float squeakDistance = 1;
constexpr float stillStep = 0.01f;
constexpr float backSeconds = 0.1f;
constexpr float winDelay = 1.5f;
constexpr float popLift = 130;
constexpr float snapSeconds = 0.15f;
constexpr float popSpin = 45;
constexpr float foamSeconds = 1.2f;
/// Where the foam leaves the neck, and how it flies.
constexpr float foamMouthY = 10;
constexpr float foamGravity = 17;
constexpr float foamLift = 50;
constexpr float foamLanding = 0.3f;
constexpr float foamLife = 2.5f;
constexpr int foamOrder = 100;

} // namespace

REGISTER_COMPONENT(WineStopperPage);
REGISTER_COMPONENT(WineStopperController);

void WineStopperController::OnCreate()
{
    page = node->GetAbove<WineStopperPage>();
    bone = node->Find("bone_1/bone_2/bone_3");
    stem = node->Find("stem");
    knob = bone->Find("knob");
    body = node->Get<Body2D>();
    originBonePos = bone->Position();
    stemLength = Length(Vec2(node->ToLocal(originBonePos) - stem->LocalPosition()));
}

void WineStopperController::OnUpdate()
{
    StretchStem();
    if (canOut)
        PopOut();
}

void WineStopperController::StretchStem()
{
    const Vec2 reach = Vec2(node->ToLocal(knob->Position()) - stem->LocalPosition());
    stem->SetAngle(SignedAngle({0, 1}, reach), Space::Local);
    stem->SetScale(Vec2(1, Length(reach) / stemLength));
}

void WineStopperController::OnColliderPress(const PointerEvent& event)
{
    if (IsIgnoring() || IsGameLevelPaused())
        return;
    const Vec2 point = event.WorldPosition();
    posDelta = Vec2(bone->Position()) - point;
    isPlayOneceSFX = true;
    lastPos = point;
}

void WineStopperController::OnColliderDrag(const PointerEvent& event)
{
    if (IsIgnoring() || IsGameLevelPaused())
        return;
    const Vec2 point = event.WorldPosition();
    bone->SetPosition(Vec3(std::clamp(point.x + posDelta.x, -mostAside, mostAside),
                           std::max(point.y + posDelta.y, originBonePos.y), originBonePos.z));
    if (Distance(point, lastPos) < stillStep)
        Audio().StopEFF("zizizi");
    else
        Vibrate(5, 0, 0.2f, Random::Float(0.2f, 0.5f));
    lastPos = point;

    const float pulled = Distance(Vec2(originBonePos), Vec2(bone->Position()));
    if (pulled > popDistance) {
        canOut = true;
        isOk = true;
    } else if (pulled > squeakDistance && isPlayOneceSFX) {
        isPlayOneceSFX = false;
        Audio().PlayEFF("zizizi");
    }
}

void WineStopperController::OnColliderRelease(const PointerEvent&)
{
    if (IsIgnoring())
        return;
    isAnim = true;
    bone->MoveTo(originBonePos, backSeconds).OnComplete(this, [this] { isAnim = false; });
}

void WineStopperController::PopOut()
{
    canOut = false;
    Audio().CheckEff("putaojiupinggai");
    node->Timer(winDelay).OnComplete(this, [this] { page->Win(); });
    // The tip stays where the finger left it, but the rubber snaps back as the stopper leaves the neck.
    knob->SetParent(node);
    knob->MoveTo(node->ToLocal(originBonePos), snapSeconds, Space::Local).SetEase(Ease::OutBack);
    body->gravityScale = 1;
    body->AddImpulse({static_cast<float>(Random::Int(-10, 10)), popLift});
    body->angularVelocity = popSpin;
    Audio().CheckEff("mozifeichu");
    Start(Foam());
    Vibrate(40, 0, 0.8f, 0.4f);
}

Routine WineStopperController::Foam()
{
    const std::vector<Ref<Node>> templates{page->node->Find("Par01"), page->node->Find("Par02"),
                                           page->node->Find("Par03")};
    // Behind the bottle, so that the foam rises out of its neck.
    const int behindBottle = page->node->Find("bottle")->SiblingIndex();
    float elapsed = 0;
    while (true) {
        elapsed += Time::Delta();
        const float share = std::clamp(elapsed / foamSeconds, 0.f, 1.f);
        if (Random::Float() > share - 0.2f)
            for (int made = 0; made < Random::Int(1, 4); ++made) {
                const Ref<Node> piece = Random::Pick(templates)->Copy(page->node);
                piece->SetSiblingIndex(behindBottle);
                piece->SetActive(true);
                piece->SetAnchoredPosition({static_cast<float>(Random::Int(-130, 130)), foamMouthY});
                piece->SetScale(Random::Float(0.7f, 1.3f));
                const Ref<Body2D> puff = piece->Get<Body2D>();
                puff->gravityScale = foamGravity;
                puff->AddImpulse({static_cast<float>(Random::Int(-8, 8)),
                                  (1 - share) * foamLift + static_cast<float>(Random::Int(25, 30))});
                piece->Timer(foamLanding).OnComplete(puff, [piece, puff, share] {
                    UIDepth::Of(piece)->SetOrder(SortingLayer::GameUI, foamOrder);
                    puff->gravityScale = 5 + 5 * share;
                });
                piece->Destroy(foamLife);
            }
        if (elapsed >= foamSeconds)
            break;
        co_await NextFrame();
    }
}

} // namespace game

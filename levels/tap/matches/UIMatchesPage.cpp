/*
 * Lights a match by striking it on the box and carries its flame to the candles. The trigger
 * callbacks drive it: entering the box starts a measurement that OnPhysicsStep keeps up to date,
 * leaving it judges the stroke, and staying on a candle counts time once isOk is set. A lit candle
 * is known only by having a child, the copied flame, and both CheckWin and OnTriggerStay rely on
 * that.
 */
#include "levels/tap/matches/UIMatchesPage.h"

#include "engine/core/Random.h"
#include "engine/render/Canvas.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Time.h"
#include "toolkit/helpers/SpineHelper.h"

namespace game {
namespace {

constexpr float heldAngle = -30;
constexpr float turnSeconds = 0.2f;
/// A strike lights the match when it is longer than one world unit and its last step in the box was fast enough.
/// Read in world units a second the bar would be 10000 canvas units a second, several screens in a blink, which no
/// hand reaches on a phone; a brisk stroke is a fifth of that.
constexpr float shortestStrike = 100;
constexpr float slowestStrike = 2000;
constexpr float secondsOnWick = 0.5f;
constexpr float candleFlameScale = 0.5f;

} // namespace

REGISTER_COMPONENT(UIMatchesPage);
REGISTER_COMPONENT(MatchesController);

// The page

void UIMatchesPage::OnCreate()
{
    cake = node->Find("cake");
}

void UIMatchesPage::CheckWin()
{
    for (const Ref<Node>& candle : cake->Children())
        if (candle->ChildCount() == 0)
            return;
    Win();
}

// The match

void MatchesController::Describe(Fields& fields)
{
    DragComponent::Describe(fields);
    fields("page", page);
}

void MatchesController::OnCreate()
{
    if (!page)
        page = node->GetAbove<UIMatchesPage>();
    fire = node->Find("fire")->Get<Skeleton>();
    effect = node->Find("effect")->Get<Skeleton>();
}

void MatchesController::OnBeginDrag(const PointerEvent& event)
{
    if (IsGameLevelPaused())
        return;
    DragComponent::OnBeginDrag(event);
    node->RotateTo(heldAngle, turnSeconds);
    Audio().PlayEFF("yaqianda");
}

void MatchesController::OnPhysicsStep()
{
    if (isTrigger) {
        // Holds the speed of the latest step alone, so on leaving the box it tells how fast the
        // stroke ended, not its average.
        currentSpeed = Distance(node->Position(), lastTransPos) * canvasUnitsPerWorldUnit / Time::stepSeconds;
        lastTransPos = node->Position();
    }
    // Set anew at each step, as the match tilts in the hand and would tilt its flame too.
    fire->node->SetAngle(0);
}

void MatchesController::OnTriggerBegin(const Contact2D& contact)
{
    if (contact.node->name != "box")
        return;
    isTrigger = true;
    // Both are reset on entry; an old lastTransPos would make the first step look like a leap.
    startTransPos = lastTransPos = node->Position();
}

void MatchesController::OnTriggerEnd(const Contact2D& contact)
{
    if (contact.node->name == "candle") {
        // Short touches do not add up: the half second on a wick must be unbroken.
        time = 0;
        return;
    }
    if (contact.node->name != "box")
        return;
    isTrigger = false;
    if (fire->node->IsActive())
        return;
    Vibrate(20, 0, 1, 0.1f);
    PlayEffectAnimation();
    Audio().PlayEFF("cahuo");
    // Taken straight from entry to exit: a match that goes in and comes back out at the same spot
    // has a stroke near 0 and only sparks, however fast it was.
    const float stroke = Distance(Vec2(node->Position()), Vec2(startTransPos)) * canvasUnitsPerWorldUnit;
    if (stroke > shortestStrike && currentSpeed > slowestStrike)
        PlayFireAnimation(fire);
}

void MatchesController::OnTriggerStay(const Contact2D& contact)
{
    if (contact.node->name != "candle" || contact.node->ChildCount() > 0 || !isOk)
        return;
    time += Time::stepSeconds;
    if (time > secondsOnWick) {
        time = 0;
        LightCandle(contact.node);
    }
}

void MatchesController::LightCandle(Ref<Node> candle)
{
    Audio().PlayEFF("huoyan");
    // The copy becomes the candle's child, which marks it as lit, so it has to exist before
    // CheckWin runs.
    const Ref<Node> flame = fire->node->Copy(candle);
    flame->SetScale(candleFlameScale);
    flame->SetAngle(0);
    flame->SetAnchoredPosition({0, candle->Size().y / 2});
    PlayFireAnimation(flame->Get<Skeleton>());
    Vibrate(16, 0, 0.8f, 0.3f);
    page->CheckWin();
}

void MatchesController::PlayEffectAnimation()
{
    if (fire->node->IsActive() || isPlaying)
        return;
    isPlaying = true;
    effect->node->SetActive(true);
    effect->node->SetAngle(static_cast<float>(Random::Int(0, 360)));
    effect->Play("animation")->onComplete.Add(this, [this] {
        isPlaying = false;
        effect->node->SetActive(false);
    });
}

void MatchesController::PlayFireAnimation(Ref<Skeleton> flame)
{
    isOk = true;
    Audio().PlayEFF("huoyan");
    flame->node->SetActive(true);
    // The opening animation runs once and then gives way to the loop, for the match's own flame
    // and for a candle's copy alike.
    SpineHelper::PlayAnimation(flame, 0, "star", false)->onComplete.Add(flame, [flame] {
        flame->Play("xunhuan", true);
    });
}

} // namespace game

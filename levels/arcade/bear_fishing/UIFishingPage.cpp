/*
 * Runs a fishing game in which fish copies swim across on tweens and a line pulled by the finger
 * hooks them by trigger contact. A touch goes from HookMono, which hangs the fish on the hook, to
 * hookController::GetFish, which reels it up and reports goldfish to UIFishingPage::AddFish. The
 * hook and the line share isAnim, which shuts out presses, pulls and further catches until the
 * reel is done. Fish are told apart by node name alone, so renaming the nodes changes what counts.
 */
#include "levels/arcade/bear_fishing/UIFishingPage.h"

#include <fmt/format.h>

#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/render/Canvas.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "toolkit/helpers/PointerReach.h"

namespace game {
namespace {

constexpr int winCount = 10;
/// How far below the hook a caught fish hangs.
constexpr float hangBelow = 190;
/// The hook's width at which the line ends exactly under the finger.
constexpr float hookReach = 286;

float CanvasScale()
{
    return IController::UI().MainCanvas()->Get<Canvas>()->ScaleFactor();
}

/// The screen in canvas units.
Vec2 ScreenSize(float scaleFactor)
{
    return Screen::size / scaleFactor;
}

/// A depth in the lower part of the lake, counted down from the top of the screen.
float SwimDepth(float scaleFactor)
{
    // Depths are negative: on a screen 2560 units tall they fall between -2560 and -1100. The
    // range needs a screen taller than 1100 units.
    return Random::Float(-ScreenSize(scaleFactor).y, -1100);
}

} // namespace

REGISTER_COMPONENT(UIFishingPage);
REGISTER_COMPONENT(fishController);
REGISTER_COMPONENT(hookController);
REGISTER_COMPONENT(HookMono);

// The page

void UIFishingPage::OnCreate()
{
    fishIcon = node->Find("Progress/Under/Fish");
    trueIcon = node->Find("Progress/Under/True");
    progressFill = node->Get<Image>("Progress/Fill");
    progressFill->fillAmount = 0;
    for (const char* name : {"fish", "otherfish1", "otherfish2", "otherfish3"})
        templates.push_back(node->Find(name));
}

void UIFishingPage::OnStart()
{
    Start("FishIconAnim", FishIconAnim());
    Start("Generator", Generator());
}

Routine UIFishingPage::FishIconAnim()
{
    while (true) {
        fishIcon->KillTweens();
        co_await fishIcon->ScaleTo(0.7f, 0.8f).SetDelay(0.1f);
        co_await fishIcon->ScaleTo(0.8f, 0.8f).SetDelay(0.1f);
    }
}

Routine UIFishingPage::Generator()
{
    while (true) {
        const Ref<Node> kind = Random::Float() < 0.5f ? templates[0] : templates[Random::Int(1, 4)];
        const Ref<Node> fish = kind->Copy(node);
        fish->SetActive(true);
        fish->Get<fishController>()->FishMove();
        co_await Seconds(Random::Float(0.3f, 0.6f));
    }
}

void UIFishingPage::AddFish()
{
    ++currentFishCount;
    progressFill->KillTweens();
    // Plays at the pitch left by the catch before: 0.5 for the first, 0.57 for the second, up to
    // 1.13 for the tenth.
    Audio().PlayEFF("shangsheng2", pitch, 1);
    const float share = std::min(static_cast<float>(currentFishCount) / winCount, 1.f);
    pitch = 0.5f + 0.7f * share;
    progressFill->FillTo(share, 0.2f).OnComplete(this, [this] {
        if (currentFishCount < winCount)
            return;
        // The pulse loop has to stop before its tween is killed, or it would go on scaling the
        // icon against the shrink to 0.
        Stop("FishIconAnim");
        fishIcon->KillTweens();
        fishIcon->ScaleTo(0, 0.2f);
        const Ref<Node> tick = trueIcon;
        tick->KillTweens();
        tick->ScaleTo(1.6f, 0.15f).OnComplete(tick, [tick] { tick->ScaleTo(1.5f, 0.1f); });
        Win();
    });
}

// A fish

void fishController::OnCreate()
{
    page = node->GetAbove<UIFishingPage>();
    rt = node;
    scaleFactor = CanvasScale();
    rt->SetAnchoredPosition({ScreenSize(scaleFactor).x / 2 + 250, SwimDepth(scaleFactor)});
}

void fishController::FishMove()
{
    const Vec2 screen = ScreenSize(scaleFactor);
    const Vec2 exit(-screen.x / 2 - 250, SwimDepth(scaleFactor));
    const Ref<Node> fish = rt;
    const auto leave = [fish, exit](float seconds) {
        fish->MoveTo(exit, seconds, Space::Anchored).OnComplete(fish, [fish] { fish->Destroy(); });
    };
    if (Random::Int(1, 3) == 1) {
        const Vec2 turn(Random::Float(-screen.x / 4, screen.x / 4), SwimDepth(scaleFactor));
        const float outSeconds = Random::Float(0.8f, 1);
        rt->MoveTo(turn, Random::Float(0.7f, 1.2f), Space::Anchored).OnComplete(fish, [leave, outSeconds] {
            leave(outSeconds);
        });
    } else {
        leave(Random::Float(1.2f, 2.5f));
    }
}

// The line

void hookController::Describe(Fields& fields)
{
    Controller::Describe(fields);
    fields("isAnim", isAnim);
}

void hookController::OnCreate()
{
    page = node->GetAbove<UIFishingPage>();
    pointRt = node->Find("point");
    rt = node;
    defaultHeight = rt->Size().y;
    scaleFactor = CanvasScale();
    startPos = pointRt->Position();
}

bool hookController::IsWon() const
{
    return page && page->IsWin;
}

void hookController::OnPointerDown(const PointerEvent&)
{
    if (IsWon() || isAnim || IsGameLevelPaused())
        return;
    isDown = true;
    // A spring back still under way would otherwise work against the finger.
    rt->KillTweens();
}

void hookController::Pull(const PointerEvent& event)
{
    if (IsWon() || isAnim || !isDown || IsGameLevelPaused())
        return;
    // The line hangs towards the finger.
    const PointerReach reach = ReachTowards(rt, event.position);
    if (Length(reach.way) > 0)
        rt->SetAngle(reach.UpAlong(true), Space::Local);
    // Dividing by the scale turns the reach into canvas units. With a reach of 1000, a scale of 2
    // and a hook 300 wide, the line becomes 500 + 300 - 286 = 514 long.
    rt->SetSize({rt->Size().x, reach.length / scaleFactor + pointRt->Size().x - hookReach});
}

// The turn and the resize run together for half a second. Callers get the resize alone, whose end
// also marks the end of the turn.
Tween hookController::SpringBack()
{
    rt->KillTweens();
    rt->RotateTo(0, 0.5f, Space::Local);
    return rt->ResizeTo({rt->Size().x, defaultHeight}, 0.5f);
}

void hookController::OnPointerUp(const PointerEvent&)
{
    // A release during a reel must not go on to SpringBack, which kills the line's tweens and with
    // them the chain that clears isAnim.
    if (IsWon() || isAnim)
        return;
    Audio().PlayEFF("Fishing_02");
    isDown = false;
    SpringBack();
}

void hookController::OnUpdate()
{
    if (IsGameLevelPaused() || !playSFX)
        return;
    // startPos moves on only when a sound plays, so slow pulls add up until the hook is more than
    // 1 unit away from it.
    if (Distance(pointRt->Position(), startPos) > 1) {
        Audio().PlayEFF("diaoyuda1");
        startPos = pointRt->Position();
    }
}

void hookController::GetFish(Ref<Node> target)
{
    // Makes the player press again after the reel, since a finger still held down pulls nothing.
    isDown = false;
    isAnim = true;
    Vibrate(15, 0, 0.8f, 0.8f);
    const float lift = ScreenSize(scaleFactor).y / 2;
    SpringBack().OnComplete(this, [this, target, lift] {
        // Silences OnUpdate, since lifting the whole line moves the hook too.
        playSFX = false;
        const Vec3 rest = rt->LocalPosition();
        rt->MoveTo(rest + Vec3(0, lift, 0), 0.3f, Space::Local).OnComplete(this, [this, target, rest] {
            if (target) {
                if (target->name.find("fish") != std::string::npos && target->name.find("other") == std::string::npos)
                    page->AddFish();
                target->Destroy();
            }
            rt->MoveTo(rest, 0.3f, Space::Local).OnComplete(this, [this] {
                playSFX = true;
                isAnim = false;
            });
        });
    });
}

// The hook

void HookMono::OnCreate()
{
    line = node->GetAbove<hookController>();
}

void HookMono::OnTriggerBegin(const Contact2D& contact)
{
    const Ref<Node> fish = contact.node;
    // isDown is not asked for, so a line springing back after a release can still catch.
    if (!line || line->isAnim || !fish || fish->name.find("fish") == std::string::npos)
        return;
    // Ends the swim, which would otherwise carry the fish on and destroy it past the left edge.
    fish->KillTweens();
    fish->SetScale(1);
    fish->RotateTo(-90, 0.5f, Space::Local);
    fish->SetParent(node);
    // Set after SetParent, because the offset is counted from the hook.
    fish->SetAnchoredPosition({0, -hangBelow});
    line->GetFish(fish);
}

} // namespace game

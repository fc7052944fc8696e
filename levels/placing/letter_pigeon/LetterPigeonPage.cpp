/*
 * A letter let go is offered to the pigeons in turn, and the first whose drop area holds it moves
 * it into its bag. Only when the letter's jump lands is its name compared: a match adds to that
 * pigeon's tally, a mismatch is thrown back onto the page. From the release until that throw
 * lands, the letter's isPut keeps it from being picked up. A fourth match sends the pigeon off and
 * raises the page's count.
 */
#include "levels/placing/letter_pigeon/LetterPigeonPage.h"

#include <fmt/format.h>

#include "engine/core/Random.h"
#include "toolkit/drag/Reach.h"

namespace game {
namespace {

constexpr int mostTilt = 15;
/// Where the envelope lies on its shadow while it rests.
constexpr Vec2 restingLetter{10, 13};
/// How far above and below the pigeon a letter is taken.
constexpr float dropHalfHeight = 200;
constexpr float flightLength = 2000;
constexpr float flightRise = 1000;
constexpr int pigeonsToWin = 4;
constexpr int lettersPerPigeon = 4;

float Tilt()
{
    return static_cast<float>(Random::Int(-mostTilt, mostTilt));
}

/// The text before the first "_".
std::string_view NamePart(const std::string& name)
{
    // "Red_1" gives "Red"; a name without "_" comes back whole, since substr cuts npos down to the
    // length. The view points into name, which must outlive it.
    return std::string_view(name).substr(0, name.find('_'));
}

} // namespace

REGISTER_COMPONENT(LetterPigeonPage);
REGISTER_COMPONENT(LetterPigeonController);
REGISTER_COMPONENT(LetterPigeonLetterController);

void LetterPigeonPage::OnCreate()
{
    for (const Ref<Node>& child : node->Children())
        if (const Ref<LetterPigeonController> pigeon = child->Get<LetterPigeonController>())
            pigeonControllers.push_back(pigeon);
}

bool LetterPigeonPage::CheckPut(Ref<Node> letterRt)
{
    // Stops at the first taker, which matters because a pigeon's CheckPut already moves the
    // letter. The list keeps its refs to pigeons whose nodes FlyAnim has destroyed, hence the test
    // before the call.
    return std::ranges::any_of(pigeonControllers, [&](const Ref<LetterPigeonController>& pigeon) {
        return pigeon && pigeon->CheckPut(letterRt);
    });
}

void LetterPigeonPage::AddCount()
{
    if (IsWin)
        return;
    if (++count >= pigeonsToWin)
        Win();
}

void LetterPigeonPage::TakeSortNum(Ref<UIDepth> depth)
{
    depth->SetOrder(SortingLayer::GameUI, sortNum++);
}

void LetterPigeonController::Describe(Fields& fields)
{
    fields("direction", direction);
    fields("minXOffset", minXOffset);
    fields("maxXOffset", maxXOffset);
}

void LetterPigeonController::OnCreate()
{
    page = node->GetAbove<LetterPigeonPage>();
    bagRt = node->Find("Bag");
    feetRt = node->Find("Feet");
    wingRt = node->Find("Pigeon/Wing");
    shadowImg = node->Find("Shadow")->Get<Drawable>();
}

bool LetterPigeonController::CheckPut(Ref<Node> letterRt)
{
    if (isOK)
        return false;
    const Vec2 at = letterRt->AnchoredPosition(), self = node->AnchoredPosition();
    // The bounds are exclusive: with offsets of -200 and 200, a pigeon at x 100 takes letters
    // between -100 and 300.
    if (!(self.x + minXOffset < at.x && at.x < self.x + maxXOffset && self.y - dropHalfHeight < at.y &&
          at.y < self.y + dropHalfHeight))
        return false;

    letterRt->SetParent(bagRt);
    letterRt->KillTweens();
    const Ref<UIDepth> depth = UIDepth::Of(letterRt);
    const int inBagOrder = Random::Int(2, 30);
    // Halfway through the half-second jump the letter drops to an order of 2 to 30, below the
    // orders from 41 up that picked-up letters get.
    Tween::Timer(letterRt, 0.25f).OnComplete(letterRt, [depth, inBagOrder] {
        depth->SetOrder(SortingLayer::GameUI, inBagOrder);
    });
    letterRt->RotateTo(static_cast<float>(Random::Int(-80, -100)), 0.5f).SetEase(Ease::Linear);
    const Vec2 inBag(Random::Int(-55, 55), Random::Int(10, 70));
    letterRt->JumpTo(inBag, 300, 1, 0.5f, Space::Anchored).SetEase(Ease::Linear).OnComplete(this, [this, letterRt] {
        // Letter "Red_1" belongs to a pigeon whose name starts with "Red".
        if (node->name.starts_with(NamePart(letterRt->name))) {
            if (++trueLetterCount >= lettersPerPigeon)
                FlyAnim();
        } else {
            Tween::Timer(letterRt, 0.2f).OnComplete(this, [this, letterRt] { ThrowOut(letterRt); });
        }
    });
    return true;
}

void LetterPigeonController::ThrowOut(Ref<Node> letterRt)
{
    Audio().PlayEFF("so");
    // Back under the page first, so that the landing point below is in the same units as the
    // pigeon's own position.
    letterRt->SetParent(page->node);
    const Ref<UIDepth> depth = UIDepth::Of(letterRt);
    letterRt->ShiftBy(Vec3(0, 300, 0), 0.2f, Space::Anchored)
        .SetEase(Ease::Linear)
        .OnComplete(page, [page = page, depth] { page->TakeSortNum(depth); });
    letterRt->RotateTo(Tilt(), 0.8f).SetEase(Ease::Linear);
    const Vec2 landing(Random::Int(-500, 500), Random::Int(-300, 300));
    // A landing 300 across and 400 up from the pigeon is 500 away, so the arc rises 400.
    const float height = 0.8f * Length(landing - node->AnchoredPosition());
    letterRt->JumpTo(landing, height, 1, 0.8f, Space::Anchored).OnComplete(letterRt, [letterRt] {
        letterRt->Get<LetterPigeonLetterController>()->isPut = false;
    });
}

void LetterPigeonController::FlyAnim()
{
    // Set before the flight starts, so that CheckPut refuses further letters while the pigeon is
    // still leaving.
    isOK = true;
    UIDepth::Of(bagRt)->SetOrder(SortingLayer::GameUI, 310);
    for (const Ref<Node>& child : bagRt->Children())
        UIDepth::Of(child)->SetOrder(SortingLayer::GameUI, child->name == "Image" ? 303 : 304);
    UIDepth::Of(node)->SetOrder(SortingLayer::GameUI, 300);
    shadowImg->FadeTo(0, 0.5f).SetDelay(0.5f);
    Start(Flap());
    feetRt->ShiftBy(Vec3(0, 90, 0), 0.5f, Space::Anchored).SetDelay(0.9f);
    // Sets off after half a second and is gone at 2.5 seconds, along with the bag and its letters.
    // AddCount below does not wait for this, so the last pigeon wins the level before it has
    // flown.
    node->ShiftBy(Vec3(direction * flightLength, flightRise, 0), 2, Space::Anchored)
        .SetDelay(0.5f)
        .OnComplete(node, [node = node] { node->DestroyNow(); });
    page->AddCount();
}

Routine LetterPigeonController::Flap()
{
    for (int beat = 0; beat < 3; ++beat) {
        co_await wingRt->RotateTo(20, 0.3f, Space::Local);
        Audio().PlayEFF(fmt::format("chibang{}", Random::Int(1, 3)));
        co_await wingRt->RotateTo(-30, 0.3f, Space::Local);
    }
}

void LetterPigeonLetterController::OnCreate()
{
    page = node->GetAbove<LetterPigeonPage>();
    img = node->Get<Drawable>();
    letterRt = node->Find("Letter");
    uIDepth = UIDepth::Of(node);
    node->SetAngle(Tilt());
}

void LetterPigeonLetterController::StopTweens()
{
    node->KillTweens();
    img->KillTweens();
}

void LetterPigeonLetterController::OnPointerDown(const PointerEvent& event)
{
    if (isPut || page->IsWin || IsGameLevelPaused())
        return;
    page->TakeSortNum(uIDepth);
    // Tweens from an earlier release may still be running and would pull against the ones started
    // here.
    StopTweens();
    node->RotateTo(0, 0.1f);
    node->ScaleTo(1.1f, 0.1f);
    img->FadeTo(0, 0.1f);
    letterRt->MoveTo(Vec2(0, 0), 0.1f, Space::Anchored);
    // Keeps the grabbed point under the finger: a letter at x 120 pressed at 100 stays 20 to the
    // right.
    posDelta = Vec2(node->Position()) - event.WorldPosition();
    Vibrate(15, 0, 0.8f, 0.8f);
    Audio().PlayEFF("zhi");
}

void LetterPigeonLetterController::OnDrag(const PointerEvent& event)
{
    if (isPut || page->IsWin || IsGameLevelPaused())
        return;
    node->SetPosition(Vec3(event.WorldPosition() + posDelta, 0));
    Reach::Keep(node);
}

void LetterPigeonLetterController::OnPointerUp(const PointerEvent&)
{
    if (isPut || page->IsWin)
        return;
    if (page->CheckPut(node)) {
        isPut = true;
        Start("DelayCoroutine", DelayCoroutine());
    } else {
        StopTweens();
        node->RotateTo(Tilt(), 0.2f);
        node->ScaleTo(1, 0.2f);
        img->FadeTo(1, 0.2f);
        letterRt->MoveTo(restingLetter, 0.1f, Space::Anchored);
    }
    Vibrate(15, 0, 0.8f, 0.4f);
}

Routine LetterPigeonLetterController::DelayCoroutine()
{
    // Sounds 0.1 seconds before the letter's jump into the bag ends.
    co_await Seconds(0.4f);
    Audio().PlayEFF("chaka");
}

} // namespace game

/*
 * Drives a cycle of show, shuffle and guess shared between the page and its three cups. MoveAnim
 * lifts all cups, each comes down by its own timer and reports to AddReadyCount, and the third
 * report draws new target lists and starts the moves. Each cup walks through its own list in a
 * separate coroutine, then opens the page to taps. A wrong guess leads back to MoveAnim.
 */
#include "levels/tap/cup_ball/CupBallPage.h"

#include <glm/geometric.hpp>

#include "engine/core/Random.h"
#include "engine/ui/Image.h"

namespace game {
namespace {

constexpr int moveCount = 14;
constexpr float moveGap = 0.41f;
constexpr float liftSeconds = 0.3f;
constexpr float shownSeconds = 1.3f;
constexpr float firstShowDelay = 0.5f;
constexpr float wrongDelay = 0.8f;
constexpr Vec2 liftedCup{0, 300};
constexpr Vec2 liftedShadow{0, -250};
constexpr Vec2 restingShadow{0, -205};
constexpr int baseOrder = 200;

/// A move's length by its index: the shuffle speeds up as it goes.
float MoveSeconds(int index)
{
    // Moves 0 to 2 take 0.4 seconds, 3 and 4 take 0.3, 5 to 8 take 0.2 and the rest 0.15. All stay
    // below moveGap, so a move has time to end before the next begins.
    if (index < 5)
        return index < 3 ? 0.4f : 0.3f;
    return index < 9 ? 0.2f : 0.15f;
}

} // namespace

REGISTER_COMPONENT(CupBallPage);
REGISTER_COMPONENT(CupBallCupController);

void CupBallPage::OnCreate()
{
    for (const char* name : {"Bg/Pos01", "Bg/Pos02", "Bg/Pos03"})
        cupPoints.push_back(node->Find(name));
    for (const char* name : {"Cup01", "Cup02", "Cup03"}) {
        const Ref<CupBallCupController> cup = node->Find(name)->Add<CupBallCupController>();
        cup->page = this;
        cups.push_back(cup);
    }
}

void CupBallPage::OnStart()
{
    After(firstShowDelay, [this] { MoveAnim(); });
}

void CupBallPage::MoveAnim()
{
    for (const Ref<CupBallCupController>& cup : cups)
        cup->ClickCup(true);
}

Vec3 CupBallPage::GetTargetPoint(int index) const
{
    return cupPoints[std::clamp(index, 0, 2)]->Position();
}

void CupBallPage::AddReadyCount()
{
    if (++readyCount <= 2)
        return;
    Vibrate(15, 0, 0.8f, 0.4f);
    // Back to zero so that the show after a wrong guess again waits for all three cups.
    readyCount = 0;
    RefreshAllCupList();
    StartAllMoveAnim();
}

void CupBallPage::RefreshAllCupList()
{
    for (const Ref<CupBallCupController>& cup : cups)
        cup->targetList.clear();
    for (int j = 0; j < moveCount; ++j) {
        const int first = Random::Int(0, 3);
        // Adding 1 or 2 modulo 3 gives a place other than first, and as the places sum to 3, the
        // last cup gets the one left over. For example, first 2 plus 2 gives second 1 and leaves
        // 0, so two cups never share a place.
        const int second = (first + (Random::Float() > 0.5f ? 2 : 1)) % 3;
        cups[0]->targetList.push_back(first);
        cups[1]->targetList.push_back(second);
        cups[2]->targetList.push_back(3 - first - second);
    }
}

void CupBallPage::StartAllMoveAnim()
{
    for (const Ref<CupBallCupController>& cup : cups)
        cup->StartMoveAnim();
}

void CupBallCupController::OnCreate()
{
    rt = node;
    shadowRt = node->Find("Shadow");
    cupRt = node->Find("Cup");
    uIDepth = UIDepth::Of(node);
}

void CupBallCupController::OnUpdate()
{
    // Set every frame because the cups move: a lower cup gets a higher order, so y -40 gives 240
    // and y 30 gives 170.
    uIDepth->SetOrder(SortingLayer::GameUI, static_cast<int>(-rt->AnchoredPosition().y) + baseOrder);
}

void CupBallCupController::StartMoveAnim()
{
    isAnimEnd = false;
    Start("MoveAnimCoroutine", MoveAnimCoroutine());
}

Routine CupBallCupController::MoveAnimCoroutine()
{
    for (int i = 0; i < static_cast<int>(targetList.size()); ++i) {
        MoveCup(i);
        co_await Seconds(moveGap);
    }
    // The first cup to finish already sets the page's canClick, so isAnimEnd holds back taps on a
    // cup whose own moves are not over.
    isAnimEnd = true;
    page->canClick = true;
}

void CupBallCupController::MoveCup(int index)
{
    rt->KillTweens();
    const Vec3 target = page->GetTargetPoint(targetList[index]);
    const Vec3 from = rt->Position();
    // A cup may draw the place it already stands on; it then makes no sound.
    if (glm::distance(Vec2(target), Vec2(from)) > 1)
        Audio().CheckEff("so");
    rt->MoveTo(target, MoveSeconds(index));
}

void CupBallCupController::ClickCup(bool onlyShow)
{
    Audio().CheckEff("zhibeikala");
    const Ref<Image> shadow = shadowRt->Get<Image>();
    shadow->KillTweens();
    shadowRt->KillTweens();
    shadow->FadeTo(0.3f, liftSeconds);
    shadowRt->ScaleTo(0.8f, liftSeconds);
    shadowRt->MoveTo(liftedShadow, liftSeconds, Space::Anchored);
    cupRt->KillTweens();
    cupRt->MoveTo(liftedCup, liftSeconds, Space::Anchored);
    cupRt->ScaleTo(0.9f, liftSeconds);
    if (onlyShow) {
        After(shownSeconds, [this] { PutCup(); });
    } else if (node->name == "Cup01") {
        Audio().CheckEff("ding");
        page->Win();
    } else {
        // The wrong cup stays up until MoveAnim lifts all three, so it comes down with the others
        // and the count of three still works out.
        Start("DelayCoroutine", DelayCoroutine());
    }
}

Routine CupBallCupController::DelayCoroutine()
{
    co_await Seconds(wrongDelay);
    page->MoveAnim();
}

void CupBallCupController::PutCup()
{
    const Ref<Image> shadow = shadowRt->Get<Image>();
    shadow->FadeTo(1, liftSeconds);
    shadowRt->ScaleTo(1, liftSeconds);
    shadowRt->MoveTo(restingShadow, liftSeconds, Space::Anchored);
    cupRt->ScaleTo(1, liftSeconds);
    cupRt->MoveTo(Vec2(0, 0), liftSeconds, Space::Anchored).OnComplete(this, [this] { page->AddReadyCount(); });
}

void CupBallCupController::OnPointerClick(const PointerEvent&)
{
    // isAnimEnd stays true from the last shuffle during a new show; it is canClick, cleared by the
    // guess, that blocks taps until the next shuffle ends.
    if (!isAnimEnd || !page->canClick || page->IsWin || IsGameLevelPaused())
        return;
    page->canClick = false;
    Vibrate(15, 0, 0.8f, 0.8f);
    ClickCup(false);
}

} // namespace game

/*
 * Celebrates a solved level and takes the player on from there. OnEnter waits a moment, then
 * PlayAnimation starts the sounds, the hand, the sliding buttons and the two-frame figure side by
 * side. OnExit puts the sliding parts back in their hidden places so that the next entrance can
 * slide them in again, and OnDisable hides the hand. The button handlers close the page before
 * they tell Levels() where to go.
 */
#include "shell/win/UIWinPage.h"

#include "engine/core/Random.h"
#include "engine/ui/Button.h"

namespace game {
namespace {

constexpr float celebrationDelay = 1;
constexpr float slideSeconds = 0.5f;
constexpr float hiddenButtonY = 450;
const Vec2 hiddenFigure{600, 450};
constexpr float shownFigureX = -450;
constexpr int framesPerFigure = 2;

// Tweens are killed first, since one left over from an earlier showing would move the part again
// after it was put back.
void Reset(Ref<Node> part)
{
    part->KillTweens();
    part->SetAnchoredPosition({0, 0});
    part->SetScale(1);
}

} // namespace

REGISTER_COMPONENT(UIWinPage);

void UIWinPage::Describe(Fields& fields)
{
    fields("peopleAnimSprites", peopleAnimSprites);
}

void UIWinPage::OnCreate()
{
    anim_people = node->Get<Image>("anim_people");
    btn_next = node->Find("btn_next");
    btn_restart = node->Find("btn_restart");
    btn_home = node->Find("btn_home");
    winAnimRT = node->Find("WinAnim");
    btn_next->Get<Button>()->onClick.Add(this, [this] { OnBtnNextClick(); });
    btn_restart->Get<Button>()->onClick.Add(this, [this] { OnBtnRePlayClick(); });
    btn_home->Get<Button>()->onClick.Add(this, [this] { OnBtnHomeClick(); });
}

void UIWinPage::OnEnter()
{
    BasePanel::OnEnter();
    After(celebrationDelay, [this] { PlayAnimation(); });
}

void UIWinPage::OnExit()
{
    BasePanel::OnExit();
    for (const Ref<Node>& button : {btn_next, btn_restart, btn_home}) {
        // A slide may still be running when the page closes, and would carry the button back into
        // view.
        button->KillTweens();
        button->SetY(hiddenButtonY, Space::Anchored);
    }
    anim_people->node->KillTweens();
    anim_people->node->SetAnchoredPosition(hiddenFigure);
}

void UIWinPage::OnDisable()
{
    winAnimRT->SetActive(false);
}

void UIWinPage::PlayAnimation()
{
    Audio().PlayEFF("wanchengguanqia", {this, [] { Audio().PlayEFF("guzhang"); }});
    Start(LikeAnim());

    // On the last level the next button is left at its hidden height, as there is nowhere to go on
    // to.
    if (!Levels().CurrentLevelIsTheLastLevel())
        btn_next->MoveYTo(0, slideSeconds, Space::Anchored);
    btn_restart->MoveYTo(0, slideSeconds, Space::Anchored);
    btn_home->MoveYTo(0, slideSeconds, Space::Anchored);

    // Only x slides, from 600 to -450 after an earlier exit; the height that OnExit set stays as
    // it is.
    anim_people->node->MoveXTo(shownFigureX, slideSeconds, Space::Anchored);
    Start(PlayPeopleAnim(Random::Int(0, static_cast<int>(peopleAnimSprites.size()) / framesPerFigure)));
}

Routine UIWinPage::LikeAnim()
{
    const Ref<Node> hand = winAnimRT->Find("Hand");
    std::vector<Ref<Node>> sparks;
    for (const Ref<Node>& child : winAnimRT->Children())
        if (child->name.starts_with("Pos"))
            sparks.push_back(child->Child(0));
    // The last run left the sparks squashed to a height of zero and the hand far up at 3000, so
    // both must be put back before the node is shown.
    for (const Ref<Node>& spark : sparks)
        Reset(spark);
    Reset(hand);

    winAnimRT->SetActive(true);
    winAnimRT->KillTweens();
    winAnimRT->SetScale(0);
    co_await winAnimRT->ScaleTo(0.8f, 0.5f);

    // The sparks are not awaited and fly while the hand pulses. Both take 0.65 seconds: 0.05 of
    // delay and 0.6 of flight here, 0.25 and 0.4 for the hand, which then dips and shoots off.
    for (const Ref<Node>& spark : sparks) {
        spark->MoveYTo(470, 0.6f, Space::Anchored).SetDelay(0.05f);
        spark->ScaleYTo(0, 0.6f).SetDelay(0.05f);
    }
    co_await hand->ScaleTo(1.6f, 0.25f);
    co_await hand->ScaleTo(1.15f, 0.4f);
    co_await hand->MoveYTo(-200, 0.1f, Space::Anchored);
    co_await hand->MoveYTo(3000, 0.2f, Space::Anchored).SetEase(Ease::Linear);
}

// Figure `index` owns sprites 2 * index and 2 * index + 1, so index 2 flips between sprites 4 and
// 5. The loop has no end of its own, and at() throws if the index has no sprites.
Routine UIWinPage::PlayPeopleAnim(int index)
{
    for (int frame = 0;; frame = (frame + 1) % framesPerFigure) {
        anim_people->sprite = peopleAnimSprites.at(framesPerFigure * index + frame);
        anim_people->SetNativeSize();
        co_await Seconds(0.3f);
    }
}

void UIWinPage::ReturnToOverlay()
{
    UI().OnlyCloseCurrentPanel(true);
    UI().OnlyShowPanel("InGamePanel");
}

void UIWinPage::OnBtnNextClick()
{
    ReturnToOverlay();
    Levels().EnterNextLevel();
    // Last, here and below, since leaving a level stops every sound.
    Audio().CheckEff("button_05");
}

void UIWinPage::OnBtnRePlayClick()
{
    ReturnToOverlay();
    Levels().ReplayCurrentLevel();
    Audio().CheckEff("Button_21");
}

void UIWinPage::OnBtnHomeClick()
{
    // No level follows, so this does not go through ReturnToOverlay, which would show the in-game
    // panel.
    UI().CloseCurrentPanel(true);
    Levels().ExitLevel();
    Audio().PlayEFF("Button_08");
}

} // namespace game

/*
 * Runs the lock that covers a screen until enough videos have been watched. SetPageIndex binds it
 * to one entry of the save data and redraws it. A tap on the body rattles it; a tap on its button
 * requests a video or, once none is owed, opens it. VideosOwed is the shared count behind the
 * text, the fill and the choice of action, while canClick keeps taps out during a rattle, a
 * request or the opening.
 */
#include "shell/screen/PageLockController.h"

#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "framework/localization/LocalizationComponent.h"
#include "framework/save/IArchiveSystem.h"
#include "shell/main/UIMainPage.h"
#include "shell/screen/LevelScreen.h"
#include "shell/video/VideoRequest.h"

namespace game {
namespace {

constexpr int videosPerLock = 4;
constexpr float fillSeconds = 0.5f;
constexpr float pitchPerVideo = 0.2f;
constexpr float glanceRadius = 30;
const Vec2 shutShackle{0, 245};
constexpr std::string_view fillPath = "lock/progress/Fill";

float Progress(int videosOwed)
{
    // Owing 3 of 4 videos gives (4 - 3) / 4 = 0.25. A count above 4 would be negative and is
    // clamped to 0.
    return Clamp01(static_cast<float>(videosPerLock - videosOwed) / videosPerLock);
}

} // namespace

REGISTER_COMPONENT(PageLockController);

void PageLockController::Init()
{
    // Not in OnCreate: the main page sets the lock up while it is still hidden under the title.
    if (pagelock)
        return;
    pagelock = node->Find("pagelock");
    eyes = {pagelock->Find("Eye01"), pagelock->Find("Eye02")};
    node->Get<Button>()->onClick.Add(this, [this] { Rattle(); });
    pagelock->Get<Button>("lock/ShowAds")->onClick.Add(this, [this] { OnShowAdsClick(); });
}

// A disable that finds the node itself still active leaves the animations alone; they are stopped
// when the node was switched off.
void PageLockController::OnDisable()
{
    // Once the screen shows its levels, nothing is left to animate.
    if (pagelock && !node->IsActive()) {
        glance.Kill();
        pagelock->KillTweens();
    }
}

int& PageLockController::VideosOwed() const
{
    // Returns a reference into the save data, so changing the result changes the stored count.
    return SaveData().pageLock.at(pageIndex);
}

void PageLockController::SetPageIndex(int index)
{
    // Must come first: the refresh uses nodes that Init looks up.
    Init();
    pageIndex = index;
    RefreshPageLock();
}

void PageLockController::RefreshPageLock()
{
    KillTweens();
    // A killed animation does not reach the callback that would allow taps again, so it is done
    // here.
    canClick = true;
    ResetFigure();
    // The shackle, background and group alpha are put back because Unlock moves and fades them,
    // and the same lock may be shown again.
    pagelock->Find("lockHead")->SetAnchoredPosition(shutShackle);
    pagelock->Get<Image>(fillPath)->fillAmount = Progress(VideosOwed());
    node->Get<Image>("bg")->color.a = 0.2f;
    node->Get<Group>()->alpha = 1;
    SetEyesOpen(true);
    ShowVideosOwed();
}

void PageLockController::ShowVideosOwed()
{
    const bool canOpen = VideosOwed() < 1;
    node->Find("notice")->SetActive(!canOpen);
    pagelock->Find("lock/ShowAds/Ok")->SetActive(canOpen);
    pagelock->Find("lock/ShowAds/GG")->SetActive(canOpen);
    // A lock that can open pulses instead of showing a count, so the text is left as it was.
    if (canOpen)
        return CanUnlockAnim();
    node->Get<LocalizationComponent>("notice")->SetLocalization(
        "观看" + std::to_string(std::min(VideosOwed(), videosPerLock)) + "个广告，解锁此页");
}

void PageLockController::ResetFigure()
{
    // The tweens end before the pose is reset, or they would move the figure away from it again.
    pagelock->KillTweens();
    pagelock->SetScale(1);
    pagelock->SetAngles(Vec3(0));
    pagelock->SetAnchoredPosition({0, 0});
}

void PageLockController::SetEyesOpen(bool open)
{
    // Stops the glance before the pupils are centred, and keeps two glances from running at once.
    glance.Kill();
    for (const Ref<Node>& eye : eyes) {
        eye->Find("Black")->SetActive(open);
        eye->Find("Black")->SetAnchoredPosition({0, 0});
        eye->Find("Close")->SetActive(!open);
    }
    if (open)
        EyesAnim();
}

void PageLockController::EyesAnim()
{
    // Both pupils get the same target, at most 30 from the centre, so the eyes look the same way.
    const Vec2 target = glanceRadius * Random::InUnitCircle();
    const auto look = [&](int eye) { return eyes[eye]->Find("Black")->MoveTo(target, 0.3f, Space::Anchored); };
    glance = Sequence(this).AppendWait(Random::Float(0.1f, 0.5f)).Append(look(0)).Join(look(1));
    glance.OnComplete(this, [this] { EyesAnim(); });
}

void PageLockController::CanUnlockAnim()
{
    // Ends an earlier pulse, so that repeated calls do not run two loops on one scale.
    pagelock->KillTweens();
    Sequence(pagelock)
        .Append(pagelock->ScaleTo(1.2f, 0.5f))
        .Append(pagelock->ScaleTo(0.9f, 0.5f))
        .OnComplete(this, [this] { CanUnlockAnim(); });
}

void PageLockController::Rattle()
{
    // A lock that is ready to open does not rattle, which would stop its pulse.
    if (!canClick || VideosOwed() < 1)
        return;
    canClick = false;
    SetEyesOpen(false);
    ResetFigure();
    pagelock->ShakeRotation(0.3f, {Vec3(20), 25});
    // The position shake ends at 0.28 s, slightly before the rotation shake; ResetFigure then
    // stops the rest and straightens the lock.
    pagelock->ShakePosition(0.28f, {Vec3(40, 40, 0), 25}).OnComplete(this, [this] {
        ResetFigure();
        SetEyesOpen(true);
        canClick = true;
    });
}

void PageLockController::OnShowAdsClick()
{
    // Taking canClick at once makes a second tap do nothing while a request or the opening is
    // under way.
    if (!std::exchange(canClick, false))
        return;
    if (VideosOwed() < 1)
        return Unlock();
    RequestVideo(VideoKind::PageLock, {this, [this] { AddProgress(); }}, {this, [this] { canClick = true; }});
}

void PageLockController::AddProgress()
{
    // The pitch is worked out before the count drops. Owing 4 it rises from 0.8 to 1.0, owing 3
    // from 1.0 to 1.2, so each video goes on where the last one ended.
    if (IsLive())
        Start(PlayProgressSound(0.8f + (videosPerLock - VideosOwed()) * pitchPerVideo));
    --VideosOwed();
    // May start the opening pulse, if this was the last video owed.
    ShowVideosOwed();
    const Ref<Image> progressFill = pagelock->Get<Image>(fillPath);
    progressFill->KillTweens();
    progressFill->FillTo(Progress(VideosOwed()), fillSeconds);
}

Routine PageLockController::PlayProgressSound(float startPitch)
{
    // Plays and vibrates on each frame for as long as the fill bar takes to move, so sound and bar
    // end together.
    for (float timer = 0; timer < fillSeconds;) {
        timer += Time::Delta();
        Audio().CheckEff("SE_gengduoguanqia01", Lerp(startPitch, startPitch + pitchPerVideo, timer / fillSeconds));
        Vibrate(5, 0, 0.8f, 0.8f);
        co_await NextFrame();
    }
}

void PageLockController::Unlock()
{
    Audio().PlayEFF("kaisuo");
    Vibrate(20, 0, 1, 1);
    // Stops the endless pulse, which would pull against the opening animation.
    pagelock->KillTweens();
    // Raised and saved before the animation, so the levels stay unlocked even if the player leaves
    // halfway.
    SaveData().unlockLevelUpperLimit += LevelScreen::slotCount;
    Archive().SaveFile();

    // Started by a call rather than appended, so the one-second flight does not hold up the
    // sequence. That ends after 0.2 + 0.2 + 0.3 = 0.7 s, while the lock is still flying.
    const auto flyOff = [this] {
        pagelock->MoveTo(Vec2(1300, 3000), 1, Space::Anchored).Relative().SetEase(Ease::OutQuint);
    };
    Sequence(this)
        .Append(pagelock->Find("lockHead")->MoveYTo(180, 0.2f, Space::Anchored).Relative())
        .AppendCall(this, [] { Audio().PlayEFF("SE_Win01"); })
        .Append(pagelock->RotateTo(30.f, 0.2f))
        .Join(pagelock->MoveTo(Vec2(-50, -300), 0.2f, Space::Anchored).Relative())
        .Join(node->Get<Image>("bg")->FadeTo(0, 0.1f))
        .AppendCall(this, flyOff)
        .Append(pagelock->RotateTo(-10.f, 0.3f).SetEase(Ease::OutQuart))
        .Join(node->Get<Group>()->FadeTo(0, 0.2f))
        .OnComplete(this, [this] {
            Audio().FadeBGM(1);
            // The page is refreshed last, when the lock has faded out, so that it can show the new
            // levels.
            if (const Ref<UIMainPage> page = node->GetAbove<UIMainPage>())
                page->UpdatePage();
            canClick = true;
        });
}

} // namespace game

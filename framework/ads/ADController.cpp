/*
 * Loads rewarded videos from a provider and turns their events into the ad service's callbacks.
 * Load fills the slot of one kind; Show raises IsAdShowing and hands the video two listeners, one
 * for itself and one for a repeat. Their events arrive in OnEvent and OnReward, which pick the
 * callback through InfoOf and, when the video ends or a reward comes, close the temporary panel
 * and lower the flag through EndShowing. The provider must be set before OnStart.
 */
#include "framework/ads/ADController.h"

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "framework/ads/IADSystem.h"
#include "framework/core/Settings.h"
#include "framework/core/Strings.h"
#include "framework/ui/IUISystem.h"

namespace VaskFramework {
namespace {

constexpr std::string_view logTag = "[Ads]";

/// Where each kind finds its slot and its callbacks.
struct KindInfo {
    std::string Settings::*slotId;
    Callback<bool> IADSystem::*onReward;
    Callback<> IADSystem::*onSkip;
};

const KindInfo& InfoOf(ADController::Kind kind)
{
    // Indexed by the value of Kind, so the rows must stay in the order of that enum.
    static constexpr KindInfo kinds[] = {
        {&Settings::jumpLevelCODEID, &IADSystem::onJumpLevel, &IADSystem::onJumpLevelSkip},
        {&Settings::tipsCODEID, &IADSystem::onLevelTips, &IADSystem::onLevelTipsSkip},
        {&Settings::pageLockCODEID, &IADSystem::onGetReward, &IADSystem::onGetRewardSkip},
    };
    return kinds[static_cast<size_t>(kind)];
}

const char* NameOf(VideoEvent event)
{
    // Indexed by the event's value; a new event needs its name at the same place here.
    static constexpr const char* names[] = {"show", "bar click", "close", "complete", "skip", "error"};
    return names[static_cast<size_t>(event)];
}

} // namespace

void ADController::OnStart()
{
    // The handler captures nothing, so it can still run after the controller is gone.
    provider->Start({GetSettings().adAppId, GetSettings().displayName}, [](bool success, const std::string& message) {
        Log("{} sdk初始化结束：success: {}, message: {}", logTag, FlagText(success), message);
    });
}

void ADController::Load(Kind kind)
{
    // The old video goes before the new one is asked for, so after a failed load the slot is empty
    // and Show does nothing.
    Held(kind).reset();
    // onLoaded is a plain lambda and not a Callback bound to this, so it has to test for itself
    // whether the controller still exists. If not, the video is destroyed with the argument.
    const Ref<ADController> self = this;
    provider->Load(
        {GetSettings().*InfoOf(kind).slotId, Platform::Current().DeviceId()},
        {
            .onError = Callback<int, const std::string&>(this,
                                                         [this](int, const std::string& message) {
                                                             LogError("{} OnRewardError:{} on main thread:{}", logTag,
                                                                      message, IsMainThread());
                                                         }),
            .onLoaded =
                [self, kind](std::unique_ptr<IRewardedVideo> video) {
                    if (!self)
                        return;
                    Log("{} OnRewardVideoAdLoad on main thread: {}", logTag, self->IsMainThread());
                    self->Held(kind) = std::move(video);
                },
            .onCached =
                Callback<>(this, [this] { Log("{} OnRewardVideoCached on main thread: {}", logTag, IsMainThread()); }),
        });
}

void ADController::Show(Kind kind)
{
    if (!Held(kind) || Ads().IsAdShowing)
        return;
    // Set first: a provider may report the end before Show returns.
    Ads().IsAdShowing = true;
    Held(kind)->Show(Listen(kind, false), Listen(kind, true));
}

VideoListener ADController::Listen(Kind kind, bool isAgain)
{
    return {
        Callback<VideoEvent>(this, [=, this](VideoEvent event) { OnEvent(kind, isAgain, event); }),
        Callback<const VideoReward&>(this, [=, this](const VideoReward& reward) { OnReward(kind, isAgain, reward); })};
}

void ADController::OnEvent(Kind kind, bool isAgain, VideoEvent event)
{
    if (isAgain && event == VideoEvent::Closed)
        Log("{} OnAdClose", logTag);
    else
        WriteLog(event == VideoEvent::Error ? LogLevel::Error : LogLevel::Info,
                 fmt::format("{} {}rewardVideoAd {} on main thread: {}", logTag, isAgain ? "again " : "", NameOf(event),
                             IsMainThread()));

    // Neither of these ends the video, so the flag and the panel stay as they are.
    if (event == VideoEvent::Shown || event == VideoEvent::BarClicked)
        return;
    // Closing uses the video up: another Show of this kind needs a Load first.
    if (event == VideoEvent::Closed)
        Held(kind).reset();
    // Comes before onSkip, so a callback that shows another video finds IsAdShowing already false.
    // Completion followed by a close calls onSkip once, at the close; a skip followed by a close
    // calls it twice.
    EndShowing();
    // An error need not be followed by a close, and the caller is waiting with the level paused and the sound off.
    if (event != VideoEvent::Completed)
        (Ads().*InfoOf(kind).onSkip)();
}

void ADController::OnReward(Kind kind, bool isAgain, const VideoReward& reward)
{
    Log("{} {}OnRewardArrived verify:{} rewardType:{} extraInfo:{}{} on main thread: {}", logTag,
        isAgain ? "again " : "", FlagText(reward.valid), reward.type, isAgain ? "" : " ", reward.extraInfo,
        IsMainThread());
    // The reward callback runs while IsAdShowing is still true. An invalid reward calls nothing,
    // yet still ends the showing.
    if (reward.valid)
        (Ads().*InfoOf(kind).onReward)(true);
    EndShowing();
}

void ADController::EndShowing()
{
    UI().CloseCurrentTempPanel();
    Ads().IsAdShowing = false;
}

const char* ADController::IsMainThread() const
{
    // The main thread is taken to be the one that constructed the controller.
    return FlagText(std::this_thread::get_id() == MainThreadId);
}

} // namespace VaskFramework

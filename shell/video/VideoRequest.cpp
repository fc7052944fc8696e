#include "shell/video/VideoRequest.h"

#include "engine/scene/Time.h"
#include "framework/ads/IADSystem.h"
#include "framework/analytics/IDataRecordSystem.h"
#include "framework/core/Strings.h"
#include "framework/debug/IDebugSystem.h"
#include "framework/save/IArchiveSystem.h"

namespace game {
namespace {

constexpr float timeLimit = 10;

/// The names that one kind of video has in the ad service, the save data and the analytics log.
struct Slot {
    const char* word;
    Callback<bool> IADSystem::*onReward;
    Callback<> IADSystem::*onEnd;
    void (IADSystem::*load)();
    void (IADSystem::*show)();
    int SaveDataClass::*paidCount;
    int SaveDataClass::*timeOutCount;
};

/// In the order of VideoKind.
constexpr Slot slots[] = {
    {"tiaoguan", &IADSystem::onJumpLevel, &IADSystem::onJumpLevelSkip, &IADSystem::LoadJumpLevelRewarded,
     &IADSystem::ShowJumpLevelRewarded, &SaveDataClass::jumpLevelAdsNum, &SaveDataClass::jumpLevelAdsErrorNum},
    {"tishi", &IADSystem::onLevelTips, &IADSystem::onLevelTipsSkip, &IADSystem::LoadLevelTipsRewarded,
     &IADSystem::ShowLevelTipsRewarded, &SaveDataClass::levelTipsAdsNum, &SaveDataClass::levelTipsAdsErrorNum},
    {"jiesuo", &IADSystem::onGetReward, &IADSystem::onGetRewardSkip, &IADSystem::LoadRewardAd, &IADSystem::ShowRewardAd,
     &SaveDataClass::pageLockAdsNum, &SaveDataClass::pageLockAdsErrorNum},
};

/// One request, kept alive by the callbacks that it hands out.
class Request : IController, public std::enable_shared_from_this<Request> {
public:
    Request(VideoKind kind, Callback<> onReward, Callback<> onEnd)
        : kind(kind), slot(slots[static_cast<int>(kind)]), onReward(std::move(onReward)), onEnd(std::move(onEnd))
    {
    }

    void Begin()
    {
        const auto self = shared_from_this();
        const Owner ads = &Ads();
        Ads().*slot.onReward = {ads, [self](bool) { self->Reward(); }};
        Ads().*slot.onEnd = {ads, [self] { self->End(); }};

        Levels().PauseLevel();
        Audio().RecordLastAudioState();
        LogSoundSwitch("记录音频状态为：");
        Audio().SetAudioEnable(false, false);
        LogSoundSwitch("修改音频状态为：");

        (Ads().*slot.load)();
        UI().ShowLoadingPanel(timeLimit, timeoutWarningKey, {ads, [self] { self->TimeOut(); }},
                              {ads, [show = slot.show] { (Ads().*show)(); }});
    }

private:
    void Reward()
    {
        if (std::exchange(isPaid, true))
            return;
        Restore();
        // A hint counts only if there is still a level to show it in.
        if (kind != VideoKind::Hint || onReward)
            ++(SaveData().*slot.paidCount);
        onReward();
        if (kind == VideoKind::PageLock)
            Archive().SaveFile();
        GetSystem<IDataRecordSystem>()->LogEvent("jiangli", "Ad_Type", slot.word);
    }

    void End()
    {
        Restore();
        onEnd();
    }

    /// The level stays paused until the warning is dismissed.
    void TimeOut()
    {
        Audio().LoadLastAudioState(true);
        if (kind == VideoKind::PageLock)
            Audio().PlayBGMQueue();
        GetSystem<IDataRecordSystem>()->LogEvent(std::string(slot.word) + "_NoAd");
        ++(SaveData().*slot.timeOutCount);
        onEnd();
    }

    void Restore()
    {
        // A win during the request has saved the sound as switched off.
        Audio().LoadLastAudioState(kind != VideoKind::SkipLevel || Levels().IsCurrentLevelWin());
        LogSoundSwitch("恢复音频状态为：");
        if (kind == VideoKind::PageLock) {
            Time::SetScale(1);
            Audio().PlayBGMQueue();
        }
        Levels().ResumeLevel();
    }

    static void LogSoundSwitch(const std::string& prefix)
    {
        GetSystem<IDebugSystem>()->AdsLog(prefix + FlagText(SaveData().AudioEnable));
    }

    const VideoKind kind;
    const Slot& slot;
    const Callback<> onReward;
    const Callback<> onEnd;
    bool isPaid = false;
};

} // namespace

void RequestVideo(VideoKind kind, Callback<> onReward, Callback<> onEnd)
{
    std::make_shared<Request>(kind, std::move(onReward), std::move(onEnd))->Begin();
}

} // namespace game

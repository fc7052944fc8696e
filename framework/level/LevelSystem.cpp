/*
 * Takes a level from its id to a running page and back, and holds the state in between: the id,
 * the entered and paused flags and the play time. EnterLevel finds the record, lets the canvas or
 * the world host create the page, and starts the timer; ExitLevel takes all of that down. A win
 * goes through the page's Win, which calls back into PassCurrentLevel to record and save it.
 * Replaying or moving on is an exit followed by an entry.
 */
#include "framework/level/LevelSystem.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "framework/analytics/IDataRecordSystem.h"
#include "framework/audio/IAudioSystem.h"
#include "framework/level/ILevelHosts.h"
#include "framework/resources/IResourceSystem.h"
#include "framework/save/IArchiveSystem.h"
#include "framework/timer/ITimerSystem.h"
#include "framework/ui/IUISystem.h"

namespace VaskFramework {
namespace {

constexpr int milestoneInterval = 20;
constexpr int lastMilestone = 300;

/// Before each frame's input: while a panel or window lies over the running level, only the main canvas hears the
/// pointer, so that the level's handlers, colliders and polling hear nothing, and a finger on the level is let go.
class LevelCover : public SceneModule, ICanGetSystem {
    void Run(Phase phase) override
    {
        if (phase != Phase::BeginFrame)
            return;
        // A confinement of another's, such as a video's, is narrower already.
        const Ref<Node> canvas = UI().MainCanvas();
        // Lifts this module's own confinement from the frame before, so that it returns only while
        // the conditions below still hold. A confinement that is then still narrower than the
        // scene root belongs to somebody else and is left alone.
        Input::EndConfinement(canvas);
        if (Levels().IsInGameLevel() && UI().CoversLevel() && Input::Confinement() == Scene::Current().Root())
            Input::ConfineTo(canvas);
    }
};

} // namespace

void LevelSystem::OnInit()
{
    Scene::Current().Module<LevelCover>();
    try {
        table = Resources().GetDataByName<check>();
        // Ids must follow the ordinals without a gap, since EnterNextLevel works out the next id
        // from the current ordinal.
        for (int i = 0; i < table.Count(); ++i)
            if (table.KeyAt(i) != LevelIdOf(i + 1))
                throw DataError(fmt::format("level {} is missing", LevelIdOf(i + 1)));
    } catch (const DataError& error) {
        throw DataError(
            fmt::format("the level table configfile/{} cannot be read: {}", check::tableName, error.what()));
    }
}

bool LevelSystem::IsCurrentLevelWin() const
{
    const Ref<Level> level = GetCurrentLevel();
    return level && level->IsWin;
}

bool LevelSystem::CurrentLevelIsTheLastLevel() const
{
    // The flag comes first because there is no id to take an ordinal from outside a level. With
    // 100 levels and a limit of 40, level 40 counts as the last.
    return isInGameLevel && (CurrentOrdinal() == table.Count() || CurrentOrdinal() == SaveData().unlockLevelUpperLimit);
}

int LevelSystem::GetCurrentLevelId() const
{
    // The flag also keeps the empty id from std::stoi, which would throw.
    return isInGameLevel ? std::stoi(currentLevelId) : -1;
}

check* LevelSystem::GetCurrentLevelCheck() const
{
    return isInGameLevel ? table.Find(currentLevelId) : nullptr;
}

Ref<Level> LevelSystem::GetCurrentLevel() const
{
    const check* record = GetCurrentLevelCheck();
    if (!record)
        return {};
    // Must pick the host by the same flag as EnterLevel, or the running page would not be found.
    if (record->UI)
        return GetSystem<IUILevelSystem>()->currentLevel();
    return GetSystem<IGameLevelSystem>()->currentLevel();
}

int LevelSystem::GetCurrentLevelFailedTimes() const
{
    const Ref<Level> level = GetCurrentLevel();
    return level ? level->FailedTimes : 0;
}

void LevelSystem::EnterLevel(const std::string& levelId)
{
    const check* record = table.Find(levelId);
    // An unknown id leaves the state untouched.
    if (!record)
        return LogError("LevelSystem: 没有[{}]关卡", levelId);

    currentLevelId = levelId;
    if (record->UI)
        GetSystem<IUILevelSystem>()->EnterUILevel(*record);
    else
        GetSystem<IGameLevelSystem>()->EnterGameLevel(*record);
    currentLevelTimer = 0;
    // Set after the host has run the page's OnEnter. Until then GetCurrentLevel gives null on a
    // fresh entry, so Level::Win does nothing if called from there.
    isInGameLevel = true;
    isGameLevelPaused = false;
    Timers().AddParasiticExecution(
        this, [this] { LevelTimer(); }, ParasiticExectionType::Update);
    SendEvent<EnterLevelEvent>(EnterLevelEventParam{});
    Audio().StopAllAudio();
    ReleaseUnusedAssets();
    Log("LevelSystem: 进入[{}]关卡", currentLevelId);
}

void LevelSystem::LevelTimer()
{
    // Time spent paused does not count towards the pass time.
    if (!isGameLevelPaused)
        currentLevelTimer += Time::Delta();
}

void LevelSystem::EnterNextLevel()
{
    if (!isInGameLevel || isGameLevelPaused)
        return;
    const int next = CurrentOrdinal() + 1;
    // Checked before ExitLevel, so the last level stays open when there is no next one.
    if (next > table.Count())
        return Log("已经是最后一关");
    ExitLevel();
    EnterLevel(LevelIdOf(next));
}

void LevelSystem::ReplayCurrentLevel()
{
    if (!isInGameLevel || isGameLevelPaused)
        return;
    // Copied, because ExitLevel clears currentLevelId.
    const std::string levelId = currentLevelId;
    ExitLevel();
    EnterLevel(levelId);
}

void LevelSystem::SetCurrentLevel2Win()
{
    if (const Ref<Level> level = GetCurrentLevel(); level && !level->IsWin)
        level->Win();
}

void LevelSystem::PassCurrentLevel()
{
    check* record = GetCurrentLevelCheck();
    if (!record)
        return;
    // Has to come before IsPass is set below, which ends the first pass. After a first pass of 30
    // seconds and a replay of 20, FirstPassTime is still 30, while AllPassTime has grown by 50.
    if (!record->IsPass) {
        // Levels 20, 40 and so on up to 300 are reported: level 40 as "game_complete040", levels
        // 45 and 320 not at all.
        if (CurrentOrdinal() % milestoneInterval == 0 && CurrentOrdinal() <= lastMilestone)
            GetSystem<IDataRecordSystem>()->LogEvent(fmt::format("game_complete{:03}", CurrentOrdinal()));
        ++SaveData().passLevelNum;
        Log("过关");
        record->FirstPassTime = currentLevelTimer;
    }
    record->IsPass = true;
    ++record->PassTimes;
    // Stops the clock here, so that time spent on the win page is not counted. ExitLevel removes
    // the callback as well, for levels left without a pass.
    Timers().RemoveParasiticExecution(this, ParasiticExectionType::Update);
    record->AllPassTime += currentLevelTimer;
    Archive().SaveFile();
}

void LevelSystem::ExitLevel()
{
    Log("LevelSystem: 退出[{}]关卡", currentLevelId);
    // The pages go first, while the id and the flag still stand, so their OnExit can still ask for
    // the current level. Both hosts are cleared, whichever one held the page.
    GetSystem<IUILevelSystem>()->ExitUILevel();
    GetSystem<IGameLevelSystem>()->ExitGameLevel();
    currentLevelId.clear();
    // A level may be left while paused, when the scale is 0.
    Time::SetScale(1);
    isInGameLevel = false;
    isGameLevelPaused = false;
    Timers().RemoveParasiticExecution(this, ParasiticExectionType::Update);
    SendEvent<ExitLevelEvent>(ExitLevelEventParam{});
    Audio().StopAllAudio();
    Audio().PlayBGMQueue();
    ReleaseUnusedAssets();
}

void LevelSystem::PauseLevel()
{
    if (!isInGameLevel || isGameLevelPaused)
        return;
    isGameLevelPaused = true;
    Time::SetScale(0);
    Audio().PauseAllAudio();
    GetSystem<IUILevelSystem>()->PauseUILevel();
    GetSystem<IGameLevelSystem>()->PauseGameLevel();
}

void LevelSystem::ResumeLevel()
{
    // Level::Win calls this without asking whether the level is paused; for a running one it ends
    // here.
    if (!isGameLevelPaused)
        return;
    isGameLevelPaused = false;
    // Time runs again before the pages hear OnResume.
    Time::SetScale(1);
    Audio().ResumeAllAudio();
    GetSystem<IUILevelSystem>()->ResumeUILevel();
    GetSystem<IGameLevelSystem>()->ResumeGameLevel();
}

} // namespace VaskFramework

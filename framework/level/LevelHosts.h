#pragma once

#include "framework/level/ILevelHosts.h"

namespace VaskFramework {

/// Keeps level pages as the children of one node.
class LevelHost : public ICanGetSystem {
public:
    Ref<Node> root;
    Ref<Level> current;

    void Enter(const check& levelCheck);
    void Exit();
    /// Calls `moment` of every page.
    void Tell(void (Level::*moment)()) const;
    /// Pauses or resumes the pages: a paused page is frozen, so that nothing of it grows, spawns or counts.
    void Pause();
    void Resume();
};

/// Hosts levels on the canvas "GameUI", and switches their widgets off while they are paused.
class UILevelSystem : public AbstractSystem<IUILevelSystem> {
public:
    Ref<UILevel> currentLevel() const override { return host.current.As<UILevel>(); }
    void EnterUILevel(const check& levelCheck) override { host.Enter(levelCheck); }
    void ExitUILevel() override { host.Exit(); }
    void PauseUILevel() override;
    void ResumeUILevel() override;

private:
    void OnInit() override;
    void SetInteractable(bool interactable);

    LevelHost host;
};

/// Hosts levels under the world node "Game".
class GameLevelSystem : public AbstractSystem<IGameLevelSystem> {
public:
    Ref<GameLevel> currentLevel() const override { return host.current.As<GameLevel>(); }
    void EnterGameLevel(const check& levelCheck) override { host.Enter(levelCheck); }
    void ExitGameLevel() override { host.Exit(); }
    void PauseGameLevel() override { host.Pause(); }
    void ResumeGameLevel() override { host.Resume(); }

private:
    void OnInit() override;

    LevelHost host;
};

} // namespace VaskFramework

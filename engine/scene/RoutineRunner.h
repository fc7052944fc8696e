#pragma once

#include <memory>
#include <string>

#include "engine/scene/Routine.h"
#include "engine/scene/Scene.h"

namespace engine {

/// A started routine, with the routines that it awaits in turn.
class RunningRoutine : public Object {
public:
    RunningRoutine(Owner owner, std::string name, Routine routine);

    void Resume();
    void Suspend(Routine::Coroutine waiting, Wait wait);
    bool IsDue(Phase phase) const;
    /// A routine that stops itself runs on to its next wait.
    void Stop() { Retire(); }
    bool HasEnded() const { return !Id().IsAlive() || !owner; }

    const Owner owner;
    const std::string name;

private:
    Routine root;
    Routine::Coroutine innermost;
    Wait::Unit unit = Wait::Unit::Callback;
    double due = 0;
    std::int64_t suspendedInFrame = 0;
};

/// Resumes the scene's routines in the order of their starting.
class RoutineRunner : public SceneModule {
public:
    static RoutineRunner& Current() { return Scene::Current().Module<RoutineRunner>(); }

    RoutineHandle Start(Owner owner, std::string name, Routine routine);
    /// Not stopped with the owner's other routines: only by its handle, or by the owner's end.
    RoutineHandle StartDetached(Owner owner, Routine routine);
    /// An empty name stands for every routine of the owner.
    void Stop(Owner owner, std::string_view name);
    int Count() const;
    void Run(Phase phase) override;

private:
    std::vector<std::unique_ptr<RunningRoutine>> routines;
};

} // namespace engine

#pragma once

#include "engine/core/Ease.h"
#include "engine/core/Math.h"
#include "engine/scene/Routine.h"

namespace engine {

class RunningTween;

enum class Loop { Restart, Yoyo, Incremental };
inline constexpr int forever = -1;

/// A handle to a change over time, which runs by itself and dies with its target. It is set up by chaining, and
/// harmless once it has ended. Awaiting it waits for its completion; if it is killed, the routine never goes on.
class Tween {
public:
    /// Shows the share of the way, which eases and incremental loops carry beyond 0 and 1.
    using Show = std::function<void(float share)>;
    /// Called once the delay is over, to read the start value.
    using Begin = std::function<Show(bool isRelative)>;

    Tween() = default;
    Tween(Owner target, float seconds, Begin begin);
    static Tween Timer(Owner target, float seconds) { return {target, seconds, nullptr}; }
    /// How many are running in the scene.
    static int Count();

    /// Out-quad unless set.
    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    Tween SetLoops(int count, Loop loop = Loop::Restart) const;
    /// The end value counts from the start value. By zero, the tween writes nothing.
    Tween Relative() const;
    /// Ignores the time scale.
    Tween Unscaled() const;
    Tween OnStart(Owner owner, std::function<void()> function) const;
    Tween OnUpdate(Owner owner, std::function<void()> function) const;
    /// At the end of each loop.
    Tween OnLoop(Owner owner, std::function<void()> function) const;
    Tween OnComplete(Owner owner, std::function<void()> function) const;

    /// Alive and not paused.
    bool IsRunning() const;
    void Pause() const;
    void Resume() const;
    /// Goes back to its beginning, showing its start values again, and plays on from there even if it was paused. Only
    /// a live tween restarts; a sequence's part answers to its sequence.
    void Restart() const;
    /// Stops where it is, without its completion.
    void Kill() const;
    /// Jumps to its end, with its completion. An endless tween has none.
    void Complete() const;

    bool await_ready() const { return false; }
    void await_suspend(Routine::Coroutine waiting) const;
    void await_resume() const {}

protected:
    friend class Sequence;
    Ref<RunningTween> running;
};

/// Tweens on one timeline. Once added they answer only to the sequence, and not to their targets' KillTweens.
class Sequence : public Tween {
public:
    explicit Sequence(Owner target);

    /// After everything so far.
    Sequence Append(Tween tween) const;
    Sequence AppendWait(float seconds) const;
    Sequence AppendCall(Owner owner, std::function<void()> function) const;
    /// Together with the last one appended.
    Sequence Join(Tween tween) const;
    Sequence Insert(float seconds, Tween tween) const;
};

/// Tweens any value that can be mixed, through a getter and a setter.
template <class T, class Getter, class Setter>
Tween TweenValue(Owner target, Getter get, Setter set, T to, float seconds)
{
    return Tween(target, seconds, [=](bool isRelative) -> Tween::Show {
        if (isRelative && to == to * 0.f)
            return nullptr;
        const T from = get();
        return [=, end = isRelative ? T(from + to) : to](float share) { set(Mix(from, end, share)); };
    });
}

/// Hands a number on its way from one value to another to `set`.
Tween TweenFloat(Owner target, float from, float to, float seconds, std::function<void(float)> set);

struct Shake {
    /// The largest offset on each axis.
    Vec3 strength{1};
    /// Jolts a second.
    int vibrato = 10;
    /// How many degrees a jolt may stray from straight back.
    float randomness = 90;
    bool fadeOut = true;
};

struct Punch {
    Vec3 offset;
    /// Swings a second.
    int vibrato = 10;
    /// How far it swings back beyond its start, from 0 to 1.
    float elasticity = 1;
};

struct PathStyle {
    /// A Catmull-Rom curve instead of straight lines.
    bool isSmooth = false;
    bool isClosed = false;
    /// Turns the node about z so that its x axis points along the way, plus `lookAngle`.
    bool looksAhead = false;
    float lookAngle = 0;
};

} // namespace engine

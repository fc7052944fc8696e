/*
 * Runs tweens and sequences, and implements the handles through which other code controls them.
 * The scene's TweenRunner owns the running tweens and advances them in the Tweens phase; Seek
 * turns the time into a cycle and a share, which goes to the tween's show function and to its
 * parts. A sequence is itself a tween that takes ownership of its parts and drives their time.
 * Killing just marks a tween as ended, and the Sweep phase frees it later, so a callback may end
 * the very tween that is calling it.
 */
#include "engine/tween/Tween.h"

#include <limits>

#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"

namespace engine {

/// The state behind a Tween. A sequence is one with parts.
class RunningTween : public Object {
public:
    // `start` is in the sequence's time and comes before the part's own delay.
    struct Part {
        double start;
        std::unique_ptr<RunningTween> tween;
    };

    bool HasEnded() const { return !Id().IsAlive() || !target; }
    void Kill() { Retire(); }
    // Starts over with the delay included. The begin function and onStart don't run again, so the
    // tween keeps its first start values.
    void Restart()
    {
        Rewind();
        elapsed = 0;
        isPaused = false;
    }
    // Leaves out the delay. An endless tween has infinite length and so never counts as being at
    // its end.
    double Length() const { return loops < 0 ? std::numeric_limits<double>::infinity() : seconds * loops; }

    /// Goes to `time`, counted from the end of the delay. Only a sequence's parts ever go backwards.
    void Seek(double time)
    {
        // The start is put off until the first seek, so settings chained after construction still
        // count. An onStart callback may kill the tween, hence the check before begin.
        if (!std::exchange(hasBegun, true)) {
            onStart();
            if (!HasEnded() && begin)
                show = begin(isRelative);
        }
        const bool wasAtEnd = std::exchange(isAtEnd, time + slack >= Length());
        // The end belongs to the last cycle, not to one after it. With 1 second and 3 loops, a
        // jump to 2.5 finishes cycles 0 and 1 and shows cycle 2 half way; at 3 it is still cycle
        // 2, shown in full.
        const int wanted = isAtEnd ? loops - 1 : seconds > 0 ? static_cast<int>(time / seconds) : cycle;
        while (cycle < wanted && !HasEnded())
            FinishCycle();
        cycle = wanted;
        ShowCycle(isAtEnd ? seconds : time - cycle * seconds);
        if (!HasEnded())
            onUpdate();
        // Needs a fresh arrival at the end, so seeking there again doesn't complete the tween
        // twice.
        if (isAtEnd && !wasAtEnd && !HasEnded())
            Finish();
    }

    Owner target;
    Tween::Begin begin;
    double seconds = 0;
    double delay = 0;
    // Counts from before the delay for a tween on its own, but from after it for a part. A
    // negative value means that it has not been reached or is rewound.
    double elapsed = 0;
    Ease ease = Ease::OutQuad;
    // Negative means endless.
    int loops = 1;
    Loop loop = Loop::Restart;
    bool isRelative = false;
    bool isUnscaled = false;
    bool isPaused = false;
    // The sequence owns this tween and sets its time, so the runner no longer advances it.
    bool isPart = false;
    Signal<> onStart, onUpdate, onLoop, onComplete;
    std::vector<Part> parts;
    double lastAppendedAt = 0;

private:
    // Absorbs rounding, so that a sum of frame times just short of the end still counts as the
    // end.
    static constexpr double slack = 1e-5;

    void ShowCycle(double time)
    {
        const bool isBackwards = loop == Loop::Yoyo && cycle % 2 == 1;
        const float progress = seconds > 0 ? static_cast<float>(time / seconds) : 1;
        // Flipping before easing makes a yoyo retrace the same curve on its way back.
        const float share = Eased(ease, isBackwards ? 1 - progress : progress);
        if (show && !HasEnded())
            show(loop == Loop::Incremental ? share + cycle : share);
        ShowParts(share * seconds, isBackwards);
    }

    void ShowParts(double time, bool isBackwards)
    {
        for (std::size_t i = 0; i < parts.size() && !HasEnded(); ++i) {
            // Going back, the parts are undone in the opposite order.
            const Part& part = parts[isBackwards ? parts.size() - 1 - i : i];
            RunningTween& tween = *part.tween;
            // For a part at 1 with a delay of 0.5, a sequence time of 2 is 0.5.
            const double local = time - part.start - tween.delay;
            if (tween.HasEnded())
                continue;
            if (local + slack < 0)
                tween.Rewind();
            else if (!tween.isAtEnd || local + slack < tween.Length())
                tween.Seek(std::max(local, 0.0));
            // Must come after Rewind, which looks at the previous value to see whether there is
            // anything to undo.
            tween.elapsed = local;
        }
    }

    void FinishCycle()
    {
        ShowCycle(seconds);
        onLoop();
        ++cycle;
        // Parts go back to their start for the next cycle, except in a yoyo, which plays them
        // backwards from here.
        if (loop != Loop::Yoyo)
            RewindParts();
    }

    void Rewind()
    {
        // Skips a tween that has nothing to undo: one that never began, has ended or is already
        // rewound.
        if (!hasBegun || HasEnded() || elapsed + slack < 0)
            return;
        isAtEnd = false;
        cycle = 0;
        if (show)
            show(0);
        RewindParts();
        elapsed = -1;
    }

    void RewindParts()
    {
        // Goes from last to first, so where several parts move the same thing, the start value of
        // the earliest is written last.
        for (auto part = parts.rbegin(); part != parts.rend(); ++part)
            part->tween->Rewind();
    }

    void Finish()
    {
        onLoop();
        // A part stays alive because a looping sequence may need it again. Any other tween has
        // already ended when onComplete runs, so its callbacks see it as no longer running.
        if (!isPart)
            Kill();
        onComplete();
    }

    Tween::Show show;
    int cycle = 0;
    bool hasBegun = false;
    bool isAtEnd = false;
};

namespace {

/// Advances the scene's tweens in the order of their making.
class TweenRunner : public SceneModule {
public:
    static TweenRunner& Current() { return Scene::Current().Module<TweenRunner>(); }

    void Run(Phase phase) override
    {
        if (phase == Phase::Tweens) {
            // The count is fixed beforehand, so tweens made by callbacks wait for the next run.
            // Going by index keeps the loop valid when the vector grows.
            for (std::size_t i = 0, count = tweens.size(); i < count; ++i)
                if (IsRunning(tweens[i]) && !tweens[i]->isPaused)
                    Advance(*tweens[i]);
        } else if (phase == Phase::Sweep) {
            std::erase_if(tweens, [](const auto& tween) { return !IsRunning(tween); });
        }
    }

    static bool IsRunning(const std::unique_ptr<RunningTween>& tween) { return tween && !tween->HasEnded(); }

    /// A sequence leaves a null where it took a tween.
    std::vector<std::unique_ptr<RunningTween>> tweens;

private:
    static void Advance(RunningTween& tween)
    {
        const double delta = tween.isUnscaled ? Time::frameSeconds : Time::Delta();
        tween.elapsed += delta;
        // With no time passing, as at a time scale of 0, nothing is shown. Time beyond the delay
        // isn't lost: a delay of 0.5 and 0.52 elapsed seek to 0.02.
        if (delta > 0 && tween.elapsed >= tween.delay)
            Guarded(*tween.target, [&] { SeekOrDie(tween); });
    }

    static void SeekOrDie(RunningTween& tween)
    {
        try {
            tween.Seek(tween.elapsed - tween.delay);
        } catch (...) {
            // A tween that throws is ended, or it would throw again each frame.
            tween.Kill();
            throw;
        }
    }
};

template <class Change>
Tween Changed(const Tween& tween, Ref<RunningTween> running, Change change)
{
    // On a tween that is gone the change is skipped, while the handle is still returned for
    // chaining.
    if (running)
        change(*running);
    return tween;
}

} // namespace

namespace {

template <class Change>
void ChangeTweensOf(const Object* target, Change change)
{
    // Parts have left this list, so they are reached through their sequence's own target. Nulls
    // mark where they were.
    for (const auto& tween : TweenRunner::Current().tweens)
        if (tween && tween->target.Get() == target)
            change(*tween);
}

} // namespace

void Object::KillTweens()
{
    ChangeTweensOf(this, [](RunningTween& tween) { tween.Kill(); });
}

void Object::PauseTweens()
{
    ChangeTweensOf(this, [](RunningTween& tween) { tween.isPaused = true; });
}

void Object::ResumeTweens()
{
    ChangeTweensOf(this, [](RunningTween& tween) { tween.isPaused = false; });
}

bool Object::IsTweening() const
{
    return std::ranges::any_of(TweenRunner::Current().tweens, [this](const auto& tween) {
        return TweenRunner::IsRunning(tween) && tween->target.Get() == this;
    });
}

Tween::Tween(Owner target, float seconds, Begin begin)
{
    running = TweenRunner::Current().tweens.emplace_back(std::make_unique<RunningTween>()).get();
    running->target = target;
    // Negative lengths become 0, and such a tween reaches its end on its first seek.
    running->seconds = seconds > 0 ? seconds : 0;
    running->begin = std::move(begin);
}

int Tween::Count()
{
    // Counts paused tweens too, but a sequence as one, without its parts.
    return std::ranges::count_if(TweenRunner::Current().tweens, TweenRunner::IsRunning);
}

Tween Tween::SetEase(Ease ease) const
{
    return Changed(*this, running, [&](auto& tween) { tween.ease = ease; });
}
Tween Tween::SetDelay(float seconds) const
{
    return Changed(*this, running, [&](auto& tween) { tween.delay = seconds; });
}
Tween Tween::Relative() const
{
    return Changed(*this, running, [](auto& tween) { tween.isRelative = true; });
}
Tween Tween::Unscaled() const
{
    return Changed(*this, running, [](auto& tween) { tween.isUnscaled = true; });
}

Tween Tween::SetLoops(int count, Loop loop) const
{
    return Changed(*this, running, [&](auto& tween) {
        // Zero loops would leave no last cycle, so it is taken as one.
        tween.loops = count == 0 ? 1 : count;
        tween.loop = loop;
    });
}

Tween Tween::OnStart(Owner owner, std::function<void()> function) const
{
    return Changed(*this, running, [&](auto& tween) { tween.onStart.Add(owner, std::move(function)); });
}

Tween Tween::OnUpdate(Owner owner, std::function<void()> function) const
{
    return Changed(*this, running, [&](auto& tween) { tween.onUpdate.Add(owner, std::move(function)); });
}

Tween Tween::OnLoop(Owner owner, std::function<void()> function) const
{
    return Changed(*this, running, [&](auto& tween) { tween.onLoop.Add(owner, std::move(function)); });
}

Tween Tween::OnComplete(Owner owner, std::function<void()> function) const
{
    return Changed(*this, running, [&](auto& tween) { tween.onComplete.Add(owner, std::move(function)); });
}

bool Tween::IsRunning() const
{
    return running && !running->HasEnded() && !running->isPaused;
}
void Tween::Pause() const
{
    Changed(*this, running, [](auto& tween) { tween.isPaused = true; });
}
void Tween::Resume() const
{
    Changed(*this, running, [](auto& tween) { tween.isPaused = false; });
}
void Tween::Restart() const
{
    // A part is excluded because its time comes from its sequence.
    if (running && !running->HasEnded() && !running->isPart)
        running->Restart();
}

void Tween::Kill() const
{
    Changed(*this, running, [](auto& tween) { tween.Kill(); });
}

void Tween::Complete() const
{
    // An endless tween has no end to go to. For others the seek passes through the cycles left, so
    // their onLoop callbacks still run, and any remaining delay is skipped.
    if (IsRunning() && running->loops > 0)
        running->Seek(running->Length());
}

void Tween::await_suspend(Routine::Coroutine waiting) const
{
    Callback<> wake = Routine::Park(waiting);
    // The routine is woken by onComplete, which Finish raises and Kill alone does not.
    if (running)
        running->onComplete.Add(std::move(wake));
}

Sequence::Sequence(Owner target) : Tween(target, 0, nullptr)
{
    // The eased share becomes the parts' time, so anything but linear would speed them up and slow
    // them down.
    SetEase(Ease::Linear);
}

Sequence Sequence::Append(Tween tween) const
{
    // Remembers the old end as the place for this tween and those joined to it. Appending 1 s and
    // 2 s and then joining 3 s gives starts of 0, 1 and 1, and a length of 4.
    running->lastAppendedAt = running->seconds;
    return Join(tween);
}

Sequence Sequence::AppendWait(float seconds) const
{
    return Append(Timer(running->target, seconds));
}

Sequence Sequence::AppendCall(Owner owner, std::function<void()> function) const
{
    // A timer of no length completes as soon as the sequence reaches it, and does so again in each
    // loop.
    return Append(Timer(running->target, 0).OnComplete(owner, std::move(function)));
}

Sequence Sequence::Join(Tween tween) const
{
    return Insert(static_cast<float>(running->lastAppendedAt), tween);
}

Sequence Sequence::Insert(float seconds, Tween tween) const
{
    RunningTween& part = *tween.running;
    // An endless part would make the sequence's length infinite, and a tween can have just one
    // owner.
    if (part.isPart || part.loops < 0)
        throw std::logic_error("a sequence takes neither an endless tween nor a part of another");
    part.isPart = true;
    // Moving the pointer out leaves a null instead of erasing, so the runner's indices hold even
    // if this happens during its loop.
    auto& owned = *std::ranges::find(TweenRunner::Current().tweens, &part, &std::unique_ptr<RunningTween>::get);
    running->parts.push_back({seconds, std::move(owned)});
    // The part's delay and length are read here once, so they must be set before it is inserted.
    running->seconds = std::max(running->seconds, seconds + part.delay + part.Length());
    return *this;
}

Tween TweenFloat(Owner target, float from, float to, float seconds, std::function<void(float)> set)
{
    // The start is the given number and not a value read from the target.
    return TweenValue(
        target, [from] { return from; }, std::move(set), to, seconds);
}

} // namespace engine

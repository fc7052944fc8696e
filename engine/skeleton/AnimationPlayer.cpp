/*
 * Plays rig animations on tracks and turns them into one pose per bone. In the Animation phase the
 * runner calls Advance on each player whose host is live. Advance moves the entries' times,
 * rebuilds the poses, and only then reports events and completions and moves on to queued entries,
 * so callbacks see the new pose. Callbacks may replace entries or destroy hosts, so handles are
 * tested again after each one. All tracks of a player share a single cross-fade.
 */
#include "engine/skeleton/AnimationPlayer.h"

#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

/// How many times the moment `at` of the entry's animation has come by `time`.
/// A moment before the loop's start comes only in the first run.
int Passes(const TrackEntry& entry, float at, float time)
{
    if (time < at)
        return 0;
    const float period = entry.LoopSeconds();
    // The cast rounds down, as `time` is not before `at` here. With a period of 2, a moment at 0.5
    // has come 1 + 2 = 3 times by 4.6.
    return entry.loops && period > 0 && at >= entry.loopStart ? 1 + static_cast<int>((time - at) / period) : 1;
}

BonePose Blend(const BonePose& from, const BonePose& to, float share)
{
    // Turns by the shorter way: from 350 to 10 at a share of 0.25 gives 10 - 20 * 0.75 = -5, which
    // is 355. The sprite cannot be mixed and changes at once.
    const auto turn = [&](float was, float is) { return is + DeltaAngle(is, was) * (1 - share); };
    return {Mix(from.shift, to.shift, share),
            turn(from.angle, to.angle),
            Mix(from.scale, to.scale, share),
            Mix(from.color, to.color, share),
            to.sprite,
            Mix(from.shiftZ, to.shiftZ, share),
            {turn(from.tilt.x, to.tilt.x), turn(from.tilt.y, to.tilt.y)}};
}

} // namespace

/// Advances the scene's players, after its tweens.
class AnimationRunner : public SceneModule {
public:
    // `player` and `isUnscaled` are plain pointers that are good only while `host` is, so test the
    // host before using them.
    struct Entry {
        Ref<Component> host;
        AnimationPlayer* player;
        const bool* isUnscaled;
    };

    void Run(Phase phase) override
    {
        if (phase != Phase::Animation)
            return;
        std::erase_if(entries, [](const Entry& entry) { return !entry.host; });
        // Goes through a copy, since a callback may register another player and so reallocate
        // `entries`. It may also destroy a later host, hence the second test.
        for (const Entry& entry : std::vector(entries))
            if (entry.host && entry.host->IsLive())
                Guarded(*entry.host,
                        [&] { entry.player->Advance(*entry.isUnscaled ? Time::frameSeconds : Time::Delta()); });
    }

    std::vector<Entry> entries;
};

void AnimationPlayer::AdvanceWhileLive(Ref<Component> host, const bool* isUnscaled)
{
    auto& entries = Scene::Current().Module<AnimationRunner>().entries;
    // A host is listed once, however often this is called; a second entry would advance it twice
    // per frame.
    if (std::ranges::count(entries, host, &AnimationRunner::Entry::host) == 0)
        entries.push_back({host, this, isUnscaled});
}

float TrackEntry::LoopSeconds() const
{
    return animation.seconds - Clamp(loopStart, 0, animation.seconds);
}

float TrackEntry::AnimationTime() const
{
    if (!loops)
        return Clamp(time, 0, animation.seconds);
    const float period = LoopSeconds();
    if (period >= animation.seconds)
        return Wrap(time, animation.seconds);
    if (time < animation.seconds)
        return Clamp(time, 0, animation.seconds);
    // With 3 seconds and a loop start of 1, the period is 2 and a time of 4.5 gives 3 - 2 + 1.5 =
    // 2.5. A loop of no length holds the end.
    return period > 0 ? animation.seconds - period + Wrap(time - animation.seconds, period) : animation.seconds;
}

void EntryCompletion::await_suspend(Routine::Coroutine waiting) const
{
    Callback<> wake = Routine::Park(waiting);
    if (entry)
        entry->onComplete.Add(std::move(wake));
}

const Rig& AnimationPlayer::LoadedRig() const
{
    return rig ? *rig : throw std::logic_error("there is no rig to play");
}

Ref<TrackEntry> AnimationPlayer::Play(std::string_view name, bool loops, int track)
{
    // The lookup comes first, so that an unknown name throws before the track is touched.
    const Animation& animation = LoadedRig().AnimationNamed(name);
    // Must precede the clearing, which destroys the entry whose animation is read here.
    if (Current(track))
        BeginMix(Current(track)->animation, animation);
    TrackAt(track).clear();
    TrackAt(track).push_back(std::make_unique<TrackEntry>(animation, loops));
    UpdatePoses();
    return Current(track);
}

Ref<TrackEntry> AnimationPlayer::Queue(std::string_view name, bool loops, float delay, int track)
{
    if (!Current(track))
        return Play(name, loops, track);
    const TrackEntry& before = *TrackAt(track).back();
    const float length = before.animation.seconds;
    auto entry = std::make_unique<TrackEntry>(rig->AnimationNamed(name), loops);
    // Counted in the time of the entry before. If that one loops over 2 seconds and stands at 5,
    // it has completed twice, so the delay is 2 + 2 * 2 = 6, its next completion.
    entry->delay =
        delay > 0 ? delay : length + (before.loops ? before.LoopSeconds() * Passes(before, length, before.time) : 0);
    return TrackAt(track).emplace_back(std::move(entry)).get();
}

Ref<TrackEntry> AnimationPlayer::Current(int track) const
{
    return tracks.at(track).empty() ? nullptr : tracks[track].front().get();
}

void AnimationPlayer::ClearTrack(int track)
{
    TrackAt(track).clear();
    // Ends the cross-fade for the whole player, even if another track began it.
    mixSeconds = 0;
}

void AnimationPlayer::ResetPose()
{
    poses.clear();
    if (rig)
        for (const Rig::Bone& bone : rig->bones)
            poses.push_back(bone.rest);
}

void AnimationPlayer::Reset()
{
    for (int track = 0; track < trackCount; ++track)
        ClearTrack(track);
    ResetPose();
}

void AnimationPlayer::SetMix(std::string_view from, std::string_view to, float seconds)
{
    // Animations are matched by address and in this direction only; the way back needs a setting
    // of its own.
    const MixTime mix{&LoadedRig().AnimationNamed(from), &rig->AnimationNamed(to), seconds};
    std::erase_if(mixTimes, [&](const MixTime& old) { return old.from == mix.from && old.to == mix.to; });
    mixTimes.push_back(mix);
}

void AnimationPlayer::Advance(float seconds)
{
    seconds *= timeScale;
    // A fade moves forward even when the player runs backwards, and ignores the time scales of
    // entries.
    mixElapsed += std::abs(seconds);
    for (int track = 0; track < trackCount; ++track)
        if (const Ref<TrackEntry> entry = Current(track))
            entry->time += seconds * entry->timeScale;
    // When nothing plays, the last pose stays instead of falling back to rest.
    if (std::ranges::any_of(tracks, [](const Track& track) { return !track.empty(); }))
        UpdatePoses();
    for (int track = 0; track < trackCount; ++track)
        if (Current(track))
            FollowUp(track);
}

void AnimationPlayer::FollowUp(int index)
{
    const Ref<TrackEntry> entry = Current(index);
    Report(entry);

    Track& track = TrackAt(index);
    // The handle is empty if a callback replaced the entry, and the new one is then left alone.
    // Otherwise the next entry starts from its own time, without what was left over, and is first
    // posed in the next Advance.
    if (entry && track.size() > 1 && entry->time >= track[1]->delay) {
        BeginMix(entry->animation, track[1]->animation);
        track.erase(track.begin());
    }
}

void AnimationPlayer::Report(Ref<TrackEntry> entry)
{
    // Any of the callbacks may replace the entry.
    const float now = entry->time;
    // It starts at -1, so that an event at 0 is still reported. Storing the new time before any
    // callback runs means that the entry is not needed for it afterwards.
    const float before = std::exchange(entry->reportedTime, now);
    // Compares counts, so several passes in one frame give a single report and running backwards
    // gives none.
    const auto hasPassed = [&](float at) { return entry && Passes(*entry, at, now) > Passes(*entry, at, before); };

    const Animation& animation = entry->animation;
    for (const Animation::Event& event : animation.events) {
        if (hasPassed(event.time)) {
            entry->onEvent(event.name);
            onEvent(event.name);
        }
    }
    if (hasPassed(animation.seconds)) {
        entry->onComplete();
        onComplete(animation);
    }
}

void AnimationPlayer::BeginMix(const Animation& from, const Animation& to)
{
    const auto set =
        std::ranges::find_if(mixTimes, [&](const MixTime& mix) { return mix.from == &from && mix.to == &to; });
    mixSeconds = set == mixTimes.end() ? rig->mix : set->seconds;
    mixElapsed = 0;
    // Takes the pose as shown, even halfway through another fade, so that a chain of fades does
    // not jump.
    mixedFrom = poses;
}

void AnimationPlayer::UpdatePoses()
{
    ResetPose();
    for (int track = 0; track < trackCount; ++track)
        if (const Ref<TrackEntry> entry = Current(track))
            for (const Curve& curve : entry->animation.curves)
                curve.Apply(entry->AnimationTime(), poses[curve.bone]);
    // At 0.1 of 0.4 seconds the new pose has a share of 0.25. A fade of 0 seconds never gets here,
    // which also avoids dividing by 0. `mixedFrom` needs as many bones as `poses`.
    if (mixElapsed < mixSeconds)
        for (std::size_t bone = 0; bone < poses.size(); ++bone)
            poses[bone] = Blend(mixedFrom[bone], poses[bone], mixElapsed / mixSeconds);
    OnPosed();
}

} // namespace engine

#pragma once

#include "engine/scene/Component.h"
#include "engine/skeleton/Rig.h"

namespace engine {

/// One playing of an animation on a track. Its handles empty once it is replaced.
class TrackEntry : public Object {
public:
    TrackEntry(const Animation& animation, bool loops) : animation(animation), loops(loops) {}

    const std::string& Name() const { return animation.name; }
    /// `time` brought inside the animation.
    float AnimationTime() const;
    bool IsComplete() const { return time >= animation.seconds; }
    /// The length of each run after the first: from `loopStart` to the end.
    float LoopSeconds() const;

    const Animation& animation;
    bool loops;
    /// Seconds played. It can be set, and runs on past the end.
    float time = 0;
    float timeScale = 1;
    /// Where a loop starts again: after its first run a looping entry repeats the animation from here to its end.
    float loopStart = 0;
    /// At the end of the animation, or of each loop; never when replaced or running backwards.
    Signal<> onComplete;
    Signal<const std::string&> onEvent;

private:
    friend class AnimationPlayer;

    float delay = 0;
    /// Events and the completion have been reported up to here.
    float reportedTime = -1;
};

/// `co_await skeleton->Play("jump")` waits for the completion; if the entry is replaced, the routine never goes on.
struct EntryCompletion {
    Ref<TrackEntry> entry;

    bool await_ready() const { return entry && !entry->loops && entry->IsComplete(); }
    void await_suspend(Routine::Coroutine waiting) const;
    void await_resume() const {}
};
inline EntryCompletion operator co_await(Ref<TrackEntry> entry)
{
    return {entry};
}

/// Plays a rig's animations on numbered tracks, of which the higher override the lower. Skeleton and Animator are
/// players.
class AnimationPlayer {
public:
    /// Replaces what plays and what is queued. An unknown name throws.
    Ref<TrackEntry> Play(std::string_view name, bool loops = false, int track = 0);
    /// Starts when the one before has played for `delay` seconds or, without a delay, when that one next completes.
    Ref<TrackEntry> Queue(std::string_view name, bool loops = false, float delay = 0, int track = 0);
    Ref<TrackEntry> Current(int track = 0) const;
    /// Empty when nothing plays.
    std::string CurrentName(int track = 0) const { return Current(track) ? Current(track)->Name() : ""; }
    /// The pose stays as it is, and the next animation starts without a cross-fade.
    void ClearTrack(int track = 0);
    void ResetPose();
    /// Clears every track and the pose.
    void Reset();
    void SetMix(std::string_view from, std::string_view to, float seconds);

    const std::vector<BonePose>& BonePoses() const { return poses; }

    std::shared_ptr<Rig> rig;
    float timeScale = 1;
    /// For every entry, after the entry's own.
    Signal<const Animation&> onComplete;
    Signal<const std::string&> onEvent;

protected:
    ~AnimationPlayer() = default;
    /// Has it advanced in each frame in which `host`, the component that it is, is live.
    void AdvanceWhileLive(Ref<Component> host, const bool* isUnscaled);
    const Rig& LoadedRig() const;
    virtual void OnPosed() {}

private:
    friend class AnimationRunner;

    struct MixTime {
        const Animation* from;
        const Animation* to;
        float seconds;
    };
    /// What plays, then what waits.
    using Track = std::vector<std::unique_ptr<TrackEntry>>;

    void Advance(float seconds);
    Track& TrackAt(int index) { return tracks.at(index); }
    /// Reports what the entry has passed, and goes on to the queued one when that is due.
    void FollowUp(int index);
    void Report(Ref<TrackEntry> entry);
    void BeginMix(const Animation& from, const Animation& to);
    void UpdatePoses();

    static constexpr int trackCount = 4;
    std::vector<Track> tracks = std::vector<Track>(trackCount);
    std::vector<MixTime> mixTimes;
    std::vector<BonePose> poses;
    std::vector<BonePose> mixedFrom;
    float mixSeconds = 0;
    float mixElapsed = 0;
};

} // namespace engine

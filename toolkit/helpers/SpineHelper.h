#pragma once

#include "engine/skeleton/Skeleton.h"
#include "framework/Framework.h"

namespace game {

/// Starts, chains and freezes a skeleton's animations. Each function returns the entry that it made or found.
class SpineHelper {
public:
    /// Plays one animation from the resting pose, without a cross-fade.
    static Ref<TrackEntry> PlayAnimation(Ref<Skeleton> sg, int index, std::string_view name, bool loop);
    /// Plays several in turn, of which only a queued last one can loop. Returns the first.
    static Ref<TrackEntry> PlayAnimation(Ref<Skeleton> sg, int index, const std::vector<std::string>& animNames,
                                         bool loop);
    /// So that two names in braces are a chain, and not the ends of one string.
    static Ref<TrackEntry> PlayAnimation(Ref<Skeleton> sg, int index, std::initializer_list<const char*> animNames,
                                         bool loop);
    /// Cross-fades to `toName`. The mix time stays set for the pair, both ways.
    static Ref<TrackEntry> PlayAnimation(Ref<Skeleton> sg, int index, std::string_view formName,
                                         std::string_view toName, float mixTime, bool loop);
    /// Queues an animation, unless it is asked to loop and plays already.
    static Ref<TrackEntry> AddAnimation(Ref<Skeleton> sg, int index, std::string_view name, bool loop, float delay);
    /// Freezes the track in its pose.
    static Ref<TrackEntry> StopAnimation(Ref<Skeleton> sg, int index);
};

} // namespace game

/*
 * Wraps the skeleton's track calls, each working on the track given by `index`. The PlayAnimation
 * overloads replace what the track plays, AddAnimation appends to it, and StopAnimation halts it
 * without removing its entry.
 */
#include "toolkit/helpers/SpineHelper.h"

namespace game {

Ref<TrackEntry> SpineHelper::PlayAnimation(Ref<Skeleton> sg, int index, std::string_view name, bool loop)
{
    // The track is emptied first, so that Play finds no earlier animation there to fade from.
    sg->ClearTrack(index);
    return sg->Play(name, loop, index);
}

Ref<TrackEntry> SpineHelper::PlayAnimation(Ref<Skeleton> sg, int index, const std::vector<std::string>& animNames,
                                           bool loop)
{
    // An empty list throws here. The first name is played without looping even when it is the only
    // one and `loop` is set.
    const Ref<TrackEntry> first = PlayAnimation(sg, index, animNames.at(0), false);
    for (std::size_t i = 1; i < animNames.size(); ++i)
        sg->Queue(animNames[i], loop && i + 1 == animNames.size(), 0, index);
    return first;
}

Ref<TrackEntry> SpineHelper::PlayAnimation(Ref<Skeleton> sg, int index, std::initializer_list<const char*> animNames,
                                           bool loop)
{
    return PlayAnimation(sg, index, std::vector<std::string>(animNames.begin(), animNames.end()), loop);
}

Ref<TrackEntry> SpineHelper::PlayAnimation(Ref<Skeleton> sg, int index, std::string_view formName,
                                           std::string_view toName, float mixTime, bool loop)
{
    // The mix must be set before Play, which starts the transition.
    sg->SetMix(formName, toName, mixTime);
    sg->SetMix(toName, formName, mixTime);
    return sg->Play(toName, loop, index);
}

Ref<TrackEntry> SpineHelper::AddAnimation(Ref<Skeleton> sg, int index, std::string_view name, bool loop, float delay)
{
    if (const Ref<TrackEntry> current = sg->Current(index)) {
        // The cross-fade lasts half the current entry's animation time: 0.8 seconds give 0.4.
        if (current->Name() != name)
            sg->SetMix(current->Name(), name, current->AnimationTime() / 2);
        else if (loop)
            return current;
    }
    return sg->Queue(name, loop, delay, index);
}

Ref<TrackEntry> SpineHelper::StopAnimation(Ref<Skeleton> sg, int index)
{
    // An empty track has no entry to freeze, and the empty reference is returned.
    const Ref<TrackEntry> current = sg->Current(index);
    if (current)
        current->timeScale = 0;
    return current;
}

} // namespace game

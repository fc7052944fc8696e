/*
 * Hands out waiting events strictly in order, ending a frame's share early at the first one that
 * must not join those already taken.
 */
#include "engine/input/InputQueue.h"

namespace engine {
namespace {

using Kind = InputEvent::Kind;

bool IsOfFinger(const InputEvent& event)
{
    return event.kind == Kind::Press || event.kind == Kind::Move || event.kind == Kind::Release;
}

bool NeedsLaterFrame(const InputEvent& earlier, const InputEvent& later)
{
    for (const Kind alone : {Kind::FocusLost, Kind::ToggleSecondFinger})
        if (earlier.kind == alone || later.kind == alone)
            return true;
    // Typing that follows a press belongs to the field that the press focuses.
    if (IsOfFinger(earlier) != IsOfFinger(later))
        return earlier.kind == Kind::Press || later.kind == Kind::Press;
    if (earlier.kind == later.kind)
        return false;
    // A finger's move may share a frame with the press after it, but a press and then a move may
    // not. Different fingers don't hinder each other.
    if (IsOfFinger(earlier))
        return earlier.pointer == later.pointer && !(earlier.kind == Kind::Move && later.kind == Kind::Press);
    return earlier.key != Key::None && earlier.key == later.key;
}

} // namespace

std::vector<InputEvent> InputQueue::TakeFrame()
{
    const size_t frames = std::max(framesLeft, 1);
    framesLeft = frames - 1;
    // Rounds up, so 5 events over 2 frames go as 3 and then 2. What a clash holds back is shared
    // among the frames left.
    const size_t share = (events.size() + frames - 1) / frames;

    std::vector<InputEvent> taken;
    const auto clashes = [this](const InputEvent& earlier) { return NeedsLaterFrame(earlier, events.front()); };
    while (taken.size() < share && std::ranges::none_of(taken, clashes)) {
        taken.push_back(std::move(events.front()));
        events.pop_front();
    }
    return taken;
}

} // namespace engine

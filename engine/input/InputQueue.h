#pragma once

#include "engine/input/InputEvent.h"

#include <deque>
#include <vector>

namespace engine {

/// Deals waiting events out to frames, so that in one frame a finger is pressed, moved or released but never two of
/// these, and a key goes down or up but not both.
class InputQueue {
public:
    void Push(InputEvent event) { events.push_back(std::move(event)); }
    bool IsEmpty() const { return events.empty(); }

    /// Shares what is waiting among that many frames. A drag then moves in every frame even on a display that
    /// refreshes less often than the game ticks.
    void SpreadOver(int frames) { framesLeft = frames; }

    std::vector<InputEvent> TakeFrame();

private:
    std::deque<InputEvent> events;
    int framesLeft = 0;
};

} // namespace engine

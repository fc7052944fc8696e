#pragma once

#include <string>
#include <vector>

namespace playtest {

/// Plays each level and prints a tab-separated table of what it costs:
///   frame_ms     the median time to draw a frame to completion
///   frame_ratio  that over the time for one blended full-screen sprite
///   entry_ms     from entering the level to its first finished frame
///   entry_ratio  that over the time just to unpack and upload the same textures
///   realtime     game seconds per processor second with drawing off
///   draw_calls   the most in any frame
void Bench(const std::vector<std::string>& pageClasses);

} // namespace playtest

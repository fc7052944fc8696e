#pragma once

#include <string>

namespace VaskFramework {

/// What the debug menu's buttons do. Those that change progress also refresh the main page.
namespace DebugCommands {

/// The only one that does not save.
void UnlockAllLevels();
void UnlockOneLevel();
void UnlockTwentyLevels();
/// Counts a video towards the first screen that is still locked.
void CountUnlockVideo();
/// The pass times of every level since the launch, as comma-separated lines.
std::string StatisticsTable();

} // namespace DebugCommands

} // namespace VaskFramework

#pragma once

#include "tools/playtest/Session.h"

// The eyes and fingers that find their way around the main page, for scripts that walk the whole game.

namespace playtest {

inline constexpr int screenSize = 20;
/// The longest that one step of such a script may take.
inline constexpr float stepSeconds = 60;

/// The main canvas, found by its place in the scene: the services start only once the terms are agreed to.
Seen Canvas();
bool HasServices();
bool Shows(const std::string& path);
/// Shown, and with a point where a finger would press it.
bool Reachable(const std::string& path);
/// The name of the top panel; empty when there is none.
std::string TopPanel();
/// Screen 0 is the first.
std::string ScreenPath(int screen);

Routine TapWhenShown(std::string path);
/// Closes whatever poster the main page shows, as it flies into the notice button.
Routine ClosePosters();
/// Swipes the main page until the screen is in view.
Routine SwipeTo(int screen);

/// Runs a script until it ends; a Failure if it takes longer than a step may.
void Do(Session& session, Routine script, const char* what);

/// Of this process.
double CurrentMegabytes();
double PeakMegabytes();

} // namespace playtest

#pragma once

#include "framework/save/IArchiveSystem.h"
#include "tests/support/game/GameTest.h"

namespace game {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

/// The real shell over a table of blank levels, which have no hints.
class ShellTest : public GameTest {
protected:
    /// The sprite that every blank level has for its icon.
    static constexpr const char* levelIcon = "plate";

    ShellTest();

    void SetLevelCount(int count);
    /// Opens the main page for a player who has passed that many levels and has seen every poster.
    /// `saveLines`, such as "unlockLevelUpperLimit=20\n", override the rest; by default no lock is in the way.
    void LaunchAt(int passed, const std::string& saveLines = "");
    /// Opens the main page again on whatever has been saved.
    void Relaunch();
    std::string SavedText();

    /// Screens and slots count from 0.
    Ref<Node> ScreenNode(int index) const;
    Ref<Node> Tile(int ordinal) const;
    int CurrentScreen() const;
    /// Drags a finger in a straight line, and lets what it moved come to rest.
    void Drag(Vec2 from, Vec2 by, float seconds);
    void SwipeTo(int screen);
    /// Swipes to the level's tile and taps it.
    void Play(int ordinal);
    /// Lets the loading mask hand over to the video.
    void AwaitVideo();
};

} // namespace game

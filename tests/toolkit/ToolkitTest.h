#pragma once

#include "tests/support/PointerTest.h"
#include "tests/support/game/GameTest.h"

namespace game {

/// A page that counts its wins instead of ending the level.
template <class Page>
struct CountsWins : Page {
    void Win() override { ++wins; }

    int wins = 0;
};

/// The game inside an empty level, on whose page a test builds what it needs.
class ToolkitTest : public GameTest {
protected:
    /// Fills the screen and catches the pointer.
    Ref<Node> page = EnterEmptyLevel();
    TestFinger finger;

private:
    Ref<Node> EnterEmptyLevel();
};

} // namespace game

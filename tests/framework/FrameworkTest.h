#pragma once

#include "engine/input/Handlers.h"
#include "framework/save/IArchiveSystem.h"
#include "tests/support/game/GameTest.h"

namespace VaskFramework {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// The game with bare stand-ins for the shell's screens, and a table of blank levels: the second in the world,
/// the others on the canvas.
class FrameworkTest : public GameTest {
protected:
    static constexpr int levelCount = 25;

    FrameworkTest();

    /// As the main page does it.
    Ref<Level> EnterLevel(int ordinal);

    /// For the test's own callbacks.
    const Object owner;
};

} // namespace VaskFramework

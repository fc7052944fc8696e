#pragma once

#include "engine/input/Input.h"
#include "tests/support/SceneTest.h"

namespace engine {

/// A finger for tests, which goes through the real input queue and runs the frames that each gesture takes.
/// Its positions are canvas units from the middle of the screen.
class TestFinger {
public:
    explicit TestFinger(int pointer = 0) : pointer(pointer) {}

    static Vec2 ToScreen(Vec2 position);

    void Press(Vec2 at);
    /// In a straight line, over that many frames.
    void MoveTo(Vec2 to, int frames = 10);
    void Release();
    void Tap(Vec2 at);
    void Drag(Vec2 from, Vec2 to, int frames = 10);

private:
    int pointer;
    Vec2 position;
};

/// Sends the event and runs frames until it has been handled.
void Perform(InputEvent event);

/// Adds a plain picture, which catches the pointer.
Ref<Node> AddBox(Ref<Node> parent, std::string name, Vec2 at, Vec2 size);

MATCHER_P2(IsAt, x, y, "")
{
    *result_listener << "which is (" << arg.x << ", " << arg.y << ")";
    return Distance(arg, Vec2(x, y)) < 0.02f;
}

/// A scene with the main camera, a canvas and a finger.
class PointerTest : public SceneTest {
protected:
    PointerTest();

    Ref<Node> canvas;
    TestFinger finger;
};

} // namespace engine

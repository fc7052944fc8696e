/*
 * Turns gestures given in canvas units into queued input events, ticking the current scene after
 * each event until the queue is empty. A gesture has therefore been handled by the time its call
 * returns, and the finger keeps its last position as the start of the next move and the place of
 * the release.
 */
#include "tests/support/PointerTest.h"

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/ui/Image.h"

namespace engine {

Vec2 TestFinger::ToScreen(Vec2 position)
{
    return position + Screen::size / 2.f;
}

void TestFinger::Press(Vec2 at)
{
    position = at;
    Perform(InputEvent::Press(ToScreen(at), pointer));
}

void TestFinger::MoveTo(Vec2 to, int frames)
{
    // `position` stays at the start during the loop, so the steps are even: 100 units in 10 frames
    // go 10, 20, up to 100.
    for (int frame = 1; frame <= frames; ++frame)
        Perform(InputEvent::Move(ToScreen(Mix(position, to, static_cast<float>(frame) / frames)), pointer));
    position = to;
}

void TestFinger::Release()
{
    Perform(InputEvent::Release(ToScreen(position), pointer));
}

void TestFinger::Tap(Vec2 at)
{
    Press(at);
    Release();
}

void TestFinger::Drag(Vec2 from, Vec2 to, int frames)
{
    Press(from);
    MoveTo(to, frames);
    Release();
}

void Perform(InputEvent event)
{
    Input::Send(std::move(event));
    while (Input::IsPending())
        Scene::Current().Tick();
}

Ref<Node> AddBox(Ref<Node> parent, std::string name, Vec2 at, Vec2 size)
{
    const Ref<Node> box = parent->AddChild(std::move(name));
    box->SetSize(size);
    box->SetAnchoredPosition(at);
    box->Add<Image>();
    return box;
}

PointerTest::PointerTest() : canvas(root->AddChild("Canvas"))
{
    Camera::CreateMain(root);
    canvas->Add<Canvas>();
}

} // namespace engine

/*
 * Turns a frame's queued events into finger and key state, snapshots it for polling, then calls
 * the scene's handlers. Events mostly just update a finger's touch, which the canvas and collider
 * steps read afterwards, once per finger; wheel and typing reach their handlers while events are
 * applied. When the listening subtree changes, everything is released instead and no events are
 * taken. The code relies on the queue to keep a finger's press out of the frame of its motion or
 * release.
 */
#include "engine/input/InputModule.h"

#include "engine/core/Screen.h"
#include "engine/input/ColliderPicking.h"
#include "engine/input/Delivery.h"
#include "engine/input/FingerDot.h"
#include "engine/input/Keyboard.h"

#include <algorithm>
#include <utility>

namespace engine {

void InputModule::Run(Phase phase)
{
    if (phase != Phase::Input)
        return;
    BeginFrame();

    // Read before scope changes at the end, so the frame in which a confinement begins still
    // publishes the releases it causes, while the frame in which it ends publishes nothing.
    const bool wasConfined = IsConfined();
    const Ref<Node> wanted = WantedScope();
    if (wanted != scope) {
        // The queue is not touched in this frame, so waiting events go to the new subtree from the
        // next frame on.
        ReleaseEverything();
        SetFocus({});
    } else {
        for (const InputEvent& event : queue.TakeFrame())
            Apply(event);
    }
    if (!wasConfined)
        Publish();

    for (auto& [pointer, finger] : fingers) {
        if (pointer == 0)
            DeliverToCollider(finger);
        DeliverToCanvas(finger);
    }
    scope = wanted;
}

void InputModule::SetFocus(Ref<Component> component)
{
    // The new focus is in place before the old handler hears of its loss, so a focus set from
    // within that call is not overwritten.
    const Ref<Component> old = std::exchange(focus, component);
    if (const auto handler = old.As<TypingHandler>(); handler && old != component)
        Guarded(*old, [&] { handler->OnFocusLost(); });
}

// A later node replaces the winner unless the winner lies within it: a dialog confined before the
// window around it stays the winner, but of two unrelated nodes the second wins.
Ref<Node> InputModule::WantedScope()
{
    std::erase_if(confinements, [](const Ref<Node>& node) { return !node; });
    Ref<Node> wanted;
    for (const Ref<Node>& node : confinements)
        if (node->IsActiveInTree() && (!wanted || !wanted->IsWithin(node)))
            wanted = node;
    return wanted ? wanted : Scene::Current().Root();
}

bool InputModule::IsConfined() const
{
    return scope != Scene::Current().Root();
}

void InputModule::BeginFrame()
{
    // Ended fingers stay in the map through the frame of their release, so that polling and
    // handlers still see them.
    std::erase_if(fingers, [](const auto& entry) { return entry.second.touch.phase == TouchPhase::Ended; });
    for (auto& [pointer, finger] : fingers)
        finger.touch = {pointer, TouchPhase::Still, finger.touch.position};
    if (dot && !fingers.contains(secondFinger))
        dot->DestroyNow();
    polled.touches.clear();
    polled.everyTouch.clear();
    polled.pressedKeys = polled.releasedKeys = {};
}

void InputModule::Apply(const InputEvent& event)
{
    using Kind = InputEvent::Kind;
    const Vec2 position = Rect{{}, Screen::size}.Nearest(event.position);
    switch (event.kind) {
    case Kind::Press:
        return Press(event.pointer, position);
    case Kind::Move:
        return Move(event.pointer, position);
    case Kind::Release:
        return Release(event.pointer, position);
    case Kind::ToggleSecondFinger:
        if (fingers.contains(secondFinger))
            return Release(secondFinger, fingers[secondFinger].touch.position);
        dot = ShowFingerDot(position);
        return Press(secondFinger, position);
    case Kind::Wheel:
        // Goes by where the mouse was last, not by the event's position.
        return Deliver(NearestHandler<WheelHandler>(FrontNodeAt(mouse, scope), scope), &WheelHandler::OnWheel,
                       event.wheel);
    case Kind::FocusLost:
        return ReleaseEverything();
    case Kind::KeyDown:
    case Kind::KeyUp:
    case Kind::Text:
    case Kind::Composition:
        return ApplyKey(event);
    }
}

void InputModule::Press(int pointer, Vec2 position)
{
    Move(pointer, position);
    // A finger that is already down keeps its entry, so a repeated press only moves it.
    fingers.try_emplace(pointer, Finger{{pointer, TouchPhase::Began, position}});
}

void InputModule::Move(int pointer, Vec2 position)
{
    if (pointer == 0)
        mouse = position;
    const auto found = fingers.find(pointer);
    if (found == fingers.end() || found->second.touch.position == position)
        return;
    Touch& touch = found->second.touch;
    // Moves within a frame add up: from x = 10 to 14 and then to 20, delta.x is 4 + 6 = 10.
    touch.delta += position - std::exchange(touch.position, position);
    if (touch.phase == TouchPhase::Still)
        touch.phase = TouchPhase::Moved;
}

void InputModule::Release(int pointer, Vec2 position)
{
    Move(pointer, position);
    if (const auto found = fingers.find(pointer); found != fingers.end())
        found->second.touch.phase = TouchPhase::Ended;
}

void InputModule::ApplyKey(const InputEvent& event)
{
    const size_t key = static_cast<size_t>(event.key);
    if (event.kind == InputEvent::Kind::KeyUp) {
        // Counts as a release only if polling held the key, so a key whose press went to a text
        // field reports none.
        polled.releasedKeys[key] = polled.heldKeys[key];
        polled.heldKeys[key] = false;
    } else if (const auto typist = focus.As<TypingHandler>()) {
        Guarded(*focus, [&] { typist->OnTyping(event); });
    } else if (event.kind == InputEvent::Kind::KeyDown && !IsConfined() && !polled.heldKeys[key]) {
        polled.heldKeys[key] = polled.pressedKeys[key] = true;
    }
}

void InputModule::ReleaseEverything()
{
    for (auto& [pointer, finger] : fingers) {
        finger.touch.phase = TouchPhase::Ended;
        finger.isCancelled = true;
    }
    polled.releasedKeys = std::exchange(polled.heldKeys, {});
}

void InputModule::Publish()
{
    polled.position = mouse;
    for (auto& [pointer, finger] : fingers) {
        // Decided once, before the press is delivered, and then unchanged until the finger is
        // gone.
        if (finger.touch.phase == TouchPhase::Began)
            finger.isKept = IsKept(finger.touch.position);
        if (!finger.isKept)
            polled.touches.push_back(finger.touch);
        polled.everyTouch.push_back(finger.touch);
    }
}

bool InputModule::IsKept(Vec2 position)
{
    std::erase_if(keepers, [](const Ref<Node>& node) { return !node; });
    if (keepers.empty())
        return false;
    const Ref<Node> front = FrontNodeAt(position, scope);
    Ref<Node> taker = NearestHandler<PressHandler, ClickHandler>(front, scope);
    // A drag handler counts only where nothing takes the press or click.
    if (!taker)
        taker = NearestHandler<DragHandler>(front, scope);
    return taker && std::ranges::any_of(keepers, [&](const Ref<Node>& keeper) { return taker->IsWithin(keeper); });
}

void InputModule::DeliverToCanvas(Finger& finger)
{
    const Touch& touch = finger.touch;
    if (touch.phase == TouchPhase::Began) {
        if (focus) {
            const Ref<Node> front = FrontNodeAt(touch.position, scope);
            if (!front || !front->IsWithin(focus->node))
                SetFocus({});
        }
        finger.canvas.emplace(touch.pointer, touch.position, scope).Press();
        return;
    }

    // Already filled, since a finger's first frame is always Began and returns above.
    CanvasPointer& canvas = *finger.canvas;
    // Once another finger drags the same target, this one gives up its own drag.
    for (const auto& [pointer, other] : fingers)
        if (&other != &finger && other.canvas && other.canvas->IsDragging() &&
            other.canvas->DragTarget() == canvas.DragTarget())
            canvas.GiveUpDrag();
    if (!finger.isCancelled)
        canvas.Hold(touch.position);
    if (touch.phase == TouchPhase::Ended)
        canvas.Release(!finger.isCancelled);
}

void InputModule::DeliverToCollider(Finger& finger)
{
    const Touch& touch = finger.touch;
    PointerEvent& event = finger.colliderEvent;
    event.position = touch.position;
    event.delta = touch.delta;
    if (touch.phase == TouchPhase::Began) {
        event.pressPosition = touch.position;
        // The node is remembered, so drags and the release go to it even after the mouse has left
        // it. A resting mouse button still causes a drag call in each frame.
        event.pressed = ColliderNodeAt(touch.position, scope);
        Deliver(event.pressed, &ColliderPointerHandler::OnColliderPress, event);
    } else if (touch.phase == TouchPhase::Ended) {
        Deliver(event.pressed, &ColliderPointerHandler::OnColliderRelease, event);
    } else {
        Deliver(event.pressed, &ColliderPointerHandler::OnColliderDrag, event);
    }
}

} // namespace engine

/*
 * Answers questions about input from the state that the current InputModule holds, and hands
 * requests on to it. Touches, keys and position come from its polled state, so Send, which only
 * queues an event, changes none of these answers by itself.
 */
#include "engine/input/Input.h"

#include "engine/input/InputModule.h"
#include "engine/input/Keyboard.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace engine::Input {
namespace {

const InputModule::Polled& Polled()
{
    return InputModule::Current().polled;
}

// Empty unless the first touch in the list is pointer 0. An empty phase equals neither Began nor
// Ended, so the questions below then answer false.
std::optional<TouchPhase> FirstFingerPhase()
{
    const std::vector<Touch>& touches = Touches();
    return touches.empty() || touches[0].pointer != 0 ? std::nullopt : std::optional(touches[0].phase);
}

} // namespace

Vec2 Position()
{
    return Polled().position;
}
Vec2 WorldPosition()
{
    return PointerEvent{.position = Position()}.WorldPosition();
}
bool IsHeld()
{
    // True from the frame of the press on, but no longer in that of the release.
    return FirstFingerPhase() && !WasReleased();
}
bool WasPressed()
{
    return FirstFingerPhase() == TouchPhase::Began;
}
bool WasReleased()
{
    return FirstFingerPhase() == TouchPhase::Ended;
}
const std::vector<Touch>& Touches()
{
    return Polled().touches;
}
const std::vector<Touch>& EveryTouch()
{
    return Polled().everyTouch;
}
bool IsHeld(Key key)
{
    return Polled().heldKeys[static_cast<size_t>(key)];
}
bool WasPressed(Key key)
{
    return Polled().pressedKeys[static_cast<size_t>(key)];
}
bool WasReleased(Key key)
{
    return Polled().releasedKeys[static_cast<size_t>(key)];
}
void Send(InputEvent event)
{
    InputModule::Current().queue.Push(std::move(event));
}
bool IsPending()
{
    return !InputModule::Current().queue.IsEmpty();
}
void ConfineTo(Ref<Node> node)
{
    auto& confinements = InputModule::Current().confinements;
    // A null node is ignored, and one already listed keeps its place.
    if (node && std::ranges::find(confinements, node) == confinements.end())
        confinements.push_back(node);
}
Ref<Node> Confinement()
{
    return InputModule::Current().WantedScope();
}
void KeepPressesIn(Ref<Node> node)
{
    auto& keepers = InputModule::Current().keepers;
    if (node && std::ranges::find(keepers, node) == keepers.end())
        keepers.push_back(node);
}
void EndConfinement(Ref<Node> node)
{
    // Takes the node from the confinements only; KeepPressesIn has its own list, which stays as it
    // is.
    std::erase(InputModule::Current().confinements, node);
}
void SetFocus(Ref<Component> component)
{
    InputModule::Current().SetFocus(component);
}
Ref<Component> Focus()
{
    return InputModule::Current().focus;
}

} // namespace engine::Input

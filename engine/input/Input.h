#pragma once

#include "engine/input/Handlers.h"
#include "engine/input/InputEvent.h"

#include <vector>

namespace engine {

enum class TouchPhase { Began, Moved, Still, Ended };

/// A finger on the screen, or one that left it in this frame.
struct Touch {
    int pointer = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;
    Vec2 delta;
};

/// What the player is doing in this frame. Positions are logical pixels from the bottom left, always on the screen.
namespace Input {

/// Of the mouse or the first finger.
Vec2 Position();
/// The same in the world, through the main camera, at z = 0.
Vec2 WorldPosition();
bool IsHeld();
bool WasPressed();
bool WasReleased();

/// In the order of their pointer numbers; the mouse is number 0 while its button is held.
const std::vector<Touch>& Touches();

bool IsHeld(Key key);
bool WasPressed(Key key);
bool WasReleased(Key key);

/// Queues an event for the next frames, exactly as the window does. A finger's press, its motion and its release
/// never share a frame, so a tap that is sent at once takes two.
void Send(InputEvent event);
/// Whether some of what was sent still waits for its frame.
bool IsPending();

/// For as long as the node lives and is active, and until EndConfinement, only its subtree gets events, and the
/// functions above report nothing. Fingers that are down are released first. Of several confinements, one that lies
/// within another wins over it, and otherwise the latest.
void ConfineTo(Ref<Node> node);
void EndConfinement(Ref<Node> node);
/// The subtree that hears input now: the winning confinement, or the scene's root.
Ref<Node> Confinement();

/// A press that a handler within the node takes is the node's own: from the press to the release the functions
/// above leave that finger out, as if it were not there. The overlay over a game keeps the taps on its buttons from
/// the game beneath.
void KeepPressesIn(Ref<Node> node);
/// Touches with the fingers so kept, for the overlay's own counting.
const std::vector<Touch>& EveryTouch();

} // namespace Input
} // namespace engine

#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Object.h"

// A component hears the pointer by deriving from some of these interfaces and overriding what it uses.
// A canvas event goes to the nearest node, from the picture under the pointer upwards, that has an enabled handler of
// its kind, and stays with that node until the finger lifts.

namespace engine {

class Node;

/// Where a finger is and was, in logical pixels.
struct PointerEvent {
    int pointer = 0;
    Vec2 position;
    /// The motion in this frame.
    Vec2 delta;
    Vec2 pressPosition;
    /// The node whose picture or collider took the press.
    Ref<Node> pressed;

    /// The position in the world, through the main camera, at z = 0.
    Vec2 WorldPosition() const;
};

/// The press and the release. When another node starts to drag, such as a scroll view above, the release comes early.
class PressHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
};

/// A press and a release on the same node. A nearer PressHandler keeps the click from it.
class ClickHandler {
public:
    virtual void OnPointerClick(const PointerEvent&) {}
};

/// A held finger that has moved a little. One finger at a time drags a node.
class DragHandler {
public:
    /// Its position is that of the press, so that what is dragged stays exactly under the finger.
    virtual void OnBeginDrag(const PointerEvent&) {}
    /// Only in frames in which the finger moved.
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
};

/// A held finger comes onto the node or its children, or leaves them or lifts. A mouse that only hovers is no finger.
class HoverHandler {
public:
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
};

/// The mouse wheel, in notches; y is positive away from the player.
class WheelHandler {
public:
    virtual void OnWheel(Vec2 /*notches*/) {}
};

/// The first finger on the 2D or 3D collider of the handler's own node. Pictures do not block it, nor does a pause.
class ColliderPointerHandler {
public:
    virtual void OnColliderPress(const PointerEvent&) {}
    /// In every later frame in which the finger is held, moving or not.
    virtual void OnColliderDrag(const PointerEvent&) {}
    /// Wherever the finger lifts.
    virtual void OnColliderRelease(const PointerEvent&) {}
};

} // namespace engine

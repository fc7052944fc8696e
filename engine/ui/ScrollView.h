#pragma once

#include "engine/input/Handlers.h"
#include "engine/scene/Callback.h"
#include "engine/scene/Node.h"

namespace engine {

/// Lets the player drag a large node about inside its parent, the viewport. It runs on unscaled time. While it is
/// disabled the player cannot scroll it, but the game still can.
class ScrollView : public Component, public DragHandler, public WheelHandler {
public:
    /// What happens when the content is pulled beyond its end.
    enum class Edges { Elastic, Clamped, Open };

    /// "Viewport/Content" unless set.
    Ref<Node> content;
    bool horizontal = true;
    bool vertical = true;
    Edges edges = Edges::Elastic;
    bool inertia = true;
    /// The share of its speed that a flung content still has after a second.
    float speedKept = 0.135f;
    /// Units for each notch of the mouse wheel.
    float wheelStep = 240;
    /// Units a second.
    Vec2 velocity;
    /// Raised with the scroll position in each frame in which the content has moved.
    Signal<Vec2> onScrolled;

    Ref<Node> Viewport() const { return content->Parent(); }
    bool IsDragged() const { return drag.has_value(); }

    /// From 0 with the content's left or bottom end in view, to 1 with its right or top end.
    Vec2 ScrollPosition() const;
    void SetScrollX(float position) { SetScroll(0, position); }
    void SetScrollY(float position) { SetScroll(1, position); }
    Tween ScrollXTo(float position, float seconds) { return ScrollTo(0, position, seconds); }
    Tween ScrollYTo(float position, float seconds) { return ScrollTo(1, position, seconds); }

    void Describe(Fields& fields) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(Vec2 notches) override;

protected:
    void OnAssemble() override;
    void OnLateUpdate() override;
    void OnDisable() override;

private:
    struct Drag {
        /// In the viewport.
        Vec2 pointer;
        /// How far the elastic edge holds the content back from the finger.
        Vec2 heldBack;
        Vec2 movedThisFrame;
    };

    bool Scrolls(int axis) const { return axis == 0 ? horizontal : vertical; }
    /// The content's anchored positions at scroll position 1 (min) and 0 (max).
    Rect Range() const;
    void SetScroll(int axis, float position);
    Tween ScrollTo(int axis, float position, float seconds);
    void Coast();

    std::optional<Drag> drag;
    /// What the wheel has asked for and the content has not travelled yet.
    Vec2 wheelTravel;
    Vec2 reportedPosition;
};

} // namespace engine

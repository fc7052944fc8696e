#pragma once

#include "toolkit/drag/DragComponent.h"

namespace game {

/// A letter is ready to send but for its stamp. The stamp, picked up, lifts and turns straight; let go on its place
/// in the envelope's corner, it settles there and the level is won, and let go anywhere else it lies as it fell.
/// The page takes every press and drag, and moves the stamp only when the press began on it.
class UIMailPage : public DragCheckComponent, public PressHandler {
public:
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

protected:
    void OnCreate() override;

private:
    Ref<Node> rect_stamp;
    /// Under the stamp, shown while it is held.
    Ref<Node> shadow;
    Ref<Node> stampNode;
    /// The stamp's tilt as it lay at first.
    Quat rotate;
    /// The stamp has been let go on its place.
    bool willWin = false;
    /// The current press began on the stamp.
    bool allowdrag = false;
};

} // namespace game

#pragma once

#include <vector>

#include "toolkit/drag/DragComponent.h"

namespace game {

/// A bearded face and a razor. Each stroke of the razor's head over the beard takes off at most one tuft, and the
/// level is won when the last tuft has dropped away.
class UIShavePage : public UILevel {
public:
    /// Shaves the first tuft inside the razor's head that passes a draw, if any.
    void CheckBeard(Ref<Node> rt);
    void CheckWin();

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    Routine Drop(Ref<Node> piece);

    Ref<Node> beardNode;
    /// The tufts still on the face, in the order they were drawn.
    std::vector<Ref<Node>> beards;
};

/// The razor. Its head, the page's "Trigger", rides above the grip.
class ShaveController : public DragComponent {
public:
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    Ref<UIShavePage> page;
    Ref<Node> triggerRt;
    /// A drag that began while the level ran, so that one begun while paused shaves nothing.
    bool isDown = false;
};

} // namespace game

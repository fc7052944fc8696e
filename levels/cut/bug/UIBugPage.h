#pragma once

#include "engine/skeleton/Skeleton.h"
#include "toolkit/drag/DragMaskComponent.h"

namespace game {

/// A strip of garden ground with a worm's hole somewhere in it. The ground is scrolled to find the worm, which is then
/// pulled out, longer and longer, until it shoots away.
class UIBugPage : public UILevel {};

/// The ground: two pictures that take turns across the strip, and the hole with the worm above it.
class DragMask_BugController : public DragMaskComponent {
public:
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

protected:
    void OnCreate() override;

private:
    Ref<Node> bugRect;
    Ref<Node> bg1, bg2;
};

/// The worm: grabbed, it wriggles and stretches from its hole to the finger; long enough, it is out.
class BugController : public Controller, public DragHandler {
public:
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

protected:
    void OnCreate() override;

private:
    Ref<UIBugPage> page;
    float sfactor = 1;
    Ref<Node> bugRect;
    Ref<Node> bodyRect;
    Ref<Node> holeRect;
    Ref<Skeleton> sg_bug;
    Ref<DragMaskComponent> com;
    bool willWin = false;
    /// The body's length at the last creak.
    float lastHeight = 0;
};

} // namespace game

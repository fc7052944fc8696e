#pragma once

#include "engine/physics2d/Contact2D.h"
#include "engine/skeleton/Skeleton.h"
#include "toolkit/drag/DragComponent.h"
#include "toolkit/erase/EraseTransparentMask.h"

namespace game {

/// A creased shirt on an ironing board, and an iron to press it smooth.
class UIIronPage : public UILevel {};

/// The iron. It is lifted while carried and set down while it irons, with steam; where the finger leads it the
/// creases go.
class IronController : public DragComponent, public ContactHandler2D {
public:
    float dragScale = 1.2f;
    float dragScaleAnimTime = 0.2f;

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnTriggerEnd(const Contact2D& contact) override;
    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void OnErase(float ratio);
    void OnEndErase();
    /// Lets the steam die away, with a last puff.
    void StopSteam(float scale);

    Ref<UIIronPage> page;
    Ref<EraseTransparentMask> eraseMask;
    Ref<Skeleton> spine_effect;
    Ref<Node> spine_star;
    float lastRatio = 0;
    /// The steam is on.
    bool IsPlaying = false;
};

} // namespace game

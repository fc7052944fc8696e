#pragma once

#include "engine/skeleton/Skeleton.h"
#include "toolkit/rotators/RotateComponent.h"

namespace game {

/// A baby cries in a rocking cradle in a nursery at night. Sideways drags rock the cradle, never more than ten degrees
/// either way; five seconds of rocking in all put the baby to sleep.
class UICradlePage : public RotateComponent {
public:
    void OnDrag(const PointerEvent& event) override;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnExit() override;

private:
    Ref<Skeleton> spine_head;
    /// Seconds of frames in which the cradle moved; never reset.
    float rotatetime = 0;
    Vec3 lastRotate;
    bool willWin = false;
};

} // namespace game

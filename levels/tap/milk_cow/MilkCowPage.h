#pragma once

#include "engine/effects/ParticleEmitter.h"
#include "engine/input/Handlers.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/ui/Image.h"
#include "framework/Framework.h"

namespace game {

/// A cow in a barn and a bottle under her udder: pull a teat far down and it squirts milk; the level is won when the
/// bottle is full. The two short outer teats only give a little and never squirt.
class MilkCowPage : public UILevel {
public:
    Ref<Image> bottleFill;
    float milkRatio = 0;

    /// One frame's milk from one teat.
    void GetMilk();

private:
    void OnCreate() override;
    void OnStart() override;
    Routine Moo();

    Ref<Skeleton> cow;
};

/// On each teat, whose parent is the point it hangs from.
class MilkCowController : public Controller, public ColliderPointerHandler {
public:
    bool isOther = false;
    Ref<MilkCowPage> page;
    Ref<ParticleEmitter> ps;
    Vec3 originPos;
    Vec3 originDown;
    Vec2 posDelta;
    Vec2 lastPos;
    float angle = 0;
    bool isPlaySFX = false;
    float sfxTimer = 0;
    float oneceMaxTime = 0;
    float timer = 0;
    bool isClear = false;
    bool isOutMilk = false;
    bool canUpMilk = false;
    RoutineHandle delayCo;

    /// Starts, keeps or ends a squirt from how far the teat is pulled: -1 at rest, 1 at the full pull.
    void OutMilk(float ratio);
    Routine DelayCoroutine(float delay, bool enabled);

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnColliderPress(const PointerEvent& event) override;
    void OnColliderDrag(const PointerEvent& event) override;
    void OnColliderRelease(const PointerEvent& event) override;
};

} // namespace game

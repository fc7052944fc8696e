#pragma once

#include "engine/input/Handlers.h"
#include "engine/scene/Routine.h"
#include "framework/Framework.h"

namespace engine {
class Skeleton;
}

namespace game {

/// A pig of the pen: tapped with its way free, it trots forward until another pig blocks it or it leaves the pen.
class PigKlotskiPage;

class PigKlotskiController : public Controller, public ClickHandler {
public:
    float moveSpeed = 18;
    bool hasPigFront = false;
    bool isMoving = false;

    void Describe(Fields& fields) override;
    void OnPointerClick(const PointerEvent& event) override;
    /// Its own local left, in the world.
    Vec2 Forward() const;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    Routine Breathe();
    Routine Walk();
    Routine Shake();
    /// The hit: a jolt, then back to breathing.
    Routine Bounce();

    Ref<Skeleton> skeleton;
    Ref<PigKlotskiPage> page;
    Vec3 pagePosition;
    RoutineHandle shaking;
    RoutineHandle bouncing;
};

/// Pigs jammed in a pen, each facing one way; the pen is cleared when every pig has trotted off.
class PigKlotskiPage : public UILevel {
public:
    /// One pig trots at a time: two crossing at once would look only along their own ways, run into each other's
    /// sides and stand jammed for ever.
    bool IsSomePigWalking() const;

private:
    void OnUpdate() override;
};

} // namespace game

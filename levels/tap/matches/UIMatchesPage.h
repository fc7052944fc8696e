#pragma once

#include "engine/physics2d/Contact2D.h"
#include "toolkit/drag/DragComponent.h"

namespace engine {
class Skeleton;
}

namespace game {

/// A birthday cake with unlit candles, a matchbox and one match. A match struck fast along the box catches; held on a
/// candle's wick for half a second it lights that candle. The level is won when every candle burns.
class UIMatchesPage : public UILevel {
public:
    /// Its children are the candles.
    Ref<Node> cake;

    /// Wins once every candle has a flame.
    void CheckWin();

private:
    void OnCreate() override;
};

/// The match: dragged by the finger, it sparks on every stroke out of the box and lights on a long, fast one.
class MatchesController : public DragComponent, public ContactHandler2D {
public:
    Ref<UIMatchesPage> page;
    /// The flame, shown once lit.
    Ref<Skeleton> fire;
    /// The spark of a strike.
    Ref<Skeleton> effect;
    Vec3 startTransPos;
    Vec3 lastTransPos;
    /// Canvas units a second, in the box.
    float currentSpeed = 0;
    bool isTrigger = false;
    bool isOk = false;
    /// Seconds held on an unlit candle.
    float time = 0;
    bool isPlaying = false;

    void Describe(Fields& fields) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnTriggerBegin(const Contact2D& contact) override;
    void OnTriggerStay(const Contact2D& contact) override;
    void OnTriggerEnd(const Contact2D& contact) override;

protected:
    void OnCreate() override;
    void OnPhysicsStep() override;

private:
    void PlayEffectAnimation();
    void PlayFireAnimation(Ref<Skeleton> flame);
    void LightCandle(Ref<Node> candle);
};

} // namespace game

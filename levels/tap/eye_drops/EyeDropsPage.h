#pragma once

#include "engine/input/Handlers.h"
#include "engine/physics2d/Contact2D.h"
#include "framework/Framework.h"

namespace game {

/// A frog with a sore eye sits on a lily pad, and a hand sweeps a dropper over it: a tap anywhere lets one drop fall.
/// A drop on the frog or the pond splashes and the hand sweeps on; a drop in the sore eye soothes it and wins.
class EyeDropsPage : public UILevel, public PressHandler {
public:
    Ref<Node> handRt;
    Ref<Node> dropRt;
    float maxX = 0;
    float minX = 0;
    Ref<Node> star01, star02, star03;
    Ref<Node> dropPar;
    bool isDroping = false;
    bool isOk = false;

    void HandAnim();
    void Drops();
    void EndDrops();
    void WaterFlash(Vec2 targetPos);
    void DropTrue();
    void StarAnim(Ref<Node> star, float startDelay);

    /// On the falling drop: it lands on the frog or the pond, or in the eye.
    class DropMono : public Component, public ContactHandler2D {
    public:
        Ref<EyeDropsPage> page;

    private:
        void OnCreate() override;
        void OnUpdate() override;
        void OnTriggerBegin(const Contact2D& other) override;
        /// Stops the drop where it is and fades it out; nothing more lands from this fall.
        Tween Land(bool freezes);
    };

    /// On a splash drop: it points its tail along its flight.
    class DropParMono : public Component {
    public:
        Ref<Body2D> rb;

    private:
        void OnCreate() override;
        void OnUpdate() override;
    };

private:
    void OnCreate() override;
    void OnStart() override;
    void OnPointerDown(const PointerEvent& event) override;
    Routine DropParCoroutine(Vec2 targetPos);
};

} // namespace game

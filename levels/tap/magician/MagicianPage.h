#pragma once

#include "engine/effects/ParticleEmitter.h"
#include "engine/input/Handlers.h"
#include "engine/physics2d/Body2D.h"
#include "engine/skeleton/Skeleton.h"
#include "framework/Framework.h"

namespace game {

/// A magician's top hat on a stage: wave the wand over it until a rabbit's ears rise out of it, then pull the rabbit
/// out by its ears.
class MagicianPage : public GameLevel {
    void OnCreate() override;
    void OnStart() override;
};

/// The wand, which carries the trick: waving it long enough lifts the ears in two rises, and then the rabbit comes.
class WandController : public Controller, public ColliderPointerHandler {
public:
    Ref<Node> ears;
    Ref<Node> rabbit;

    void Describe(Fields& fields) override;

private:
    /// The rabbit, once it is out: it is pulled straight up until it is clear of the hat.
    class RabbitMono : public Controller, public ColliderPointerHandler {
        void OnCreate() override;
        void OnColliderPress(const PointerEvent& event) override;
        void OnColliderDrag(const PointerEvent& event) override;
        bool IsStopped() const;

        Ref<MagicianPage> page;
        float originalY = 0;
        Ref<Skeleton> sa;
        Vec3 posDelta;
    };

    void OnCreate() override;
    void OnColliderPress(const PointerEvent& event) override;
    void OnColliderDrag(const PointerEvent& event) override;
    void OnColliderRelease(const PointerEvent& event) override;
    void FirstRise();
    void SecondRise();
    void BringRabbit();
    void PlayEarAnim(Ref<Node> trans, float dir, std::function<void()> onComplete = {});

    Ref<Body2D> rb;
    Ref<ParticleEmitter> ps;
    Ref<Node> leftEar;
    Ref<Node> rightEar;
    Vec3 originalPosition;
    Vec2 posDelta;
    Vec2 lastPos;
    float timer = 0;
    bool stage1 = false;
    bool stage2 = false;
    bool isShow = false;
};

} // namespace game

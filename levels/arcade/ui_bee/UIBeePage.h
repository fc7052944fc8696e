#pragma once

#include "engine/input/Handlers.h"
#include "engine/physics2d/Contact2D.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "toolkit/drag/DragComponent.h"

namespace game {

/// A toy rocket over the clouds against a swarm of bees: slide it sideways and hold it to fire. A bee's sting that
/// hits the rocket blows it up and counts a failure; it flies in again and the bees stay as they are. The last bee
/// shot wins.
class UIBeePage : public UILevel {
public:
    /// Shows the next explosion of the pool at a world position.
    void PlayEnemyBoom(Vec3 position);
    /// Wins once no bee is left.
    void CheckWin();

    Ref<Node> beeNode;
    Ref<Node> enemyBullet;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnPhysicsStep() override;
    Routine Fire();

    Ref<RawImage> background;
    Ref<Node> enemyBooms;
    int enemyBoomIndex = 0;
};

/// The rocket: dragged sideways only, it fires while it is pressed.
class RocketController : public DragComponent, public PressHandler {
public:
    /// A sting has hit it.
    void Death();
    /// It flies in again from below.
    void Restart();
    void Trail();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void Shoot();

    Ref<UIBeePage> page;
    Ref<Node> bullet;
    Ref<Image> trail;
    Ref<Skeleton> spine_boom;
    float originY = 0;
    float time = 0;
    bool isDown = false;
    bool isDeath = false;
};

/// A bee of the swarm: it sways from side to side and stings when the page tells it.
class BeeEnemyController : public Controller {
public:
    void Describe(Fields& fields) override;
    void Shoot();

    bool isLeft = false;

private:
    void OnCreate() override;
    void OnPhysicsStep() override;

    Ref<UIBeePage> page;
    float moveTimer = 0;
};

/// A bee's sting, falling straight down.
class BeeBulletMono : public Controller, public ContactHandler2D {
private:
    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnTriggerBegin(const Contact2D& contact) override;

    float speed = 0;
};

/// A shot of the rocket, flying straight up.
class Bee_bulletController : public Controller, public ContactHandler2D {
private:
    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnTriggerBegin(const Contact2D& contact) override;

    Ref<UIBeePage> page;
};

} // namespace game

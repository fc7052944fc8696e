#pragma once

#include "engine/physics2d/Contact2D.h"
#include "engine/skeleton/Skeleton.h"
#include "framework/Framework.h"

namespace game {

class CockroachController;

/// Cockroaches scurry over a kitchen floor; every press brings a fly swatter down there. Swat them all.
class CockroachPage : public GameLevel {
public:
    /// Somewhere in the walking area.
    Vec2 RandomPoint() const;

    Vec2 rangeA;
    Vec2 rangeB;
    std::vector<Ref<CockroachController>> cockroaches;

private:
    void OnCreate() override;
    void OnUpdate() override;

    Ref<Node> paizi;
};

/// One cockroach: it walks to a point of the floor, rests, and picks the next; after each swat it dashes for a while.
class CockroachController : public Controller {
public:
    void SpeedUp();

    bool isDeath = false;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    Routine Walk();
    Routine SpeedRoutine();
    Routine WhilePaused();
    void Step(float& turn);

    Ref<CockroachPage> page;
    Ref<Skeleton> sa;
    Vec2 desPoint;
    float moveSpeed = 0.08f;
    float timer = 0;
    bool tryCalm = false;
    bool deathPro = false;
};

/// One slap of the swatter: it comes down, flattens with a flash, and is gone; what it covered is struck.
class PaiziController : public Controller, public ContactHandler2D {
    void OnCreate() override;
    void OnStart() override;
    void OnTriggerBegin(const Contact2D& contact) override;
    Routine Swat();

    Ref<CockroachPage> page;
};

} // namespace game

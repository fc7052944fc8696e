#pragma once

#include "engine/input/Handlers.h"
#include "engine/physics2d/Contact2D.h"
#include "framework/Framework.h"

namespace game {

/// A mouse on a checked cloth laid with nine by seventeen peas. Each swipe turns it towards the swipe's main direction
/// and lines it up with the nearest lane; it then runs on until the edge of the cloth holds it. It eats every pea it
/// touches, and the last pea wins.
class UIPacmanPage : public UILevel, public PressHandler {
public:
    Ref<Node> beansNode;
    Ref<Node> firstBeans;
    Ref<Node> man;
    float width = 9;
    float height = 17;
    /// World units a physics step.
    float speed = 0.1f;
    Ref<Node> firstPoint, lastPoint;
    bool start = false;
    Vec2 direction;
    Vec2 beginPos;

    void Describe(Fields& fields) override;
    void InitBeans();
    void CheckWin();

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnPhysicsStep() override;

private:
    /// The world position of the bean of this lane nearest to the eater.
    Vec3 NearestOf(const std::vector<Ref<Node>>& lane) const;
    std::vector<Ref<Node>> column5, row5;
};

/// The eater: it eats the beans of the board that it runs over.
class PacmanController : public Controller, public ContactHandler2D {
public:
    Ref<UIPacmanPage> page;

    void OnTriggerBegin(const Contact2D& contact) override;

private:
    void OnCreate() override;
};

} // namespace game

/*
 * Gives 2D physics tests a scene and short ways to fill it with boxes, triggers, a floor and
 * bodies. The helpers hand back the component they made, so that calls nest: a collider goes
 * straight into the call that puts a body on its node. Points are compared by their distance.
 */
#pragma once

#include "engine/physics2d/Joints2D.h"
#include "engine/physics2d/Physics2D.h"
#include "tests/support/ContactLog.h"
#include "tests/support/SceneTest.h"

namespace engine {

using ContactLog2D = ContactLog<Contact2D>;

class Physics2DTest : public SceneTest {
protected:
    Ref<Collider2D> AddBox(std::string name, Vec2 position, Vec2 size = {1, 1}, Ref<Node> parent = {})
    {
        const Ref<Node> node = (parent ? parent : root)->AddChild(std::move(name));
        node->SetPosition(position);
        const Ref<Collider2D> collider = node->Add<Collider2D>();
        collider->box = size;
        return collider;
    }

    Ref<Collider2D> AddTrigger(std::string name, Vec2 position, Vec2 size = {1, 1})
    {
        const Ref<Collider2D> trigger = AddBox(std::move(name), position, size);
        trigger->isTrigger = true;
        return trigger;
    }

    /// Its top is at y = 0.
    Ref<Collider2D> AddFloor() { return AddBox("floor", {0, -0.5f}, {40, 1}); }

    static Ref<Body2D> AddBody(Ref<Collider2D> collider, BodyType type = BodyType::Dynamic, float gravityScale = 1)
    {
        const Ref<Body2D> body = collider->node->Add<Body2D>();
        body->type = type;
        body->gravityScale = gravityScale;
        return body;
    }

    // With a gravity scale of 0 the body stays dynamic, so it can be pushed but does not fall.
    static Ref<Body2D> AddWeightless(Ref<Collider2D> collider) { return AddBody(collider, BodyType::Dynamic, 0); }
};

MATCHER_P2(IsNear, expected, tolerance, "")
{
    *result_listener << "is at " << arg.x << ", " << arg.y;
    return Distance(arg, expected) <= tolerance;
}

} // namespace engine

#pragma once

#include <stack>

#include "engine/input/Handlers.h"
#include "engine/physics2d/Contact2D.h"
#include "framework/Framework.h"

namespace engine {
class Body2D;
class Collider2D;
} // namespace engine

namespace game {

/// A celadon vase is rebuilt on its stand from sixteen shards. Three lie on the floor; every third shard put back
/// brings three more down from above.
class PorcelainPage : public UILevel {
public:
    int count = 0;

    /// Lets the next hidden shard fall in, while there is one.
    void PopPiece();

private:
    void OnCreate() override;
    void OnUpdate() override;

    Ref<Node> pieces;
    std::stack<Ref<Node>> pieceStack;
};

/// One shard. It goes into its outline once the shards that it rests on are in theirs, even while it is still held.
class PorcelainPieceController : public Controller, public ColliderPointerHandler, public ContactHandler2D {
public:
    /// The shards that must be in place before this one.
    std::vector<Ref<PorcelainPieceController>> pieces;
    bool isOk = false;

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnColliderPress(const PointerEvent& event) override;
    void OnColliderDrag(const PointerEvent& event) override;
    void OnColliderRelease(const PointerEvent& event) override;
    void OnTriggerStay(const Contact2D& other) override;
    void OnCollisionBegin(const Contact2D& other) override;

    Ref<Body2D> rb;
    Ref<UIDepth> uIDepth;
    int originalOrder = 0;
    Ref<PorcelainPage> page;
    Ref<Collider2D> coll;
    Vec2 posDelta;
};

} // namespace game

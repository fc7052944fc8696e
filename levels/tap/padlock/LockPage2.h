#pragma once

#include "engine/input/Handlers.h"
#include "engine/physics2d/Contact2D.h"
#include "framework/Framework.h"

namespace game {

/// A padlock on a shed door and keys on the bench below: every key pushed into the keyhole is refused with a rattle
/// until the third different one, which opens the lock.
class LockPage2 : public GameLevel {
public:
    std::vector<Ref<Node>> keys;
    Ref<Node> theLock;
    Ref<Node> head;
    /// The refusal's rattle is under way, and no key can be taken meanwhile.
    bool animTime = false;
    /// A key is in the keyhole.
    bool lockIsUsed = false;

    /// A key has been pushed home. Its number makes no difference.
    void CheckWin(int keyNum);

private:
    void OnCreate() override;
};

/// One key: held, it stands face on; let go, it lies on its side. Near the keyhole it slides in along the keyhole's
/// line, until it meets the stop at the end.
class KeyLockController2 : public Controller, public ColliderPointerHandler, public ContactHandler2D {
public:
    bool isEnter = false;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnColliderPress(const PointerEvent& event) override;
    void OnColliderDrag(const PointerEvent& event) override;
    void OnColliderRelease(const PointerEvent& event) override;
    void OnTriggerBegin(const Contact2D& contact) override;
    void OnTriggerEnd(const Contact2D& contact) override;
    void OnCollisionBegin(const Contact2D& contact) override;
    bool IsHeldBack() const;
    void StandUp(bool upright);
    /// The mouth of the keyhole in the world, where the lock's trigger lies.
    static Vec2 Keyhole(const Contact2D& contact);
    float LeftEnd() const;
    void SetDepth(const std::string& layer, float z, int order);

    Ref<Collider2D> coll;
    Ref<LockPage2> page;
    Ref<Body2D> rb;
    Ref<Node> side;
    Ref<Node> shadow;
    Vec2 posDelta;
    bool isDrag = false;
    bool lockY = false;
    float lockYPos = 0;
};

} // namespace game

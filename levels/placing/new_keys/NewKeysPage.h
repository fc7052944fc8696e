#pragma once

#include <array>
#include <vector>

#include "engine/input/Handlers.h"
#include "engine/physics2d/Body2D.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Contact2D.h"
#include "framework/Framework.h"

namespace game {

class NewKeyController;

/// A key rack in a hallway, five hooks "Board/L_1" to "Board/L_5" under coloured dots, and five keys on rings lying on
/// the sideboard. Each key swings from its ring; hung by the ring on a hook it settles there. The keys hang in the
/// order yellow, brown, white, blue and long yellow from one end of the rack to the other, and once each has hung
/// still for a moment the level is won.
class NewKeysPage : public UILevel {
public:
    Ref<Node> l1, l2, l3, l4, l5;
    Ref<NewKeyController> yellowRing, brownRing, longYellowRing, whiteRing, blueRing;

    /// Each frame: every key on a hook, in one of the two orders.
    void CheckWin();

protected:
    void OnCreate() override;
    void OnUpdate() override { CheckWin(); }

private:
    /// Whether the first key on each hook, from L_1 to L_5, is the one named.
    bool HangsInOrder(const std::array<const char*, 5>& names) const;
};

/// A key on its ring, taken by the ring or by the key. The ring catches on a hook; the key swings from the ring.
class NewKeyController : public Controller, public ColliderPointerHandler, public ContactHandler2D {
public:
    Ref<NewKeysPage> page;
    /// The ring that catches on a hook, on while the key is not held.
    Ref<Collider2D> subColl;
    Ref<Body2D> rb;
    /// The key has touched a hook without a break for more than 1.5 s.
    bool isOn = false;
    /// From the pointer to the ring, in the world.
    Vec2 posDelta;
    /// Seconds of unbroken contact with hooks.
    float stayTimer = 0;

    void OnColliderPress(const PointerEvent& event) override;
    void OnColliderDrag(const PointerEvent& event) override;
    void OnColliderRelease(const PointerEvent& event) override;
    void OnCollisionBegin(const Contact2D& contact) override;
    void OnCollisionEnd(const Contact2D& contact) override;

protected:
    void OnCreate() override;
    void OnPhysicsStep() override;

private:
    /// The hooks the ring touches now, each with its number of touching colliders, in the order they were met.
    std::vector<std::pair<Ref<Node>, int>> touching;
    bool held = false;
};

/// On the key that hangs from a ring: a press on the key takes the ring.
class NewKeyGrip : public Component, public ColliderPointerHandler {
public:
    void OnColliderPress(const PointerEvent& event) override;
    void OnColliderDrag(const PointerEvent& event) override;
    void OnColliderRelease(const PointerEvent& event) override;

private:
    Ref<NewKeyController> Ring() const;
};

} // namespace game

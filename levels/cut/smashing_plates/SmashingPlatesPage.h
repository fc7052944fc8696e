#pragma once

#include "engine/input/Handlers.h"
#include "engine/physics2d/Contact2D.h"
#include "framework/Framework.h"

namespace game {

/// Four shelves of plates, bulbs and glasses, each of a few pieces. Every tap throws a stone from the bottom edge at
/// the tapped point; a stone that lands on a piece knocks it off, and the third hit on one thing smashes all that is
/// left of it. The loose shards clink off the walls and settle on the floor. More than fifteen things emptied win.
class SmashingPlatesPage : public UILevel, public PressHandler {
public:
    void OnPointerDown(const PointerEvent& event) override;

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    Ref<Node> stoneObj;
};

/// A thrown stone. Once armed it breaks the first fixed piece that it overlaps.
class SmashingPlatesStoneController : public Controller, public ContactHandler2D {
public:
    /// A piece knocked loose: it clinks once on each wall and on the floor, and lies still once it rests on the floor.
    class ItemMono : public Controller, public ContactHandler2D {
    public:
        Ref<Body2D> rb;
        bool isOk = false;
        bool isLeft = true, isRight = true, isDown = true;

        /// Leaves it where it lies, as a still picture.
        void SetStatic();

        void OnCollisionBegin(const Contact2D& contact) override;
        void OnCollisionStay(const Contact2D& contact) override;

    protected:
        void OnCreate() override;

    private:
        void SettleIfResting(const Contact2D& contact);
        void Clink();
    };

    bool isChecking = false;

    void Check() { isChecking = true; }

    void OnTriggerBegin(const Contact2D& contact) override { Hit(contact); }
    void OnTriggerStay(const Contact2D& contact) override { Hit(contact); }

private:
    void Hit(const Contact2D& contact);
    void BreakOff(Ref<Node> piece);
};

} // namespace game

#pragma once

#include "engine/input/Handlers.h"
#include "engine/physics2d/Contact2D.h"
#include "framework/Framework.h"
#include "toolkit/puzzle/SlotInReach.h"

namespace game {

/// The page of pieces that go to places of their names: won when every piece among its children is in place.
class NamedPlacePage : public UILevel {
public:
    void CheckWin();
};

/// A piece with a body, carried by its collider onto the places of `targetList`. A place has the name of the piece
/// that belongs there; the piece that sits on it appends "_" and its own name, which closes the place to the others.
/// A drop on a wrong place takes the place too, and the piece is in place only on its own.
class NamedPlacePiece : public Controller, public ColliderPointerHandler, public ContactHandler2D {
public:
    bool isOk = false;
    /// Largest distance between the piece and a place, in world units, at which the place counts as reached.
    float triggerDistance = 0.5f;
    std::vector<Ref<Node>> targetList;

    void Describe(Fields& fields) override;

    void OnColliderPress(const PointerEvent& event) final;
    void OnColliderDrag(const PointerEvent& event) final;
    void OnColliderRelease(const PointerEvent& event) final;

protected:
    /// How one kind of piece behaves; it differs only in these.
    struct Manner {
        /// A piece in place may be lifted again.
        bool canLiftPlaced;
        /// A piece that has found its own place loses its collider; otherwise the collider becomes a trigger.
        bool dropsColliderWhenPlaced;
        /// The speed, in world units a second, at which a knock is heard at full volume.
        float knockSpeed;
        const char* dropClip;
    };
    explicit NamedPlacePiece(Manner manner) : manner(manner) {}

    void OnCreate() override;

    /// The piece has just been lifted: its sorting order, and its pick-up sound.
    virtual void OnLift() = 0;
    /// The piece has just been let go on a place: its sorting order.
    virtual void OnSeat() = 0;
    /// Whether the piece may look for a place now.
    virtual bool IsReady() const { return true; }
    /// Whether the piece on that node is in its own place.
    static bool IsPlaced(Ref<Node> piece);

    Ref<Body2D> rb;
    Ref<Collider2D> coll;
    Ref<UIDepth> uIDepth;

private:
    bool IsLocked() const;
    void OnTriggerStay(const Contact2D& other) override;
    void OnTriggerEnd(const Contact2D& other) override;
    bool Takes(const Ref<Node>& place) const;
    void OnCollisionBegin(const Contact2D& other) override;
    void FreeClaim();

    Manner manner;
    Vec2 posDelta;
    /// The place under the piece. Only that place, out of reach or out of contact, gives it up: another place beside
    /// it does not.
    SlotInReach reached;
    /// The place that this piece has closed, which it opens again whenever it is lifted.
    Ref<Node> claimedPlace;
};

} // namespace game

#pragma once

#include "engine/input/Handlers.h"
#include "engine/physics2d/Contact2D.h"
#include "toolkit/peel/FoldPeel.h"

namespace game {

/// A peel sticker that belongs on a marked spot, a trigger area of the level. Once free it follows the finger anywhere
/// and stays where it is dropped; it counts as placed while it rests with its middle near a spot that fits it. A spot
/// holds one sticker: another that comes to it does not count there.
class SpotSticker : public FoldPeelSticker, public ColliderPointerHandler, public ContactHandler2D {
public:
    /// Placed on a spot.
    bool isOk = false;
    /// The sticker is placed when its middle is nearer its spot's than this, in world units.
    float checkDistance = 0;
    /// Held by a finger.
    bool isDown = false;

    /// The spot it is placed on, while it is.
    Ref<Node> Spot() const { return isOk ? spot : Ref<Node>(); }

    void OnColliderPress(const PointerEvent& event) override;
    void OnColliderDrag(const PointerEvent& event) override;
    void OnColliderRelease(const PointerEvent& event) override;
    void OnTriggerBegin(const Contact2D& contact) override { OnTriggerStay(contact); }
    void OnTriggerStay(const Contact2D& contact) override;
    void Describe(Fields& fields) override;

protected:
    /// The page, whose win ends all handling.
    virtual const Level& Page() const = 0;
    /// Gives the depth for a sticker pressed now, and moves the page's depth counter on.
    virtual int NextDepth() = 0;
    /// Whether a spot of this name is one the sticker belongs on.
    virtual bool Fits(const std::string& spotName) const = 0;
    /// The sticker has been peeled free.
    virtual void OnFreed() = 0;
    /// The sticker has been let go.
    virtual void OnDrop() = 0;
    /// The sticker has just come to rest on its spot.
    virtual void OnPlaced() = 0;

private:
    bool IsTaken(Ref<Node> candidate) const;

    Ref<Node> spot;
};

} // namespace game

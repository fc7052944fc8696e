#pragma once

#include "engine/input/Handlers.h"
#include "engine/physics2d/Contact2D.h"
#include "toolkit/peel/FoldPeel.h"

namespace game {

/// A peel sticker that belongs on one area of the picture, such as a suitcase: once its middle has been inside the area
/// it stays within it for good, a sticker dropped anywhere else flies home, and while it touches another sticker it
/// turns red. A press brings it to the front, peels it and, once it is free, carries it; the level says what a release
/// means.
class AreaSticker : public FoldPeelSticker, public ColliderPointerHandler, public ContactHandler2D {
public:
    /// On the area, touching nothing; worked out every frame.
    bool isOk = false;
    /// The area, in anchored units: right, left, top and bottom.
    Vec4 XYRange;

    void OnColliderPress(const PointerEvent& event) override;
    void OnColliderDrag(const PointerEvent& event) override;
    void OnColliderRelease(const PointerEvent& event) override;
    void OnCollisionBegin(const Contact2D& contact) override { OnCollisionStay(contact); }
    void OnCollisionStay(const Contact2D& contact) override;
    void OnCollisionEnd(const Contact2D& contact) override;
    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;
    /// Works out `isOk`, then keeps a sticker that has been on the area within it, or catches one that has just come.
    void OnUpdate() override;

    void OnPeelStart() override { Audio().PlayEFF("tiezhikaishi"); }

    /// The page, whose win ends all handling.
    virtual const Level& Page() const = 0;
    /// Lowers the page's depth counter and gives the depth for a sticker pressed now.
    virtual int NextDepth() = 0;
    /// A free sticker has been moved, not yet on the area.
    virtual void OnMovedOffArea() {}
    /// The area jolts as a sticker is torn off it.
    virtual void ShakeArea() = 0;
    /// After the fold has begun to flatten: the level looks at the win and sends the sticker home if it must.
    virtual void OnDrop() = 0;

    /// Sends a sticker that has never been on the area home.
    void GoHomeUnlessOnArea();

    /// Set once it has lain on the area, and never cleared.
    bool isLimit = false;
    bool isCollision = false;

private:
    Routine TintTo(Color to);

    /// Its home on the sheet, in the world.
    Vec3 originPos;
    float minX = 0, maxX = 0, minY = 0, maxY = 0;
};

} // namespace game

#pragma once

#include "engine/physics2d/Contact2D.h"
#include "toolkit/peel/FoldPeel.h"

namespace game {

/// A peel sticker that belongs on one area of the picture, such as a suitcase: once its middle has been inside the area
/// it stays within it for good, a sticker dropped anywhere else flies home, and while it touches another sticker it
/// turns red.
class AreaSticker : public FoldPeelSticker, public ContactHandler2D {
public:
    /// On the area, touching nothing; worked out every frame.
    bool isOk = false;
    /// The area, in anchored units: right, left, top and bottom.
    Vec4 XYRange;

    void OnCollisionBegin(const Contact2D& contact) override { OnCollisionStay(contact); }
    void OnCollisionStay(const Contact2D& contact) override;
    void OnCollisionEnd(const Contact2D& contact) override;
    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;
    /// Works out `isOk`, then keeps a sticker that has been on the area within it, or catches one that has just come.
    void OnUpdate() override;

    /// A free sticker's drag step: under the finger, and in reach while it is not yet on the area.
    void FollowInArea(Vec2 screenPoint);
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

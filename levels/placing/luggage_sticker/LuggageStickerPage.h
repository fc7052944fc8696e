#pragma once

#include "engine/input/Handlers.h"
#include "engine/physics2d/Contact2D.h"
#include "toolkit/peel/FoldPeel.h"

namespace game {

/// Travel stickers to be peeled off their sheet and stuck on a suitcase, none touching another.
class LuggageStickerPage : public UILevel {
public:
    /// Lowered by each press on a sticker, which then lies at this depth, in front of the others.
    int ZDepth = -10;

    /// Wins once every sticker lies on the suitcase, clear of the others.
    void CheckWin();
    /// The suitcase jolts as a sticker is torn off it.
    void ShakeLuggage();

protected:
    void OnCreate() override { luggage = node->Find("Luggage"); }

private:
    Ref<Node> luggage;
};

/// One sticker. Once it has lain on the suitcase it stays there, and a sticker that touches another turns red.
class LuggageStickerController : public FoldPeelSticker, public ColliderPointerHandler, public ContactHandler2D {
public:
    /// On the suitcase, touching nothing; worked out every frame.
    bool isOk = false;
    /// The suitcase, in anchored units: right, left, top and bottom.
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
    void OnUpdate() override;
    void OnPeelStart() override { Audio().PlayEFF("tiezhikaishi"); }

private:
    Routine TintTo(Color to);

    Ref<LuggageStickerPage> page;
    /// Its home on the sheet, in the world.
    Vec3 originPos;
    /// Set once it has lain on the suitcase, and never cleared.
    bool isLimit = false;
    float minX = 0, maxX = 0, minY = 0, maxY = 0;
    bool isCollision = false;
};

} // namespace game

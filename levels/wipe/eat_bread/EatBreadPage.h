#pragma once

#include "engine/ui/Graphic.h"
#include "framework/Framework.h"
#include "toolkit/erase/ErasablePicture.h"

namespace game {

/// A slice of toast on a board, eaten a bite at a time.
class EatBreadPage : public UILevel {};

/// The slice: each tap on it bites three overlapping discs out of its picture, and it is won once enough of it has
/// been eaten, counted in texels.
class BreadController : public Controller {
public:
    /// The bite's radius, in texels.
    int pixelRange = 150;

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    /// Bites a disc out of the picture around a point in texels from its middle; returns the texels removed.
    int Bite(Vec2 centre);
    /// Wobbles the slice and chews.
    void Chew();

    Ref<Graphic> rawImg;
    ErasablePicture activeTex;
    Ref<EatBreadPage> page;
    /// Where the slice rests, which each bite's wobble starts from.
    Vec2 restingPosition;
    int currentPixelNum = 0;
};

} // namespace game

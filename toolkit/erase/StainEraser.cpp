#include "toolkit/erase/StainEraser.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/scene/Fields.h"

namespace game {

void StainEraser::Describe(Fields& fields)
{
    fields("rawImage", rawImage);
    fields("brushSize", brushSize);
    fields("transparentOffset", transparentOffset);
    fields("minComplation", minComplation);
    fields("checkTime", checkTime);
    fields("isCircle", isCircle);
}

void StainEraser::OnStart()
{
    if (!rawImage)
        rawImage = node->Get<Graphic>();
    picture.Take(rawImage);
    imgSize = Vec2(picture.Width(), picture.Height());
    tmpTexPointCount = picture.CountVisible();
}

void StainEraser::CheckPoint(Vec2 screenPos)
{
    if (!picture.IsTaken())
        return;
    const std::optional<Vec2> under = picture.Under(screenPos);
    if (!under)
        return;
    const Vec2 at = *under;
    const float radius = std::min(brushSize.x, brushSize.y);
    const float step = std::round(transparentOffset * 255) / 255;
    bool erased = false;
    for (float i = std::trunc(at.x - brushSize.x); i < at.x + brushSize.x; ++i)
        for (float j = std::trunc(at.y - brushSize.y); j < at.y + brushSize.y; ++j) {
            if (isCircle && (i - at.x) * (i - at.x) + (j - at.y) * (j - at.y) > radius * radius)
                continue;
            const int column = static_cast<int>(i), row = static_cast<int>(j);
            if (!picture.Contains(column, row))
                continue;
            const float alpha = picture.Alpha(column, row);
            if (alpha == 0)
                continue;
            // Alpha is stored in eight bits. The offset is taken in whole steps of them, so that an opaque texel
            // clears in two stamps of 0.5, and a texel counts as cleared when what is stored reaches 0.
            if (picture.SetAlpha(column, row, Clamp01(alpha - step)) == 0)
                ++curComplatePointCount;
            erased = true;
        }
    if (erased)
        OnStampErased();
    if (isFirst) {
        isFirst = false;
        Start(CheckCompleteness());
    }
}

void StainEraser::VibrateStamp()
{
    Vibrate(15, 0, Random::Float(0.4f, 0.8f), Random::Float(0.2f, 0.5f));
}

Routine StainEraser::CheckCompleteness()
{
    OnWatchStart();
    // A picture with nothing visible gives 0 / 0, which is not below the threshold either.
    while (Ratio() < minComplation) {
        OnProgress(Ratio());
        co_await Seconds(checkTime);
    }
    isComplate = true;
    rawImage->node->SetActive(false);
    OnComplete();
}

} // namespace game

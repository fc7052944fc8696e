#pragma once

#include "framework/Framework.h"
#include "toolkit/erase/ErasablePicture.h"

namespace game {

/// Wears a picture away under a brush, taking a share of alpha from every texel at each stamp, and watches for the
/// moment when nearly all of what was visible has gone. Stains, scratch fields and erase masks are made of it: they
/// say what a stamp and the end sound and look like.
class StainEraser : public Controller {
public:
    /// Its own image unless set.
    Ref<Graphic> rawImage;
    /// Half the width and height of the brush, in texels.
    Vec2 brushSize{30, 30};
    /// Alpha taken from a texel by one stamp.
    float transparentOffset = 0.5f;
    /// The share of the visible texels that completes it.
    float minComplation = 0.99f;
    /// Seconds between checks.
    float checkTime = 0.2f;
    /// A disc of radius min(brushSize) instead of the whole rectangle.
    bool isCircle = true;
    bool isComplate = false;

    /// One stamp of the brush at a screen point. Outside the picture it does nothing at all.
    void CheckPoint(Vec2 screenPos);
    /// Cleared texels over those visible at the start.
    float Ratio() const { return curComplatePointCount / static_cast<float>(tmpTexPointCount); }

    void Describe(Fields& fields) override;

protected:
    void OnStart() override;

    /// After a stamp that changed at least one texel.
    virtual void OnStampErased() {}
    /// The light buzz that goes with such a stamp.
    static void VibrateStamp();
    /// The first stamp on the picture starts the watch.
    virtual void OnWatchStart() {}
    /// At each check that finds it not yet complete.
    virtual void OnProgress(float /*ratio*/) {}
    /// After it was marked complete and its image hidden.
    virtual void OnComplete() {}

    /// Texels of the copy in texels; set on the first frame.
    Vec2 imgSize;
    bool isFirst = true;
    /// Texels brought to alpha 0 so far.
    float curComplatePointCount = 0;
    /// Texels whose alpha was not 0 at the start.
    int tmpTexPointCount = 0;

private:
    Routine CheckCompleteness();

    ErasablePicture picture;
};

} // namespace game

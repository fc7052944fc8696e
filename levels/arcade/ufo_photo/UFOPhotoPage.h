#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "framework/Framework.h"

namespace game {

/// A UFO darts about the night sky; press the shutter while it is wholly inside the viewfinder, five times.
class UFOPhotoPage : public UILevel {
    void OnCreate() override;
    void OnUpdate() override;
    void TakePhoto();
    Routine PhotoRoutine();
    void KeepPhoto();
    void ThrowPhotoAway();
    void ClearCard();
    void TakeTruePhoto();
    void UFOMove();
    void Fly(Vec2 to, float scale, float delay, std::function<void()> then);
    Vec2 GetRandomOutPos() const;
    Vec2 FramePoint() const;
    void GenerateStar();
    void GenerateMeteorite();
    void Launch(const Ref<Node>& original, int mostSpin, Vec2 push, const std::string& sound);

    Ref<Node> btnTake;
    Ref<Image> white;
    Ref<RawImage> photoImg;
    Ref<Image> fill;
    Ref<Node> starObj;
    Ref<Node> meteoriteObj;
    Ref<Node> takeRangeRt;
    Ref<Node> ufoRt;
    Ref<Node> photoRt;
    Ref<Node> iconTr;
    float scaleFactor = 1;
    bool canTake = true;
    int photoAmount = 0;
    float generateTimer = 0;
    float UFOTimer = 0;
};

} // namespace game

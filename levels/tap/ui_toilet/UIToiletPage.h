#pragma once

#include "engine/input/Handlers.h"
#include "engine/render/Sprite.h"
#include "framework/Framework.h"

namespace engine {
class Image;
}

namespace game {

/// A rubber duck has fallen into the toilet. Holding the flush button for three seconds swirls the water ever faster
/// and then flushes the duck away; letting go early stops the rush.
class UIToiletPage : public UILevel, public PressHandler {
public:
    Ref<Image> img_btn;
    Ref<Node> water;
    Ref<Node> target;
    SpritePtr normalSpr;
    SpritePtr downSpr;
    float waittime = 3;
    /// Degrees a frame.
    float rotatespeed = 1;
    float maxspeed = 20;
    float minspeed = 5;
    float currenttime = 0;
    /// Time since the last vibration, and the time between two.
    float timer = 0;
    float maxTime = 0.5f;
    bool btnDown = false;
    bool willWin = false;

    /// Starts the flush, once.
    void WillWin();

private:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnUpdate() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    /// The vibrations come ever faster over the first moments of a hold.
    Routine VibrateRate();
};

} // namespace game

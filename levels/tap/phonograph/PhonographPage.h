#pragma once

#include "engine/input/Handlers.h"
#include "engine/physics2d/Contact2D.h"
#include "engine/render/Sprite.h"
#include "framework/Framework.h"

namespace engine {
class Image;
class Skeleton;
} // namespace engine

namespace game {

/// A record player on a rug. The knob on its front is slid along the scale until the lamp lights and stays lit for
/// half a second; then the record turns, and the tone arm, swung over it and held at the right angle for three
/// seconds, plays the tune.
class PhonographPage : public UILevel {
public:
    /// The knob has been tuned.
    bool sliderOk = false;
};

/// The tuning knob: it clicks ever more finely as it nears the tune, and locks once tuned.
class PhonographSliderController : public Controller, public ColliderPointerHandler {
public:
    /// At the knob's share of the scale, how close together the clicks are.
    ResponseCurve curve;
    SpritePtr dark;
    SpritePtr bright;
    float ratio = 0;
    Ref<Image> light;
    Ref<PhonographPage> page;
    Ref<Node> record;
    /// The click window around the last click.
    std::optional<float> minX;
    std::optional<float> maxX;
    /// Time in the lit zone without a break.
    float timer = 0;
    Vec2 posDelta;

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnColliderPress(const PointerEvent& event) override;
    void OnColliderDrag(const PointerEvent& event) override;
};

/// The tone arm's head: dragged sideways it swings the arm about its post; over the record at the right angle it
/// plays the tune, and elsewhere over it the needle crackles.
class BuoyController : public Controller, public DragHandler, public ContactHandler2D {
public:
    Ref<PhonographPage> page;
    Ref<Skeleton> sgNoise;
    Ref<Skeleton> sgNote1;
    Ref<Skeleton> sgNote2;
    /// Time held at the right angle.
    float timer = 0;
    bool isPlayMusic = false;
    /// The post's angles at the end of the last drag, and those that the current drag sets.
    Vec3 baseRotation;
    Vec3 tempRotation;
    Vec2 startPos;
    bool isFirst = true;
    /// Over the record.
    bool isEnter = false;

    void Describe(Fields& fields) override;
    Routine WaitCoroutine();
    Routine DelayCoroutine();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnTriggerBegin(const Contact2D& contact) override;
    void OnTriggerEnd(const Contact2D& contact) override;
    void ShowNotes(bool shown);
};

} // namespace game

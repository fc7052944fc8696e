#pragma once

#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Contact2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "framework/Framework.h"
#include "toolkit/drag/BodyDrag.h"

namespace game {

/// A phone with a flat battery beeps on the desk until its charger is plugged in; then the battery turns green and
/// fills, and the level is won when it is full.
class UIPhonePage : public UILevel {
public:
    /// The charger has reached the phone's port.
    void ReadyWin();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnExit() override;
    void Tick();

    Ref<Slider> electricity;
    Ref<Image> img_Fill;
    Ref<Collider2D> phone_collider2d;
    float time = 0;
    float waittime = 0.5f;
    bool hasWin = false;
    bool isWin = false;
};

/// The charger's plug, a body that runs slightly ahead of the finger and stays where it is let go.
class PhoneLineController : public SuperDragComponent, public ContactHandler2D {
public:
    bool IsOk = false;

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnCollisionBegin(const Contact2D& other) override;
    void OnTriggerBegin(const Contact2D& other) override;

private:
    void OnCreate() override;

    Ref<UIPhonePage> page;
    /// From the pointer to the plug, when it was taken.
    Vec2 offset;
};

} // namespace game

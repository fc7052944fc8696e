#pragma once

#include "engine/input/Handlers.h"
#include "engine/physics2d/Body2D.h"
#include "engine/ui/Image.h"
#include "framework/Framework.h"
#include "framework/ui/UIDepth.h"
#include "toolkit/rotators/SwingSnap.h"

namespace game {

/// An ear of corn in its husk. The husk leaves are bent off around their base, one side each; then the kernels are
/// pulled out one by one. The level is won when 55 kernels are out.
class CornHaskingPage : public UILevel {
public:
    /// Kernels pulled out and dropped.
    int cornCount = 0;

protected:
    void OnUpdate() override;
};

/// A husk leaf: it resists from 35 to 39 degrees, and bends only outward, to its own side.
class CornHaskingLeafController : public SwingSnap {
public:
    /// Bends counter-clockwise only (the left-hand leaves); otherwise clockwise only.
    bool isToLeft = false;

    void Describe(Fields& fields) override;

protected:
    float DrawFallAngle() const override;
    void LimitBend(float& angle) const override { angle = isToLeft ? std::max(angle, 0.f) : std::min(angle, 0.f); }
    std::pair<int, int> DropImpulse() const override { return {-2, -5}; }
    void OnSnapped() override;
};

/// A kernel in the cob. Pulled, it trembles more and more, and once the finger has gone `outDistance` pixels from
/// the press it pops out whole and follows the finger; let go then, it drops and counts. Let go before, it settles
/// back at once.
class CornHaskingCornController : public Controller, public PressHandler, public DragHandler {
public:
    /// Plucked and dropped.
    bool isOk = false;
    /// The whole kernel, as it looks once out.
    SpritePtr outSprite;

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    void PopOut();
    void Tremble(float distance);

    Ref<CornHaskingPage> page;
    Ref<Image> img;
    Ref<Body2D> rb;
    Ref<UIDepth> uIDepth;
    float outDistance = 0;
    Vec2 originPos;
    Vec2 lastMousePos;
    Vec2 posDelta;
    Vec2 startPos;
    bool isOut = false;
    bool isDown = false;
    float timer = 0;
    float shakeStrength = 0;
    bool playOneceSFX = false;
};

} // namespace game

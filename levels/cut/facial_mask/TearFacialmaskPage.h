#pragma once

#include "engine/input/Handlers.h"
#include "engine/render/MeshView.h"
#include "engine/skeleton/Skeleton.h"
#include "framework/Framework.h"

namespace game {

/// A sheet mask on a dozing face, peeled downward by dragging; each drag goes on from where the last one left it.
/// Peeled past its lower edge, it slides away, and she opens her eyes.
class TearFacialmaskPage : public UILevel {
public:
    class MaskMono;

    Ref<MeshView> mask;
    Ref<Skeleton> humanSg, star1, star2;
    /// A share of the world distance dragged since the press, negative downward; 0 when not pressed.
    float moveDelta = 0;
    /// The peel at the start of the present drag.
    float baseValue = 1;
    /// The ending has begun.
    bool isWin = false;
    /// The finger in the world, in the last frame in which it peeled.
    Vec2 lastPos;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    void StartWin(const char* sound);
};

/// Hears the finger on the mask and tells the page how far it has been dragged.
class TearFacialmaskPage::MaskMono : public Controller, public ColliderPointerHandler {
public:
    Ref<TearFacialmaskPage> page;
    /// The finger in the world at the press.
    Vec2 startPos;

    void OnColliderPress(const PointerEvent& event) override;
    void OnColliderDrag(const PointerEvent& event) override;
    void OnColliderRelease(const PointerEvent& event) override;

protected:
    void OnCreate() override { page = node->GetAbove<TearFacialmaskPage>(); }
};

} // namespace game

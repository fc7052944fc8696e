#pragma once

#include "engine/input/Handlers.h"
#include "framework/Framework.h"

namespace game {

/// A lion's portrait on an easel, cut into tiles that stand turned; each tap turns a tile a quarter, and the level is
/// won when every tile stands upright.
class FeaturesPuzzlePage : public UILevel {
public:
    void CheckWin();

private:
    void OnCreate() override;
};

/// One tile. A tap during a turn adds another quarter to it.
class FeaturesPuzzleController : public Controller, public PressHandler {
public:
    bool isOK = false;
    /// A tile whose look does not change as it turns may be left at any angle.
    bool needCheck = true;
    Ref<FeaturesPuzzlePage> page;
    Ref<UIDepth> uIDepth;
    Vec3 originScale{1};

    void Describe(Fields& fields) override;
    void OnPointerDown(const PointerEvent& event) override;

private:
    void OnCreate() override;
    void TurnEnded();
};

} // namespace game

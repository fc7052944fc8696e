#pragma once

#include "engine/input/Handlers.h"
#include "framework/Framework.h"

namespace game {

class FlushToiletHoleController;

/// Clogged drains in a shower room: the plunger latches on a drain, and pumping it brings the junk up, one plunge at a
/// time, until every drain has shrunk away.
class FlushToiletPage : public UILevel {
public:
    std::vector<Ref<FlushToiletHoleController>> holes;
    std::array<Ref<Node>, 2> pars;

    bool CheckOnHole(class FlushToiletPlungerController& plunger);
    void ShowSFX(Vec2 anchorPos);
    void CheckWin();

private:
    void OnCreate() override;
    Routine SFXCoroutine(Vec2 anchorPos);
};

/// One drain. Its "Unit" is the plug of muck that squashes and stretches on a plunge, and its "Mask" the front of the
/// rim, under which the junk comes up.
class FlushToiletHoleController : public Controller {
public:
    Ref<FlushToiletPage> page;
    Ref<Node> unitRt;
    Ref<Node> rt;
    Vec3 generatePoint;
    bool isAnim = false;
    Ref<Node> stuckObj;

    void OutSomething(int num);

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OutStep(int num);
    void SettleStep();
    Ref<Node> MakeItem();
    void FlyOut(Ref<Node> item, float angle);
};

/// The plunger: dragged onto a drain it latches there, and the bone of its rubber cup follows the finger up and down.
class FlushToiletPlungerController : public Controller, public PressHandler, public DragHandler {
public:
    Ref<FlushToiletPage> page;
    Ref<Node> rt;
    Ref<Node> mainBone;
    Vec3 originMainBonePos;
    Vec2 posDelta;
    Vec2 mainBoneDelta;
    Vec2 lastPoint;
    bool isDown = false;
    float operateDistance = 0;
    bool isInHole = false;
    Ref<FlushToiletHoleController> currentHole;
    bool isMoved = false;

    void SetHole(Ref<FlushToiletHoleController> hole);

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    void OnCreate() override;
    void OnStart() override;
    void PumpTo(const PointerEvent& event);
    void PopOff();
    Routine MovedSFXCoroutine();
};

} // namespace game

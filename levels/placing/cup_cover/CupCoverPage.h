#pragma once

#include "engine/input/Handlers.h"
#include "framework/Framework.h"

namespace game {

class CupCoverController;

/// Lids hover over cups; one dropped on another trades cups with it. Won when every lid is over the cup whose name
/// ends as its own does.
class CupCoverPage : public UILevel {
public:
    /// The lid that is held; at most one at a time.
    Ref<CupCoverController> currentObj;
    /// Every lid of the page, in child order.
    std::vector<Ref<CupCoverController>> controllers;

    void CheckWin();

private:
    void OnCreate() override;
};

/// One lid.
class CupCoverController : public Controller, public PressHandler, public DragHandler {
public:
    /// The cup that it belongs to now.
    Ref<Node> currentCup;

    void Describe(Fields& fields) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    /// Puts it over its cup, sliding there with `needAnim`.
    void ResetAnchorPos(bool needAnim);

private:
    void OnCreate() override;
    void OnStart() override;

    Ref<UIDepth> uIDepth;
    Ref<CupCoverPage> page;
    /// From the pointer to the lid, in the world.
    Vec2 posDelta;
};

} // namespace game

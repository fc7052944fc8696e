#pragma once

#include "engine/input/Handlers.h"
#include "engine/physics2d/Contact2D.h"
#include "framework/Framework.h"

namespace game {

class VasePuzzleController;

/// A row of vases on a side table, to be set in order and filled with the flowers painted on them.
class VasePuzzlePage : public UILevel {
public:
    /// The order that the next picked-up flower gets.
    int sortIndex = 11;
    /// The vase or flower in the hand; there is only one at a time.
    Ref<Component> currentObj;
    std::vector<Ref<VasePuzzleController>> vases;

    void CheckWin();
    /// Gives each vase the place of its rank from the left, which those not in the hand go to.
    void SortVases(bool needAnim);

private:
    void OnCreate() override;
    void OnStart() override { SortVases(false); }
    void OnUpdate() override { SortVases(true); }
};

/// A vase that slides sideways along the row, and takes the flowers that drop into its mouth.
class VasePuzzleController : public Controller, public PressHandler, public DragHandler, public ContactHandler2D {
public:
    Ref<Node> rt;
    Ref<Node> triggerPos;
    int index = -1;

    void RefreshIndex(int newIndex, bool needAnim, bool force);
    /// Holds the flower of each slot's name, and stands at the place that its name gives.
    bool IsOK() const;
    /// The first empty slot, for a flower that is in none.
    bool CanPutFlower(Ref<Node> currentFlower, Ref<Node>& target) const;

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    void OnCreate() override;
    void OnTriggerStay(const Contact2D& other) override;

    Ref<VasePuzzlePage> page;
    bool isDown = false;
    Vec2 posDelta;
    bool isPlayedSFX = false;
};

/// A cut flower: carried by its body, so that it pushes what it meets, and let fall.
class VasePuzzleFlowerController : public Controller, public PressHandler, public DragHandler {
public:
    bool IsDown() const { return isDown; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    friend class VasePuzzleController;

    void OnCreate() override;
    void OnUpdate() override;

    Ref<VasePuzzlePage> page;
    Ref<Body2D> rb;
    Ref<UIDepth> uIDepth;
    bool isDown = false;
    Vec2 posDelta;
    Vec2 targetPos;
};

} // namespace game

#pragma once

#include "engine/physics2d/Body2D.h"
#include "toolkit/rows/RowItem.h"

namespace game {

class FrenchFiresController;

/// Nine fries go from the tray into their carton, where they stand short to tall to short; each pair of fries
/// that are alike may take either of its two places.
class FrenchFriesPage : public UILevel {
public:
    /// The front of the carton.
    Ref<Node> frontRt;
    /// The lowest that a loose fry's foot may be carried.
    float downLimit = 0;
    /// The fries in the carton, from left to right after each sort.
    Row<FrenchFiresController> pieces;

    void AddToList(const Ref<FrenchFiresController>& fry);
    /// Every fry in the carton that no finger holds slides to the place of its rank.
    void Sorting();
    void CheckWin();

private:
    void OnCreate() override;
};

/// One fry: loose, it falls and tumbles; in the carton, which it never leaves, it stands upright.
class FrenchFiresController : public RowItem, public PressHandler, public DragHandler {
public:
    bool isDown = false;
    bool isIn = false;

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    void OnCreate() override;
    void OnSlid() override;
    void GoIn();

    Ref<FrenchFriesPage> page;
    Ref<Body2D> rb;
    /// The next slide that ends is heard.
    bool playSFX = false;
};

} // namespace game

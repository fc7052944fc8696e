#pragma once

#include <array>

#include "engine/input/Handlers.h"
#include "engine/physics2d/Contact2D.h"
#include "engine/render/Drawable.h"
#include "framework/Framework.h"

namespace game {

class OrganizeButtonsController;

/// Sewing buttons are sorted into five dishes, one kind to a dish.
class OrganizeButtonsPage : public UILevel {
public:
    static constexpr int buttonCount = 26;
    /// The length of the kind's code at the start of a button's name.
    static constexpr size_t kindLength = 5;

    /// The buttons that lie in "Area01" to "Area05". One that touches two dishes is in both.
    std::array<std::vector<Ref<OrganizeButtonsController>>, 5> areas;

    /// Which of the five lists a dish's name stands for, if any.
    static std::optional<size_t> AreaOf(const std::string& name);
    void CheckWin();
};

/// One button, with its shadow.
class OrganizeButtonsController : public Controller, public PressHandler, public DragHandler, public ContactHandler2D {
public:
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnTriggerStay(const Contact2D& other) override;
    void OnTriggerEnd(const Contact2D& other) override;

    void StopTweens();
    void SetOrder(int order);

    Ref<Collider2D> coll;
    Ref<Node> shadow;
    Ref<Drawable> shadowImg;
    Ref<UIDepth> uIDepth;
    Ref<OrganizeButtonsPage> page;
    Vec2 posDelta;
    bool isDown = false;
    /// It may be counted for a dish; not while it is held, nor until it has settled.
    bool canCheck = true;
};

} // namespace game

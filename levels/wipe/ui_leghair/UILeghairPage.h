#pragma once

#include "engine/physics2d/Contact2D.h"
#include "toolkit/drag/DragComponent.h"

namespace game {

/// A hairy leg raised out of the bath and a razor that shaves only while it strokes downward. The level is won with
/// the last hair.
class UILeghairPage : public UILevel {
public:
    /// Counts one more hair shaved.
    void CheckWin();

protected:
    void OnCreate() override;

private:
    Ref<Node> LegNode;
    /// Hairs to shave, as many as "leg" held when the page was made.
    int Count = 0;
    int winCount = 0;
};

/// The razor: its head shaves each hair that it meets while the last drag step went downward.
class Leghair_ShaverController : public DragComponent, public ContactHandler2D {
public:
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnTriggerBegin(const Contact2D& contact) override;

protected:
    void OnCreate() override;

private:
    Ref<UILeghairPage> page;
    /// The last drag step moved downward.
    bool isDown = false;
    Vec2 lastAnchorPos;
};

} // namespace game

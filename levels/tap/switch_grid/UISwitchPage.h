#pragma once

#include <map>

#include "engine/input/Handlers.h"
#include "framework/Framework.h"

namespace engine {
class Skeleton;
} // namespace engine

namespace game {

/// The lighting board backstage: a grid of slide switches, each set at random. A tap, or a slide its way, flips one;
/// when all of them are alike the level is won.
class UISwitchPage : public UILevel {
public:
    /// Each switch's state by its place among the page's children: true is on.
    std::map<int, bool> SwitchDic;
    /// The pitches of the switch's sound, which sweep up and down from flip to flip: one for turning on, one for off.
    float globalPitch = 1;
    int sign = 1;
    float globalClosePitch = 1.5f;
    int closeSign = -1;

    void CheckWin();

private:
    void OnCreate() override;
    void OnStart() override;
};

/// One switch of the board.
class SwitchController : public Controller, public DragHandler, public ClickHandler {
public:
    int index = 0;
    Ref<UISwitchPage> page;
    Ref<Skeleton> sk_switch;
    /// The pointer's last position in the drag, in screen pixels.
    Vec2 anchorpos{};
    /// Armed: a click or a slide may still flip it in this press. A slide disarms it until the next drag.
    bool isFirst = true;

    void Switch();

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

private:
    void OnCreate() override;
};

} // namespace game

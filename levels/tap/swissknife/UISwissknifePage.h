#pragma once

#include "engine/input/Handlers.h"
#include "framework/Framework.h"

namespace game {

/// A pocket knife on a camp table. Its tools lie folded one over another and swing open only in their order, the one
/// on top first; the last one open wins.
class UISwissknifePage : public UILevel {
public:
    /// The knife's body, with one child for each tool.
    Ref<Node> handle;
    /// Tools opened so far.
    int Count = 0;

    void CheckWin();

private:
    void OnCreate() override;
};

/// On each tool. Its name is where it lies and which way it opens ("leftup", "leftdown", "rightup", "rightdown"), a
/// hyphen, and its place in the opening order counted from 1.
class Item_SwissknifeController : public Controller, public DragHandler {
public:
    Ref<UISwissknifePage> page;
    Ref<Node> target;
    /// The current drag turns this tool.
    bool allowDrag = false;
    /// The place of the next tool to open, shared by all tools.
    static int count;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
};

} // namespace game

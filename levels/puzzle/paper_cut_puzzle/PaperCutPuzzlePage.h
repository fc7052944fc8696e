#pragma once

#include "engine/input/Handlers.h"
#include "framework/Framework.h"

namespace game {

/// Six paper-cut layers are stacked in the middle into one window flower, from "Piece01" at the bottom up.
class PaperCutPuzzlePage : public UILevel {
public:
    /// The order that the next layer picked up gets.
    int sortNum = 21;
    /// Layers laid so far.
    int count = 0;

    void CheckWin();
};

/// One layer. Once laid in its turn it stays.
class PaperCutPuzzlePieceController : public Controller, public PressHandler, public DragHandler {
public:
    bool isOk = false;
    /// Its order once laid.
    int winOrder = 0;

    void Describe(Fields& fields) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    void OnCreate() override;
    bool IsLocked() const { return isOk || page->IsWin; }
    bool IsNext() const;
    void Lay();

    Ref<PaperCutPuzzlePage> page;
    Ref<UIDepth> uIDepth;
    Vec2 posDelta;
};

} // namespace game

#pragma once

#include "toolkit/drag/DragComponent.h"

namespace game {

/// A potted cactus full of thorns. Each thorn pulled far enough pops loose and drops away; when none is left the cactus
/// flowers and the level is won.
class UICactusPage : public UILevel {
public:
    void CheckWin();

protected:
    void OnCreate() override;

private:
    Ref<Node> cactus;
};

/// A thorn: it only leans towards the finger until the pull is long enough, then follows it, never below where it grew.
class ThornController : public DragComponent {
public:
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    Ref<UICactusPage> page;
    Vec2 beginPos;
    /// Still stuck in the cactus.
    bool isFirst = true;
};

} // namespace game

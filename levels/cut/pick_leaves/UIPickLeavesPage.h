#pragma once

#include "engine/skeleton/Skeleton.h"
#include "toolkit/drag/DragComponent.h"

namespace game {

/// A young tree that sprouts its leaves and sways. Every leaf pulled off leaves a bud behind; once the last is off,
/// the tree blossoms and the level is won.
class UIPickLeavesPage : public UILevel {
public:
    void CheckWin();

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    Routine GrowingSounds();
    void GrowLeaves();
    void Sway(const std::string& event);

    Ref<Skeleton> spine_leaves;
    Ref<Node> flowers;
    RoutineHandle growingSounds;
};

/// A leaf: it holds on until the finger has pulled it far enough, then tears off, follows the finger and, let go,
/// spins down out of sight.
class Leaves_PickController : public DragComponent {
public:
    bool IsPlucked() const { return isOk; }

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

protected:
    void OnCreate() override;

private:
    void Pluck();

    /// Shared by every leaf, and looked up again once its page is gone.
    static Ref<UIPickLeavesPage> page;
    Vec2 startAnchorPos;
    bool isOk = false;
};

} // namespace game

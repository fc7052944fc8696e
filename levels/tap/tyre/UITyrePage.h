#pragma once

#include "toolkit/drag/DragComponent.h"

namespace engine {
class Line;
class Skeleton;
} // namespace engine

namespace game {

class Pipe_TyreController;

/// A scooter with a flat rear tyre in a garage, and a floor pump. The hose's nozzle is clipped onto the valve, then the
/// pump's handle is worked up and down: each down-stroke sends air along the hose and the tyre swells while it is fed,
/// going slowly flat again when it is not. Full, it rides off.
class UITyrePage : public DragCheckComponent {
public:
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    /// A puff of air along the hose.
    void PlayAir(float scale);
    /// The pump's burst of air at its foot.
    void PlayAnimation();

    Ref<Skeleton> spine_tire;
    bool willWin = false;

private:
    void OnCreate() override;
    void OnStart() override;
    Routine TyreRoutine();
    void OnFull();

    Ref<Node> tire;
    Ref<Node> inflator;
    Ref<Node> air;
    Ref<Skeleton> spine_inflator;
    Ref<Node> triggerarea;
    Ref<Pipe_TyreController> ctrl;
    float originalMinY = 0;
    bool isCharging = true;
    bool isPlaying = false;
    float volume = 0;
    std::vector<Ref<Node>> airs;
};

/// The hose's nozzle: dragged until it is clipped onto the valve, where it stays and rides up with the tyre.
class Pipe_TyreController : public DragComponent {
public:
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    /// Lays the hose from the pump's foot to the nozzle.
    void RenderLine();

    bool InTire = false;
    std::array<Vec3, 102> Points{};

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnPhysicsStep() override;

private:
    Ref<UITyrePage> page;
    Ref<Line> LineR1;
    Ref<Node> start;
    Ref<Node> middle;
    Ref<Node> middle2;
    Ref<Node> end;
    Vec2 defalutPipeAnchorPos;
    Ref<Node> triggerArea;
    bool isPlugging = false;
};

} // namespace game

#pragma once

#include "engine/input/Handlers.h"
#include "engine/physics2d/Contact2D.h"
#include "toolkit/drag/DragComponent.h"

#include <vector>

namespace engine {
class Line;
}

namespace game {

class Head_CleanerController;

/// A canister vacuum cleaner in a living room, its hose running to a floor nozzle, and litter on the floor with a
/// spider that wanders about. The switch starts the machine; litter that the running nozzle touches shivers and is
/// sucked in, and a ball of fluff runs up the hose into the machine. When the floor is clear and the last fluff is in,
/// the machine stops and the level is won.
class UICleanerPage : public UILevel, public PressHandler {
public:
    Ref<Line> LineR1;
    Ref<Head_CleanerController> headCtrl;
    Ref<Node> spine_effect;
    Ref<Node> machine;
    Ref<Node> waste;
    Ref<Node> spine_Spider;
    Ref<Node> thingsNode;
    Ref<Node> start;
    Ref<Node> laststart;
    Ref<Node> end;
    /// The hose's points in the world, the machine's end first, as drawn in this frame.
    std::vector<Vec3> Points;
    bool isRunning = false;

    void Switch(bool isrun);
    /// Sends a ball of fluff up the hose for a piece swallowed.
    void Cleaner();
    void CheckWin();

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnPointerDown(const PointerEvent& event) override;
    void SpiderMove();
    void RenderLine();
    Routine InMachine(Ref<Node> token);
};

/// The floor nozzle. Dragged about; its trigger takes whatever it touches while the machine runs.
class Head_CleanerController : public DragComponent, public ContactHandler2D {
public:
    Ref<UICleanerPage> page;

    void OnTriggerBegin(const Contact2D& contact) override;
    void OnTriggerEnd(const Contact2D& contact) override;
    /// Walks the spider to a random point of the lower half of the screen, and on from there, for ever.
    void SpiderMove(Ref<Node> spine_Spider);

protected:
    void OnCreate() override;

private:
    void Swallow(Ref<Node> litter);
    /// Pieces on their last flight into the nozzle: nothing can save them any more.
    std::vector<Ref<Node>> swallowing;
};

} // namespace game

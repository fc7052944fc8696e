#pragma once

#include <utility>
#include <vector>

#include "engine/input/Handlers.h"
#include "framework/Framework.h"

namespace game {

class BottleController;

/// A pantry shelf of six jam jars whose labels have slipped round. A sideways drag over a jar slides its label round
/// the glass; let go near the front, the label is pressed straight and the cat's paw stamps a seal on the lid. All
/// six straight, the level is won.
class UIBottlePage : public UILevel {
public:
    /// The last verdict of each jar let go at least once, in the order first let go.
    std::vector<std::pair<Ref<BottleController>, bool>> bottleDic;
    /// The cat's paw, shared by all jars.
    Ref<Node> catHand;

    /// Records a jar's verdict; wins once six are recorded and all are straight.
    void Check(Ref<BottleController> child, bool ok);

protected:
    void OnCreate() override;
};

/// A jar whose label slides round it.
class BottleController : public Controller, public DragHandler {
public:
    Ref<UIBottlePage> page;
    Vec3 catHandPos;
    Ref<Node> bottleLabel;
    /// The seal on the holder, shown once the jar is done.
    Ref<Node> completeLabel;
    /// Where the label has gone round out of sight on the left, and where it comes back on the right.
    float offsetx = 0;
    float maxoffsetx = 0;
    bool isok = false;
    /// The pointer at the previous drag event, in screen units.
    Vec2 lastpos;

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

protected:
    void OnCreate() override;
};

} // namespace game

#pragma once

#include <vector>

#include "toolkit/rotators/RotateComponent.h"

namespace game {

/// A hill town's old stone tower leans, its flag hanging low. Sideways drags on the tower push it about its foot,
/// never more than fifteen degrees either way; let go nearly upright, it stands straight and its flag goes up.
/// Two clouds drift across the sky.
class UILeaningTowerPage : public UILevel {
public:
    std::vector<Ref<Node>> cloudList;
    /// Units a second that each cloud drifts right.
    std::vector<float> speedList{30, 50};

protected:
    void OnCreate() override;
    void OnUpdate() override;
};

/// The tower, turned about its foot by sideways drags: a drag to the right pushes it clockwise.
class LeaningTowerController : public RotateComponent {
public:
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

protected:
    void OnCreate() override;

private:
    Routine StandUp();

    Ref<UILeaningTowerPage> page;
    /// The tower's child "flag", low on its pole until the tower stands.
    Ref<Node> flagRect;
    /// The tower was let go upright.
    bool willWin = false;
    /// The tick for the 3-degree mark that the tower is at has been felt.
    bool isvir = false;
};

} // namespace game

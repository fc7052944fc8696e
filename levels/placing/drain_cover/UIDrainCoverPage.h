#pragma once

#include "engine/skeleton/Skeleton.h"
#include "toolkit/rotators/TurnAroundComponent.h"

namespace game {

/// A square drain cover lies askew in its frame on a cobbled lane. Circling a finger round it grinds it round;
/// let go nearly straight, it drops into its frame.
class UIDrainCoverPage : public TurnAroundComponent {
public:
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    /// Puffs grit out round the rim, unless it puffs already.
    void PlayAnimation();

protected:
    void OnCreate() override;

private:
    /// Stops the grinding while the finger rests.
    Routine SoundCheckCoroutine();

    /// "frame/spine_dust": the grit.
    Ref<Skeleton> spine_dust;
    /// The drag began on the cover.
    bool allowDrag = false;
    /// The pointer in the world at the last look of the sound check.
    Vec2 lastMousePos;
    bool IsPlayAnim = false;
};

} // namespace game

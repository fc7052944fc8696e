#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "framework/Framework.h"
#include "framework/ui/BasePanel.h"

namespace game {

/// Chooses one of the five music sets. The chosen set's record turns while it plays, and a bar shows how far the
/// set has played.
class UIMusicPage : public BasePanel {
public:
    Ref<Button> btnPrevious;
    Ref<Button> btnNext;
    Ref<Slider> musicSlider;
    /// Empty while the records change places.
    Ref<Node> currentPicRt;

    /// Wraps a set number into 1 to 5.
    static int LoopBetween1To4(int num);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    Ref<Node> Picture(int set) const;
    Routine Turn();
    /// `side` is -1 for the previous set, whose record comes in from the right, and 1 for the next, from the left.
    void Change(int side);
};

} // namespace game

#pragma once

#include "engine/skeleton/Animator.h"
#include "toolkit/peel/StickerComponent.h"

namespace game {

/// Three bandages on a boy, peeled off one by one; he cries out at each, and the third off wins.
class UIBandagePage : public UILevel {
public:
    Ref<StickerComponent> bandage1, bandage2, bandage3;
    /// The last peel reported by any of the bandages.
    float lastRatio = 0;
    /// The last report raised it.
    bool ischange = false;
    /// Seconds since the last ripping sound.
    float time = 0;
    /// Bandages taken off.
    int Count = 0;

    void OnRatioValueChanged(Ref<StickerComponent> com);
    void OnWillWin();

protected:
    void OnCreate() override;
    void OnUpdate() override { time += Time::Delta(); }

private:
    Ref<Animator> kid;
};

/// A bandage that buzzes while it is being peeled.
class UIBandageController : public StickerComponent {
public:
    float lastRatio = 0;

protected:
    void OnUpdate() override;
};

} // namespace game

/*
 * Listens to three sticker components: a rise in the reported peel can play a ripping sound, and
 * each OnWillWin adds to the count that leads to the win. The buzzing is separate and comes from
 * the controller's own frame update.
 */
#include "levels/cut/bandage/UIBandagePage.h"

#include <fmt/core.h>

#include "engine/core/Random.h"

namespace game {
namespace {

/// The shortest time between two ripping sounds.
constexpr float ripSeconds = 0.03f;
constexpr int bandageCount = 3;

} // namespace

REGISTER_COMPONENT(UIBandagePage);
REGISTER_COMPONENT(UIBandageController);

void UIBandagePage::OnCreate()
{
    bandage1 = node->Get<StickerComponent>("kid/head/Sticker1");
    bandage2 = node->Get<StickerComponent>("kid/arm/Sticker2");
    bandage3 = node->Get<StickerComponent>("kid/body/Sticker3");
    kid = node->Get<Animator>("kid");
    for (const Ref<StickerComponent>& bandage : {bandage1, bandage2, bandage3}) {
        bandage->OnRatioValueChanged.Add(this, [this, bandage] { OnRatioValueChanged(bandage); });
        bandage->OnWillWin.Add(this, [this] { OnWillWin(); });
    }
}

void UIBandagePage::OnRatioValueChanged(Ref<StickerComponent> com)
{
    // One lastRatio serves all three bandages, so a report is compared with the one before it,
    // whichever bandage sent that. A step from 0.3 to 0.4 can rip, while going back to 0.35 is
    // silent.
    ischange = lastRatio < com->Ratio();
    lastRatio = com->Ratio();
    if (ischange && time > ripSeconds) {
        time = 0;
        Audio().CheckEff(fmt::format("si{}", Random::Int(1, 6)));
    }
}

void UIBandagePage::OnWillWin()
{
    Audio().PlayRandomEFF({"awo", "awo2"});
    ++Count;
    if (Count < bandageCount) {
        kid->Play("ouch");
        kid->Queue("idle", true);
        return;
    }
    kid->Play("happy", true);
    Win();
}

void UIBandageController::OnUpdate()
{
    // A change in either direction buzzes, whereas the page's sound needs a rise.
    if (Ratio() != lastRatio)
        Vibrate(15, 0, 1, 0.1f);
    lastRatio = Ratio();
}

} // namespace game

/*
 * Plays a stamp's sounds and vibrations, and sets isOk on release when stamp and mount share a
 * kind.
 */
#include "levels/puzzle/stamp_map/StampMapPage.h"

namespace game {
namespace {

// Only the leading word counts: "Fish1" goes with "Fish3", but not with "Air1".
bool AreOfOneKind(const std::string& stamp, const std::string& mount)
{
    for (const char* kind : {"Fish", "Air", "Plant", "Bird"})
        if (stamp.starts_with(kind) && mount.starts_with(kind))
            return true;
    return false;
}

} // namespace

REGISTER_COMPONENT(StampMapPage);
REGISTER_COMPONENT(StampMapController);

void StampMapController::OnDown()
{
    Vibrate(15, 0, 0.8f, 0.8f);
    Audio().PlayEFF("tiezhiduan", 1.1f);
}

void StampMapController::OnUp(bool isEnterArea)
{
    Vibrate(15, 0, 0.8f, 0.4f);
    // Without an entered area there is no mount to compare, so triggerTarget is not read.
    if (!isEnterArea)
        return;
    if (AreOfOneKind(node->name, triggerTarget->name)) {
        Audio().CheckEff("ding");
        isOk = true;
    } else {
        Audio().PlayEFF("tiezhiduan", 0.8f);
    }
}

void StampMapController::OnOk()
{
    Vibrate(15, 0, 0.8f, 1);
    Audio().PlayEFF("ding");
}

} // namespace game

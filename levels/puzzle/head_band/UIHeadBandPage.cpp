/*
 * Picks a jewel's pick-up and release clips by its node name, looked up again at each event, and
 * plays one common clip when a jewel fits.
 */
#include "levels/puzzle/head_band/UIHeadBandPage.h"

namespace game {
namespace {

struct Clips {
    const char* pickUp;
    const char* release;
};

Clips ClipsOf(const std::string& jewel)
{
    if (jewel == "3" || jewel == "6")
        return {"Drop_N", "Drop_F"};
    if (jewel == "7")
        return {"BraceletOpen", "Jewelry"};
    // Each name not matched above gets this pair, so a new jewel needs no entry.
    return {"BraceletClose", "BraceletTakeOff"};
}

} // namespace

REGISTER_COMPONENT(UIHeadBandPage);
REGISTER_COMPONENT(HeadbandController);

void HeadbandController::OnDown()
{
    Audio().PlayEFF(ClipsOf(node->name).pickUp);
}

void HeadbandController::OnUp(bool)
{
    Audio().PlayEFF(ClipsOf(node->name).release);
}

void HeadbandController::OnOk()
{
    Audio().PlayEFF("Dings_01");
}

} // namespace game

/*
 * Chooses a tool's clip by its node name and plays it both on pickup and on correct placement;
 * release only vibrates.
 */
#include "levels/puzzle/tool_box/UIToolBoxPage.h"

namespace game {
namespace {

// Names are compared whole, so "1" is not taken for "10" and gets the last clip.
const char* ClipOf(const std::string& tool)
{
    if (tool == "2")
        return "jinshuhuala";
    if (tool == "4")
        return "suliaoda2";
    if (tool == "8" || tool == "9" || tool == "10" || tool == "11")
        return "jinshuding";
    return "suliaoda";
}

} // namespace

REGISTER_COMPONENT(UIToolBoxPage);
REGISTER_COMPONENT(ToolBoxController);

void ToolBoxController::OnDown()
{
    Audio().PlayEFF(ClipOf(node->name));
}

void ToolBoxController::OnUp(bool)
{
    Vibrate(15, 0, 0.8f, 0.7f);
}

void ToolBoxController::OnOk()
{
    Audio().PlayEFF(ClipOf(node->name));
}

} // namespace game

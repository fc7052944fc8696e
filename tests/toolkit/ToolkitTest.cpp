/*
 * Starts the game in a level with nothing in it and returns a screen-sized box on its page; the
 * page template and level table have to be replaced before LaunchServices and EnterLevel use them.
 */
#include "tests/toolkit/ToolkitTest.h"

#include "engine/core/Screen.h"

namespace game {
namespace {

class EmptyPage : public UILevel {};
REGISTER_COMPONENT(EmptyPage);

} // namespace

Ref<Node> ToolkitTest::EnterEmptyLevel()
{
    ReplaceTemplate(pageFolder + "EmptyPage", R"({"components": [{"type": "EmptyPage", "fields": {}}]})");
    ReplaceText("configfile/check", R"({"100001": {"Name": "空", "Page": "EmptyPage", "UI": true}})");
    LaunchServices();
    Levels().EnterLevel("100001");
    return AddBox(Levels().GetCurrentLevel()->node, "page", {}, Screen::size);
}

} // namespace game

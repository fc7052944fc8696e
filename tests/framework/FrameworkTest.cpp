#include "tests/framework/FrameworkTest.h"

namespace VaskFramework {
namespace {

class BlankCanvasPage : public UILevel {};
class BlankWorldPage : public GameLevel {};
REGISTER_COMPONENT(BlankCanvasPage);
REGISTER_COMPONENT(BlankWorldPage);

std::string TemplateWith(std::string_view component)
{
    return fmt::format(R"({{"components": [{{"type": "{}", "fields": {{}}}}]}})", component);
}

} // namespace

FrameworkTest::FrameworkTest()
{
    for (const char* name : {"mainpage", "InGamePanel", "GameBackPanel", "winPage"})
        ReplaceTemplate(pageFolder + name, TemplateWith("BasePanel"));
    for (const char* name : {"BlankCanvasPage", "BlankWorldPage"})
        ReplaceTemplate(pageFolder + name, TemplateWith(name));
    ReplaceTemplate("builtin/UILogo", R"({"name": "UILogo"})");

    Data table;
    for (int ordinal = 1; ordinal <= levelCount; ++ordinal) {
        const bool onCanvas = ordinal != 2;
        table.Set(
            LevelIdOf(ordinal),
            Data().Set("Name", "空").Set("Page", onCanvas ? "BlankCanvasPage" : "BlankWorldPage").Set("UI", onCanvas));
    }
    ReplaceText("configfile/check", table.ToJson());
}

Ref<Level> FrameworkTest::EnterLevel(int ordinal)
{
    UI().ShowPanel("mainpage");
    Levels().EnterLevel(LevelIdOf(ordinal));
    UI().ShowPanel("InGamePanel");
    return Levels().GetCurrentLevel();
}

} // namespace VaskFramework

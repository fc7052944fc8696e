/*
 * Replaces the game's screens and level table with blank ones, so that the tests depend on the
 * framework alone. The constructor of the base fixture puts the templates and the table in place
 * before a derived fixture launches the services that read them. EnterLevel then opens the panels
 * and the level in the order the tests rely on.
 */
#include "tests/framework/FrameworkTest.h"

#include "framework/ui/BasePanel.h"

namespace VaskFramework {
namespace {

// One blank page for each kind of level, on the canvas and in the world. The templates name them
// as text, so the registered names and the strings in the constructor must stay equal.
class BlankCanvasPage : public UILevel {};
class BlankWorldPage : public GameLevel {};
/// Like the shell's overlay, it lets the level below it play.
class BlankOverlay : public BasePanel {
    bool CoversLevel() const override { return false; }
};
REGISTER_COMPONENT(BlankCanvasPage);
REGISTER_COMPONENT(BlankWorldPage);
REGISTER_COMPONENT(BlankOverlay);

std::string TemplateWith(std::string_view component)
{
    // Doubled braces stand for single ones in a format string. For BasePanel this gives
    // {"components": [{"type": "BasePanel", "fields": {}}]}.
    return fmt::format(R"({{"components": [{{"type": "{}", "fields": {{}}}}]}})", component);
}

} // namespace

FrameworkTest::FrameworkTest()
{
    for (const char* name : {"mainpage", "GameBackPanel", "winPage"})
        ReplaceTemplate(pageFolder + name, TemplateWith("BasePanel"));
    ReplaceTemplate(pageFolder + "InGamePanel", TemplateWith("BlankOverlay"));
    for (const char* name : {"BlankCanvasPage", "BlankWorldPage"})
        ReplaceTemplate(pageFolder + name, TemplateWith(name));
    ReplaceTemplate("builtin/UILogo", R"({"name": "UILogo"})");

    Data table;
    for (int ordinal = 1; ordinal <= levelCount; ++ordinal) {
        // The page and the UI flag are chosen by the same condition, so a canvas page is not
        // listed as a world level or the other way round.
        const bool onCanvas = ordinal != 2;
        table.Set(
            LevelIdOf(ordinal),
            Data().Set("Name", "空").Set("Page", onCanvas ? "BlankCanvasPage" : "BlankWorldPage").Set("UI", onCanvas));
    }
    // The table is written once, after the loop has filled in all its rows.
    ReplaceText("configfile/check", table.ToJson());
}

Ref<Level> FrameworkTest::EnterLevel(int ordinal)
{
    // The main page goes first and stays at the bottom of the panels, and the overlay comes after
    // the level it belongs to. Tests that list the open panels depend on this order.
    UI().ShowPanel("mainpage");
    Levels().EnterLevel(LevelIdOf(ordinal));
    UI().ShowPanel("InGamePanel");
    return Levels().GetCurrentLevel();
}

} // namespace VaskFramework

/*
 * Picks sounds for the things in a desk-tidying puzzle by their node names. Both clips are chosen
 * once, at creation, and the press and release hooks then play the stored ones.
 */
#include "levels/puzzle/work_sort/UIWorkSortPage.h"

#include "engine/core/Random.h"

namespace game {
namespace {

const char* Either(const char* first, const char* second)
{
    return Random::Float() > 0.5f ? first : second;
}

/// One of the clips that suit the thing's material.
const char* DrawClip(const std::string& thing)
{
    if (thing == "report" || thing == "files" || thing == "calendar")
        return "zhi";
    if (thing == "tablet" || thing == "laptop" || thing == "calculator")
        return Either("suliaoka", "suliaokala");
    if (thing == "stickynote" || thing == "notebook" || thing == "clearglue")
        return Either("mutoukala", "mutoudala");
    // A name in none of the lists gets an empty clip.
    return thing == "coffee" ? Either("chabeinaqi", "chabeifangxia") : "";
}

} // namespace

REGISTER_COMPONENT(UIWorkSortPage);
REGISTER_COMPONENT(WorkSort_ToolController);

void WorkSort_ToolController::OnCreate()
{
    NormalPuzzlePieceControllerTemplate::OnCreate();
    dragSound = DrawClip(node->name);
    // A separate draw: a tablet may get suliaoka for one and suliaokala for the other, while a
    // report gets zhi for both.
    downSound = DrawClip(node->name);
}

void WorkSort_ToolController::OnDown()
{
    Audio().PlayEFF(downSound);
}

void WorkSort_ToolController::OnUp(bool)
{
    Audio().PlayEFF(dragSound);
    Vibrate(15, 0, 0.8f, 0.4f);
}

} // namespace game

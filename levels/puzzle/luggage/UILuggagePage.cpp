/*
 * Looks up the two clips of a thing once, at creation, and plays one on picking up and the other
 * on letting go. On a win the cover is shown and its animation started before the shared win
 * handling runs.
 */
#include "levels/puzzle/luggage/UILuggagePage.h"

#include <tuple>

#include "engine/skeleton/Skeleton.h"

namespace game {
namespace {

/// For letting go, then for picking up.
std::pair<const char*, const char*> ClipsOf(const std::string& thing)
{
    if (thing == "clothes" || thing == "shoes" || thing == "umbrella")
        return {"yifunaqi", "yifufangxia"};
    if (thing == "watch" || thing == "camera")
        return {"suliaoka", "suliaokala"};
    if (thing == "makeup" || thing == "visa")
        return {"shunaqi", "shufangxia"};
    if (thing == "tickets")
        return {"zhinaqi", "zhifangxia"};
    return {"", ""};
}

} // namespace

REGISTER_COMPONENT(UILuggagePage);
REGISTER_COMPONENT(luggageThingsController);

void UILuggagePage::Win()
{
    const Ref<Skeleton> cover = node->Get<Skeleton>("luggage/spine_cover");
    cover->node->SetActive(true);
    // The clip hangs on the animation's events, so it follows the movement of the cover and not
    // the moment of winning. The event's name is ignored.
    cover->Play("animation")->onEvent.Add(this, [this](const std::string&) { Audio().PlayEFF("gaigai"); });
    NormalPuzzlePageTemplate::Win();
}

void luggageThingsController::OnCreate()
{
    NormalPuzzlePieceControllerTemplate::OnCreate();
    // The order must match the pair: "watch" puts "suliaoka" in dragSound, played on release, and
    // "suliaokala" in downSound, played on pick-up.
    std::tie(dragSound, downSound) = ClipsOf(node->name);
}

void luggageThingsController::OnDown()
{
    Audio().PlayEFF(downSound);
}

void luggageThingsController::OnUp(bool)
{
    Audio().PlayEFF(dragSound);
    Vibrate(15, 0, 0.8f, 0.4f);
}

} // namespace game

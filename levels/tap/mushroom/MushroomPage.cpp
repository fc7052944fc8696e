/*
 * Handles picking mushrooms in a fixed order. Dragging a MushroomController lowers it until it
 * comes loose and sets isOk; MushroomsController polls that flag, slides the next one down and
 * sets its isReady, which opens it to the finger. Once the last in the list has its turn, the win
 * waits for isOk on all of them. With an empty list nothing happens.
 */
#include "levels/tap/mushroom/MushroomPage.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Fields.h"

namespace game {
namespace {

/// A seventh of the finger's vertical travel pulls the mushroom down; past this it snaps off.
constexpr float pullRatio = 7;
constexpr float snapDistance = 0.4f;
constexpr float fallGravity = 3;
/// How far the next mushroom slides down into reach, and for how long.
const Vec3 slide{0, -0.8f, 0};
constexpr float slideSeconds = 0.5f;
const std::string basketName = "竹篮外框";

} // namespace

REGISTER_COMPONENT(MushroomPage);
REGISTER_COMPONENT(MushroomController);
REGISTER_COMPONENT(MushroomsController);

void MushroomsController::Describe(Fields& fields)
{
    fields("mushrooms", mushrooms);
}

void MushroomsController::OnCreate()
{
    if (!mushrooms.empty())
        mushrooms.front()->isReady = true;
}

void MushroomsController::OnUpdate()
{
    if (!isComplete || mushrooms.empty())
        return;
    if (currentIndex + 1 >= static_cast<int>(mushrooms.size())) {
        const bool allPicked = std::ranges::all_of(mushrooms, [](const Ref<MushroomController>& m) { return m->isOk; });
        const Ref<MushroomPage> page = node->GetAbove<MushroomPage>();
        if (allPicked && !page->IsWin)
            page->Win();
        return;
    }
    if (!mushrooms[currentIndex]->isOk)
        return;
    // Keeps further updates out until the slide is over.
    isComplete = false;
    ++currentIndex;
    const Ref<MushroomController> next = mushrooms[currentIndex];
    next->SetEnabled(false);
    next->node->MoveTo(next->node->Position() + slide, slideSeconds).OnComplete(this, [this, next] {
        isComplete = true;
        // The place noted in OnCreate is the one before the slide, 0.8 higher; without this a
        // release would spring the mushroom back up there.
        next->originalPosition = next->node->Position();
        next->isReady = true;
        next->SetEnabled(true);
    });
}

void MushroomController::OnCreate()
{
    rb = node->Get<Body2D>();
    originalPosition = node->Position();
}

bool MushroomController::Ignores() const
{
    return isOk || !isReady || IsGameLevelPaused();
}

void MushroomController::OnColliderPress(const PointerEvent& event)
{
    if (Ignores())
        return;
    isHeld = true;
    currentMousePosition = event.WorldPosition();
    currentPosition = node->Position();
}

void MushroomController::OnColliderDrag(const PointerEvent& event)
{
    // A finger that came down before this mushroom's turn has no start to pull from.
    if (Ignores() || !isHeld)
        return;
    const Vec2 pointer = event.WorldPosition();
    Vec3 position = node->Position();
    // The absolute value makes a push up lower it too. A travel of 2.1 units gives 0.3, and it
    // takes more than 2.8 to pass snapDistance.
    position.y = currentPosition.y - std::abs(pointer.y - currentMousePosition.y) / pullRatio;
    node->SetPosition(position);
    if (Distance(Vec2(position), currentPosition) <= snapDistance)
        return;
    isOk = true;
    isHeld = false;
    // From here physics carries the fall; isOk already keeps later drags and the release from
    // moving it.
    rb->type = BodyType::Dynamic;
    rb->gravityScale = fallGravity;
    node->KillTweens();
    node->MoveTo(position + Vec3(0, -1, 0), 0.03f);
    Audio().PlayRandomEFF({"paopaomeng", "paopaomeng2"});
    Vibrate(30, 0, 0.6f, 0.5f);
}

void MushroomController::OnColliderRelease(const PointerEvent&)
{
    // Cleared before the check, so that even an ignored release ends the hold.
    isHeld = false;
    if (Ignores())
        return;
    node->KillTweens();
    node->MoveTo(originalPosition, 0.3f);
}

void MushroomController::OnCollisionBegin(const Contact2D& contact)
{
    // isFall lets the landing sound play once, however often the mushroom touches the basket.
    if (isFall || contact.node->name != basketName)
        return;
    isFall = true;
    Audio().PlayEFF("zhifangxia2");
}

} // namespace game

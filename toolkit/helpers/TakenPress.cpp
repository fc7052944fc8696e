/*
 * Finds the frontmost node under the point and its nearest press, click or drag handler, then
 * compares that with `level`.
 */
#include "toolkit/helpers/TakenPress.h"

#include "engine/input/CanvasPointer.h"
#include "engine/input/Delivery.h"
#include "engine/scene/Scene.h"

namespace game {

bool IsPressTakenElsewhere(Vec2 screenPoint, const Ref<Node>& level)
{
    const Ref<Node> front = FrontNodeAt(screenPoint, Scene::Current().Root());
    const Ref<Node> taker = NearestHandler<PressHandler, ClickHandler, DragHandler>(front, nullptr);
    // Without a handler, nobody takes the press.
    return taker && !taker->IsWithin(level);
}

} // namespace game

/*
 * Adds a canvas under the scene's root, ordered from a million upwards by the overlay's enum
 * value, so that FingerDot comes after Gui.
 */
#include "engine/ui/Overlay.h"

#include "engine/render/Canvas.h"
#include "engine/scene/Scene.h"

namespace engine {

Ref<Node> AddOverlayCanvas(std::string name, Overlay overlay)
{
    constexpr int firstOrder = 1'000'000;
    const Ref<Node> node = Scene::Current().Root()->AddChild(std::move(name));
    const Ref<Canvas> canvas = node->Add<Canvas>();
    canvas->layer = SortingLayer::GlobalUI;
    canvas->order = firstOrder + static_cast<int>(overlay);
    return node;
}

} // namespace engine

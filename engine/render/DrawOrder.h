#pragma once

#include "engine/render/DrawScope.h"
#include "engine/render/Drawable.h"
#include "engine/render/Mask.h"

namespace engine {

/// Everything that the scene draws, back to front. It is good only until game code next runs.
class DrawOrder {
public:
    struct Item {
        Drawable* drawable;
        DrawScope scope;
        float distance = 0;
        /// A drawable with solids is listed twice: for them, and for the rest.
        bool isSolids = false;
        /// The shape of a mask that does not show it: it only catches the pointer.
        bool isHidden = false;
    };

    struct MaskUse {
        const Mask* mask;
        /// Its own scope, which names the mask around it.
        DrawScope scope;
    };

    DrawOrder();

    const View& ViewOf(const DrawScope& scope) const { return scope.onCanvas ? canvasView : worldView; }

    std::vector<Item> items;
    std::vector<MaskUse> masks;

private:
    void Visit(const Node& node, DrawScope scope);
    void Add(Drawable& drawable, const DrawScope& scope, bool isHidden);

    View canvasView;
    View worldView;
};

} // namespace engine

#pragma once

#include "engine/input/Handlers.h"

#include <vector>

namespace engine {

/// The node of the front picture at that point of the screen, among those within `scope`.
Ref<Node> FrontNodeAt(Vec2 position, Ref<Node> scope);

/// One finger's way over the canvases, from its press to its release.
class CanvasPointer {
public:
    /// Only nodes within `scope` hear of it.
    CanvasPointer(int pointer, Vec2 position, Ref<Node> scope);

    /// The node that this finger drags, or will drag once it has moved enough.
    Ref<Node> DragTarget() const { return dragTarget; }
    bool IsDragging() const { return isDragging; }
    void GiveUpDrag() { dragTarget = nullptr; }

    void Press();
    /// Once in each held frame.
    void Hold(Vec2 position);
    void Release(bool mayClick);

private:
    void Hover(Ref<Node> front);
    void BeginDragIfFar();

    PointerEvent event;
    Ref<Node> scope;
    Ref<Node> pressTarget;
    Ref<Node> dragTarget;
    std::vector<Ref<Node>> entered;
    bool isDragging = false;
};

} // namespace engine

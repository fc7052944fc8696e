#pragma once

#include <array>

#include "engine/ui/Image.h"
#include "toolkit/drag/DragComponent.h"
#include "toolkit/erase/EraseTransparentMask.h"

namespace game {

/// Pencil scribbles on a notebook page, rubbed out with an eraser. The page takes every drag and moves the eraser;
/// the finger rubs. Crumbs of rubber pile up as the marks go, and blow away at the end.
class UIEraserPage : public DragCheckComponent {
public:
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

protected:
    void OnCreate() override;

private:
    void OnErase(float ratio);
    void OnEndErase();
    /// Leaves a crumb of rubber where the eraser is.
    void MakeCrumb();
    /// Shows the eraser at rest or pressed down.
    void ShowEraser(const SpritePtr& sprite);

    Ref<EraseTransparentMask> eraseMask;
    /// "mud1" to "mud5", which crumbs are copied from.
    std::array<Ref<Node>, 5> muds;
    SpritePtr sprite_eraser;
    SpritePtr default_eraser;
    Ref<Image> mudImage;
    Ref<Node> mudNode;
    /// A crumb may be made at the next drag.
    bool allowCreate = false;
    /// The share rubbed out in steps of half a per cent, and itself, as last reported.
    int lastRatioIndex = 0;
    float lastRatio = 0;
};

} // namespace game

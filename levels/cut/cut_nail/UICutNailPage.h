#pragma once

#include "engine/physics2d/Contact2D.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "toolkit/drag/DragComponent.h"

namespace game {

/// A hand with three long nails and a pair of nail clippers. Let go on the next nail, the clippers press and clip it,
/// and glide home; the nails go in the order 3, 2, 1, and the level is won when the clippers are home after the third.
class UICutNailPage : public UILevel {
public:
    Ref<Image> nail;
    Ref<Node> nailclippers;

    /// The monster screws its eyes shut for a moment.
    void Flinch();

protected:
    void OnCreate() override;
};

/// The clippers. They clip only once they have been let go, and only the nail whose number is next.
class nailclippersController : public DragComponent, public ContactHandler2D {
public:
    /// The number of the next nail to clip; none is left at 0.
    int Index = 3;

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnCollisionStay(const Contact2D& contact) override;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    Routine CutNail(Ref<Node> obj);
    /// Marks where the next nail is to be clipped.
    void ShowNext();
    bool TakesDrag() const { return newAllowDrag && !IsGameLevelPaused(); }

    Ref<UICutNailPage> page;
    Ref<Image> img_nailclippears;
    SpritePtr spr_narmal, spr_down;
    Vec2 defaultPos;
    /// Let go, and free to clip.
    bool allowCut = false;
    /// Cleared while the clippers glide home.
    bool newAllowDrag = true;
    /// The drag began while the clippers could be dragged, so that one begun during the glide stays ignored.
    bool isDragging = false;
};

} // namespace game

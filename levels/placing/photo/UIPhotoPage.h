#pragma once

#include "engine/skeleton/Skeleton.h"
#include "toolkit/rotators/RotateComponent.h"

namespace game {

/// A photo of a day at the seaside hangs crooked from its nail. Sideways drags on it tip it round; let go a little
/// the right side of straight, it settles level, its glass glints, and the level is won.
class UIPhotoPage : public RotateComponent {
public:
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

protected:
    void OnCreate() override;

private:
    /// "spine_photo" under the photo: the glint.
    Ref<Skeleton> spine_photo;
    /// The drag began on the photo.
    bool allowDrag = false;
    /// The photo was let go straight, and settles.
    bool willWin = false;
    /// The pointer in the world at the previous drag event.
    Vec2 startPos;
};

} // namespace game

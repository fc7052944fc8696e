#pragma once

#include "engine/physics2d/Body2D.h"
#include "engine/physics2d/Collider2D.h"
#include "framework/Framework.h"
#include "framework/ui/UIDepth.h"
#include "toolkit/drag/DragComponent.h"

namespace game {

/// Pictures have fallen off a gallery's wall; each is lifted back into the frame named after it, and the level is
/// won when every one hangs.
class UIGalleryPage : public UILevel {
public:
    /// Wins once every picture hangs in its frame.
    void CheckWin();

private:
    void OnCreate() override;
    void OnEnable() override;

    Ref<Node> pictures;
    bool firstEnable = true;
};

/// One picture. Let go with its middle over the frame named after it and a "_", it glides in and stays; let go
/// anywhere else, it falls again.
class PictureController : public DragComponent {
public:
    /// It hangs in its frame.
    bool IsOk = false;
    /// The sorting order of its next lift; each lift of this picture raises it.
    int DragOrder = 170;

    void Describe(Fields& fields) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

private:
    void OnCreate() override;
    void Hang(const Ref<Node>& frame);

    Ref<UIGalleryPage> page;
    Ref<Body2D> rig2D;
    Ref<Collider2D> boxCollider2D;
    Ref<UIDepth> uIDepth;
    /// It is on its way into the frame: no finger takes it until it hangs.
    bool gliding = false;
    bool held = false;
};

} // namespace game

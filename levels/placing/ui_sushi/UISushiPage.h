#pragma once

#include "engine/physics2d/Body2D.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/ui/Image.h"
#include "toolkit/drag/DragComponent.h"

namespace game {

/// Six pieces of sushi ride a belt that runs to the left and comes round again. Each one lifted off it and dropped on
/// its own place in the lacquer box glides there and stays; when the sixth has settled, the lid comes down and the
/// level is won.
class UISushiPage : public UILevel {
public:
    /// Counts a settled piece, and closes the box at the sixth.
    void CheckWin();

    /// The last sorting order given to a lifted piece, shared by all of them.
    int maxOrder = 160;

protected:
    void OnCreate() override;

private:
    Ref<Skeleton> spine_box;
    /// Pieces settled in the box.
    int Count = 0;
};

/// One piece, named after its kind; its place in the box is named the same with a trailing underscore.
class SushiController : public DragComponent {
public:
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    /// Settled in the box.
    bool IsOk = false;
    /// Riding the belt.
    bool Moving = true;
    /// Belt travel in each physics step, in world units.
    float speed = 0.1f;

    void Describe(Fields& fields) override;

protected:
    void OnStart() override;
    void OnPhysicsStep() override;

private:
    /// Shows the piece lifted, or on its belt plate, at the picture's own size.
    void ShowSprite(const std::string& prefix);
    /// Glides onto its place, and settles there.
    void GlideTo(Ref<Node> place);

    /// The belt; its width is the wrap length.
    Ref<Node> rangeRect;
    Ref<UISushiPage> page;
    Ref<Body2D> rig2D;
    Ref<Collider2D> boxCollider2D;
    Ref<Image> sushiImage;
    Ref<UIDepth> uIDepth;
    /// Dropped on its place and gliding there.
    bool isIn = false;
};

} // namespace game

#pragma once

#include <optional>

#include "engine/physics2d/Body2D.h"
#include "engine/ui/Image.h"
#include "framework/Framework.h"

namespace game {

/// A fold line v = k u + b in a sheet's unit space, where (0, 0) is the bottom left of its rectangle and (1, 1) the
/// top right. The shader "peelfold" draws a picture folded along it from the inputs `_K`, `_B` and `_NeedReverse`.
struct FoldLine {
    float k = 0;
    float b = 1;

    /// The perpendicular bisector of two world points, with its slope measured in world units.
    static FoldLine Between(Ref<Node> sheet, Vec2 anchor, Vec2 pull);
};

/// Folds a sheet's picture along the perpendicular bisector of two world points, so that the anchor lands on the pull.
/// `_NeedReverse` takes the anchor's world height: an anchor below the middle of the screen lifts the side below the
/// line.
void FoldBetween(Ref<Image> sheet, Vec2 anchor, Vec2 pull);
/// Moves the fold line towards `b`, and its slope towards `k` if given, by `rate` shares of the way a second.
Routine FoldTowards(Ref<Image> sheet, std::optional<float> k, float b, float rate);

/// A sticker that must be peeled before it can be moved: dragging from its edge folds it back along a line that
/// follows the finger, and past a distance it comes free. The levels' stickers say what a press, a drag and a release
/// mean beyond that, and what they sound like.
class FoldPeelSticker : public Controller {
public:
    /// Drag, in the sticker's own units, up to which the fold follows the finger.
    float basicDragDistance = 0;
    /// The same when the finger has gone round to the far side of the sticker.
    float setDragDistance = 0;

    void Describe(Fields& fields) override;

protected:
    enum class Peel { Folding, Stuck, Freed };

    void OnCreate() override;
    void OnEnable() override;

    /// What every press does: holds the body still and remembers where the peel starts.
    void BeginPeel(Vec2 screenPoint);
    /// One drag step of the peel: the fold follows, stays, or the sticker comes free (and `canMove` is set).
    Peel PeelStep(Vec2 screenPoint);
    /// What every release does: lets the body go and flattens the fold.
    void EndPeel();
    /// Puts a free sticker's middle under the finger, at its own depth.
    void FollowFinger(Vec2 screenPoint);
    /// Keeps a free sticker on the screen, though up to three eighths of it may hang over the edge.
    void ClampToScreen();

    /// Once a press, when the drag passes 20 units.
    virtual void OnPeelStart() {}

    void SetFold(FoldLine line, float needReverse);

    Ref<Node> rt;
    Ref<Image> image;
    Ref<Body2D> rb;
    Vec2 startLocalPoint;
    bool playOneceSFX = false;
    /// The last fold lifted a bottom corner.
    bool isNeedReverse = false;
    /// Peeled free during this press.
    bool canMove = false;

private:
    void UpdateFold(Vec2 drag);
};

} // namespace game

#pragma once

#include "engine/input/Handlers.h"
#include "engine/physics2d/Contact2D.h"
#include "engine/ui/Image.h"
#include "framework/Framework.h"

namespace game {

/// An open mouth with plaque on its teeth, and a toothbrush on the shelf below: brisk strokes scrub it away.
class BrushTeethPage : public UILevel {};

/// The toothbrush. Every stroke of more than 30 pixels between two drag events scrubs one stain under its bristles a
/// step lighter; its bristles bend against the way of the last such stroke.
class TeethBrushController : public Controller, public DragHandler, public ContactHandler2D {
public:
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    /// The brush stays where it was let go.
    void OnEndDrag(const PointerEvent&) override {}

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnTriggerStay(const Contact2D& contact) override;

private:
    void Scrub(const Ref<Node>& stain);
    void Foam(Vec2 around);
    Routine Finale();

    Ref<BrushTeethPage> page;
    /// Bristles after a leftward stroke, and after a rightward one.
    Ref<Node> left;
    Ref<Node> right;
    Ref<Node> bubble1;
    Ref<Node> bubble2;
    Ref<Node> star1;
    Ref<Node> star2;
    /// The stains are its children.
    Ref<Node> teeth;
    Vec3 originalPos;
    bool isWin = false;
    /// A brisk stroke is waiting to scrub.
    bool isBrushing = false;
    /// From the finger to the brush, in world units.
    Vec2 posDelta;
    /// The pointer at the previous drag event, in pixels.
    Vec2 lastPos;
};

/// A blob of foam, which fades a hundredth a frame.
class BubbleMono : public Controller {
protected:
    void OnCreate() override { img = node->Get<Image>(); }
    void OnUpdate() override;

private:
    Ref<Image> img;
};

} // namespace game

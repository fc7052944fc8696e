#pragma once

#include <array>

#include "engine/input/Handlers.h"
#include "engine/ui/Image.h"
#include "toolkit/erase/StainEraser.h"

namespace game {

class DirtyController;

/// A rug with seven stains and a rag to scrub them off. The rug's end folds back: two stains lie on the part that it
/// then covers, and one on the floorboards beneath it.
class CleanCarpetPage : public UILevel {
public:
    /// The rug's end is folded back; only its corner writes this.
    bool isFlipCarpet = false;
    /// The scrub sound may play.
    bool canPlaySFX = true;

    /// Scrubs at a screen point every stain that can be reached.
    void Clean(Vec2 position);
    void CheckWin();

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    /// "Dirty01" to "Dirty07".
    std::array<Ref<DirtyController>, 7> dirty;
    /// Seconds since the scrub sound last played.
    float timer = 0;
};

/// One stain.
class DirtyController : public StainEraser {
protected:
    void OnStart() override;
    void OnStampErased() override;
    void OnComplete() override { page->CheckWin(); }

private:
    Ref<CleanCarpetPage> page;
};

/// The rag, which follows the finger and scrubs where its middle is.
class CleanRagController : public Controller, public PressHandler, public DragHandler {
public:
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

protected:
    void OnCreate() override;

private:
    Ref<CleanCarpetPage> page;
    Ref<Node> rt;
    /// From the finger to the rag, in world units.
    Vec2 posDelta;
};

/// The end of the rug, which a sideways drag folds back and which settles flat or folded when let go.
class CarpetFlipController : public Controller, public PressHandler, public DragHandler {
public:
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    /// Lays the face and the underside out for a fold.
    void Move(float p_ratio);
    void OnPointerUp(const PointerEvent& event) override;

    float Ratio() const { return ratio_; }
    void SetRatio(float value);

protected:
    void OnCreate() override;

private:
    Routine Settle();

    Ref<Image> mainImage;
    Ref<Image> backImage;
    Ref<CleanCarpetPage> page;
    Vec2 lastPos;
    float ratio_ = 0;
    /// The fold sound may play.
    bool canPlaySFX = true;
};

} // namespace game

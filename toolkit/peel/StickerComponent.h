#pragma once

#include "engine/input/Handlers.h"
#include "engine/ui/Image.h"
#include "framework/Framework.h"

namespace game {

/// A sticker that the finger peels off along a fold: its face, the child "mainImage", shrinks from one edge while its
/// back, the child "backImage", folded over, grows beside the fold. Peeled far enough, it flies off the screen.
class StickerComponent : public Controller, public DragHandler {
public:
    /// The way the fold travels; `Left` peels the right edge towards the left.
    enum class StickerDirection { Left, Right, Up, Down };

    /// A drag counts while the finger stays on the peeling side of the press, so that the sticker can be laid back.
    bool AllowReturn = true;
    /// The grab point chooses the edge that peels.
    bool AutoRefresh = true;
    /// The peel follows the finger's distance, instead of advancing at `speed` while the finger moves.
    bool IsReal = false;
    /// Set when the sticker starts to fly off, which it does once.
    bool allowWin = false;
    /// The peeled share beyond which it flies off.
    float canWin = 0.8f;
    /// Share a second, when it does not follow the finger's distance.
    float speed = 1;
    Ref<Image> DragImage;
    Ref<Image> mainImage;
    Ref<Image> backImage;
    StickerDirection curDirection = StickerDirection::Left;

    Signal<> OnComplete;
    Signal<> OnBeginDragFunc;
    Signal<> OnDragFunc;
    Signal<> OnEndDragFunc;
    Signal<> OnRefreshDirectionEnd;
    Signal<> OnWillWin;
    Signal<> OnRatioValueChanged;

    /// The signed peeled share: positive for `Left` and `Down`, negative for `Right` and `Up`.
    float Ratio() const { return ratio_; }

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    /// Lays the two images out for a peeled share.
    virtual void Move(bool isVertical, float p_ratio);
    void OnEndDrag(const PointerEvent& event) override;
    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;

private:
    void RefreshDirection(StickerDirection direction);
    void SetRatio(float value);
    bool IsVertical() const { return curDirection == StickerDirection::Up || curDirection == StickerDirection::Down; }

    Vec2 startPos;
    Vec2 lastPos;
    float ratio_ = 0;
};

} // namespace game

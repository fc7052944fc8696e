#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

/// How an image shows only a share of itself: from one side, or by a sweep about its middle that starts at that side.
enum class Fill { None, Linear, Radial };
enum class Side { Left, Bottom, Right, Top };

/// A sprite stretched over its node's rectangle, or a plain colour when it has none.
class Image : public Graphic {
public:
    SpritePtr sprite;
    /// Keeps the sprite's borders, if it has any, from stretching.
    bool sliced = true;
    /// Catches the pointer only inside the sprite's outline.
    bool hitShape = false;
    Fill fill = Fill::None;
    Side fillOrigin = Side::Left;
    bool clockwise = true;
    float fillAmount = 1;

    /// Gives the node the sprite's own size.
    void SetNativeSize();
    /// Shows a copy of the sprite from now on, and returns the copy's pixels to be written to.
    TexturePtr MakeWritable();
    Tween FillTo(float amount, float seconds);

    void Draw(Painter& painter) const override;
    bool Contains(Vec2 point) const override;
    void Describe(Fields& fields) override;

private:
    bool IsFull() const { return fill == Fill::None || fillAmount >= 1; }
    bool IsSliced() const { return sliced && sprite && sprite->border != Vec4(); }
    void DrawSlices(Painter& painter) const;
    void DrawFilled(Painter& painter, const Picture& picture, Rect rect) const;
};

} // namespace engine

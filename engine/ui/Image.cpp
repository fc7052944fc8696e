/*
 * Draws a picture over its node's rectangle, whole, in nine slices or cut to a linear or radial
 * fill, and tests whether a point hits it. Slices and partial fills both go through DrawFilled,
 * which places its cutting lines relative to the whole node, so that a fill runs unbroken across
 * the slices. FillTo only changes fillAmount, which drawing reads.
 */
#include "engine/ui/Image.h"

#include "engine/render/Clipping.h"
#include "engine/render/Painter.h"
#include "engine/scene/Registry.h"

namespace engine {
namespace {

constexpr float halfTurn = 180;

/// From the middle toward that side.
Vec2 Toward(Side side)
{
    // In the order left, bottom, right, top, as Describe names them.
    constexpr int xs[] = {-1, 0, 1, 0}, ys[] = {0, -1, 0, 1};
    return Vec2(xs[static_cast<int>(side)], ys[static_cast<int>(side)]);
}

/// The four lines that cut a rectangle into slices. Borders that do not fit shrink.
std::array<Vec2, 4> SliceLines(Rect rect, Vec4 border)
{
    const Vec2 low(border.x, border.y), high(border.z, border.w);
    // Borders of 20 and 20 in a width of 30 give 30 / 40 = 0.75, so each shrinks to 15 and the
    // middle is empty. The floor of 1 avoids dividing by zero without borders.
    const Vec2 room = glm::clamp(rect.Size() / glm::max(low + high, 1.f), 0.f, 1.f);
    return {rect.min, rect.min + low * room, rect.max - high * room, rect.max};
}

} // namespace

REGISTER_COMPONENT(Image);

void Image::SetNativeSize()
{
    if (sprite)
        node->SetSize(sprite->size);
}

TexturePtr Image::MakeWritable()
{
    if (!sprite)
        throw std::logic_error(node->Path() + " has no sprite to write to");
    // The image keeps the copy, so it draws from the very texture it hands out.
    sprite = sprite->WritableCopy();
    return sprite->picture.texture;
}

Tween Image::FillTo(float amount, float seconds)
{
    // An ease may overshoot, so every step is clamped as well as the target.
    return TweenValue(
        this, [this] { return fillAmount; }, [this](float value) { fillAmount = Clamp01(value); }, Clamp01(amount),
        seconds);
}

void Image::Draw(Painter& painter) const
{
    if (IsSliced())
        DrawSlices(painter);
    else if (!IsFull())
        DrawFilled(painter, sprite ? sprite->picture : Picture(), node->LocalRect());
    else if (sprite)
        painter.DrawSprite(*sprite, node->LocalRect());
    else
        painter.LoneQuad({}, node->LocalRect());
}

void Image::DrawSlices(Painter& painter) const
{
    const Rect area = sprite->picture.area;
    const auto to = SliceLines(node->LocalRect(), sprite->border);
    auto from = SliceLines({{}, sprite->size}, sprite->border);
    // Moves the lines from sprite units into the texture's area. For a sprite 100 wide whose area
    // spans 0.5 to 1, a line at 10 lands on 0.55.
    for (Vec2& line : from)
        line = area.min + line / sprite->size * area.Size();
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            const auto cell = [&](const std::array<Vec2, 4>& lines) {
                return Rect{{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
            };
            DrawFilled(painter, {sprite->picture.texture, cell(from)}, cell(to));
        }
}

void Image::DrawFilled(Painter& painter, const Picture& picture, Rect rect) const
{
    // Slices can be empty, and the cuts below divide by the size.
    if (rect.Size().x == 0 || rect.Size().y == 0 || (fill != Fill::None && fillAmount <= 0))
        return;
    if (IsFull())
        return painter.Quad(picture, rect);

    // Lines are given in a space where the whole image spans -1 to 1, and cut the texture coordinates of `rect`.
    const Rect whole = node->LocalRect();
    // With a node from -50 to 50, point 0.8 is at 40, which is 0.5 of the way across a slice from
    // 30 to 50. The direction is scaled alike, to keep its slant.
    const auto keepLeft = [&](const std::vector<Vec2>& part, Vec2 point, Vec2 direction) {
        const Vec2 half = whole.Size() / 2.f;
        return KeepLeftOf(part, (whole.Centre() + point * half - rect.min) / rect.Size(),
                          direction * half / rect.Size());
    };
    const std::vector<Vec2> square = Corners({{0, 0}, {1, 1}});
    const Vec2 origin = Toward(fillOrigin);
    // From the left with 0.25 filled, the line stands at -0.5 and points up, so the left quarter
    // stays.
    if (fill == Fill::Linear)
        return painter.Part(picture, rect, keepLeft(square, origin * (1 - 2 * fillAmount), {origin.y, -origin.x}));

    const float sweep = 2 * halfTurn * fillAmount;
    // The sector is drawn counterclockwise from start. A clockwise quarter from the top, at 90
    // degrees, therefore starts at 0.
    const float start = AngleOf(origin) - (clockwise ? sweep : 0);
    // Two cuts can leave a wedge of at most half a turn, so 270 degrees are drawn as 180 and 90.
    for (float done = 0; done < sweep; done += halfTurn) {
        const Vec2 end = Direction(start + std::min(done + halfTurn, sweep));
        painter.Part(picture, rect, keepLeft(keepLeft(square, {}, Direction(start + done)), {}, -end));
    }
}

bool Image::Contains(Vec2 point) const
{
    if (!Graphic::Contains(point))
        return false;
    const Rect rect = node->LocalRect();
    // The shape is tested only where the sprite is stretched evenly over a rectangle that has a
    // size. The fill is not considered, so the unfilled share still catches the pointer.
    if (!hitShape || !sprite || IsSliced() || rect.Size().x == 0 || rect.Size().y == 0)
        return true;
    // On a node 100 wide, a point at 75 lies 50 units right of the pivot of a sprite 200 wide with
    // its pivot at 0.5.
    const Vec2 onSprite = ((point - rect.min) / rect.Size() - sprite->pivot) * sprite->size;
    return sprite->DistanceTo(onSprite) <= std::max(hitPadding, 0.f);
}

void Image::Describe(Fields& fields)
{
    Graphic::Describe(fields);
    fields("sprite", sprite);
    fields("sliced", sliced);
    fields("hitShape", hitShape);
    fields("fill", fill, {"none", "linear", "radial"});
    fields("fillOrigin", fillOrigin, {"left", "bottom", "right", "top"});
    fields("clockwise", clockwise);
    fields("fillAmount", fillAmount);
}

} // namespace engine

/*
 * Turns the scene's draw order into the batches and masks of a DrawList. Compose() sets the
 * background, then Run() walks the items in order, finds what the masks around each leave visible,
 * and lets the drawable paint through a Painter set up with that state. The list's viewport must
 * be set beforehand, since scissors are computed from it.
 */
#include "engine/render/Composer.h"

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/DrawOrder.h"
#include "engine/render/Painter.h"

namespace engine {
namespace {

/// What the masks around something leave of the picture.
struct Opening {
    // In pixels from the viewport's corner, not the target's.
    PixelRect scissor;
    // An index into the list's masks.
    int mask = DrawState::noMask;
};

class Composer {
public:
    explicit Composer(DrawList& list) : list(list), openings(order.masks.size()) {}

    void Run()
    {
        for (const DrawOrder::Item& item : order.items) {
            const Drawable& drawable = *item.drawable;
            const Color tint = drawable.color * Color{1, 1, 1, item.scope.alpha};
            // Skipped before its mask is looked up, so a mask with nothing visible inside is not
            // drawn at all.
            if (item.isHidden || tint.a <= 0)
                continue;
            const Opening opening = OpeningOf(item.scope.mask);
            if (opening.scissor.IsEmpty())
                continue;
            list.usesDepth |= item.isSolids;
            // Depth counts from the first solids in the order onwards; what came earlier is drawn
            // without a test. On a canvas only drawables that have solids take part, and the rest
            // go by order alone.
            const bool testsDepth = list.usesDepth && (!item.scope.onCanvas || drawable.HasSolids());
            DrawState state = StateOf(item.scope, opening, &drawable);
            state.depth = testsDepth ? DepthUse::Test : DepthUse::None;
            Painter painter = PainterFor(*drawable.node, item.scope, list.batches, std::move(state));
            painter.tint = tint;
            Guarded(drawable, [&] { item.isSolids ? drawable.DrawSolids(painter) : drawable.Draw(painter); });
        }
    }

private:
    const Mat4& ToClip(const DrawScope& scope) const { return scope.onCanvas ? canvasToClip : worldToClip; }

    Mat4 ClipMatrix(bool onCanvas) const
    {
        const View& view = order.ViewOf({.onCanvas = onCanvas});
        return view.Projection() * view.ToEye();
    }

    DrawState StateOf(const DrawScope& scope, Opening opening, const Drawable* drawable) const
    {
        DrawState state{.transform = ToClip(scope), .scissor = opening.scissor, .mask = opening.mask};
        if (drawable && drawable->material.shader)
            state.material = drawable->material;
        return state;
    }

    Painter PainterFor(const Node& node, const DrawScope& scope, std::vector<DrawBatch>& batches, DrawState state)
    {
        Painter painter(list, batches, order.ViewOf(scope), std::move(state));
        painter.matrix = node.DrawMatrix();
        painter.unit = scope.onCanvas ? 1 : 1 / canvasUnitsPerWorldUnit;
        return painter;
    }

    PixelRect ToPixels(Rect onScreen) const
    {
        const Vec2 size(list.viewport.width, list.viewport.height);
        const auto pixel = [&](Vec2 point) {
            // Corners are rounded, not sizes, so rectangles that share an edge meet without a gap
            // or an overlap. Clamping keeps what lies off the screen inside the viewport.
            return glm::ivec2(glm::round(glm::clamp(point / Screen::size, 0.f, 1.f) * size));
        };
        const glm::ivec2 min = pixel(onScreen.min), max = pixel(onScreen.max);
        return {min.x, min.y, max.x - min.x, max.y - min.y};
    }

    Opening OpeningOf(int mask)
    {
        if (mask == DrawScope::noMask)
            return {{0, 0, list.viewport.width, list.viewport.height}};
        // Opened on first use and then kept, so a mask shared by many items enters the list once.
        if (!openings[mask])
            openings[mask] = Open(order.masks[mask]);
        return *openings[mask];
    }

    Opening Open(const DrawOrder::MaskUse& use)
    {
        const Node& node = *use.mask->node;
        const Drawable* shape = use.mask->Shape();
        const Mat4 toClip = ToClip(use.scope) * node.DrawMatrix();
        const auto bounds = ScreenBounds(shape ? shape->LocalBounds() : Bounds::Of(node.LocalRect()), toClip);
        // Goes through the enclosing masks first, so an outer mask is in the list before those
        // inside it, and the scissor can only shrink on the way in.
        Opening opening = OpeningOf(use.scope.mask);
        opening.scissor = opening.scissor.Intersection(ToPixels(bounds.value_or(Rect())));
        // An upright rectangle is fully described by its scissor, so it adds no mask and passes on
        // the one around it.
        if (opening.scissor.IsEmpty() || (!shape && IsUpright(toClip)))
            return opening;

        DrawMask drawn{.bounds = opening.scissor};
        // Counts only the masks that are drawn: a shape inside a shape has level 1, even with an
        // upright rectangle between them.
        drawn.level = opening.mask == DrawState::noMask ? 0 : list.masks[opening.mask].level + 1;
        Painter painter = PainterFor(node, use.scope, drawn.batches, StateOf(use.scope, opening, shape));
        if (shape)
            Guarded(*shape, [&] { shape->Draw(painter); });
        else
            painter.LoneQuad({}, node.LocalRect());
        // The index that the next line's push gives it.
        opening.mask = std::ssize(list.masks);
        list.masks.push_back(std::move(drawn));
        return opening;
    }

    DrawList& list;
    // Declared ahead of the matrices and the openings because their initialisers read it.
    const DrawOrder order;
    const Mat4 canvasToClip = ClipMatrix(true);
    const Mat4 worldToClip = ClipMatrix(false);
    std::vector<std::optional<Opening>> openings;
};

} // namespace

void Compose(DrawList& list)
{
    const Ref<Camera> camera = Camera::World();
    // Without a camera the background is black; a camera's own is made opaque.
    list.background = Texel::From(camera ? camera->background.WithAlpha(1) : Color::Rgb(0));
    Composer(list).Run();
}

} // namespace engine

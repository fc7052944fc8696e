#include "engine/effects/Fracture.h"

#include "engine/core/Random.h"
#include "engine/physics2d/Body2D.h"
#include "engine/physics2d/Polygon.h"
#include "engine/render/Painter.h"
#include "engine/render/Sorting.h"
#include "engine/render/SpriteView.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Image.h"

namespace engine {
namespace {

constexpr float leastSpeedShare = 0.6f;
constexpr float fastestSpin = 240;

/// Draws a convex part of a picture.
class Fragment : public Drawable {
public:
    Picture picture;
    /// Where the whole picture would lie, and the part in its texture coordinates.
    Rect whole;
    Polygon part;

    void Draw(Painter& painter) const override { painter.Part(picture, whole, part); }
    Bounds LocalBounds() const override
    {
        return Bounds::Of({glm::min(whole.min, whole.max), glm::max(whole.min, whole.max)});
    }
};

/// What a node shows, and over which rectangle; a flipped one runs backwards.
struct Shown {
    Ref<Drawable> drawable;
    SpritePtr sprite;
    Rect rect;
};

Shown ShownBy(const Node& node)
{
    if (const Ref<SpriteView> view = node.Get<SpriteView>())
        return {view, view->sprite, view->sprite ? view->Placement() : Rect()};
    const Ref<Image> image = node.Get<Image>();
    return {image, image ? image->sprite : nullptr, node.LocalRect()};
}

/// Points on the sprite, from its pivot. Each is the loneliest of a few tries, which makes the fragments alike in size.
std::vector<Vec2> ScatterSeeds(const Sprite& sprite, int count)
{
    constexpr int tries = 8;
    std::vector<Vec2> seeds;
    while (std::ssize(seeds) < count) {
        Vec2 best;
        float bestRoom = -1;
        for (int i = 0; i < tries; ++i) {
            const Vec2 point = (Vec2{Random::Float(), Random::Float()} - sprite.pivot) * sprite.size;
            float room = sprite.Covers(point) ? Length(sprite.size) : 0;
            for (Vec2 seed : seeds)
                room = std::min(room, Distance(seed, point));
            if (room > bestRoom) {
                best = point;
                bestRoom = room;
            }
        }
        seeds.push_back(best);
    }
    return seeds;
}

/// The part of a convex polygon that is no nearer to `rival` than to `seed`.
Polygon NearerPart(const Polygon& cell, Vec2 seed, Vec2 rival)
{
    const auto lead = [&](Vec2 point) { return Dot(point - (seed + rival) / 2.f, seed - rival); };
    Polygon kept;
    for (size_t i = 0; i < cell.size(); ++i) {
        const Vec2 from = cell[i];
        const Vec2 to = cell[(i + 1) % cell.size()];
        if (lead(from) >= 0)
            kept.push_back(from);
        if (lead(from) * lead(to) < 0)
            kept.push_back(Mix(from, to, lead(from) / (lead(from) - lead(to))));
    }
    return kept;
}

/// All of the sprite that is nearer to this seed than to any other, in texture coordinates.
Polygon CellOf(const Sprite& sprite, Vec2 seed, const std::vector<Vec2>& seeds)
{
    const auto [min, max] = sprite.Bounds();
    Polygon cell{min, {max.x, min.y}, max, {min.x, max.y}};
    for (Vec2 rival : seeds)
        cell = NearerPart(cell, seed, rival);
    for (Vec2& corner : cell)
        corner = corner / sprite.size + sprite.pivot;
    return cell;
}

/// A node that is drawn in the turn of `original`, and stands on the given point of it.
Ref<Node> AddBeside(Node& original, Vec2 localPoint)
{
    const Ref<Node> node = original.Parent()->AddChild(original.name + " fragment");
    node->SetSiblingIndex(original.SiblingIndex());
    node->SetScale(original.Scale());
    node->SetRotation(original.Rotation());
    node->SetPosition(original.ToWorld(localPoint));
    if (const Ref<Sorting> sorting = original.Get<Sorting>()) {
        const Ref<Sorting> same = node->Add<Sorting>();
        same->layer = sorting->layer;
        same->order = sorting->order;
    }
    return node;
}

} // namespace

REGISTER_COMPONENT(Fracture);

void Fracture::Break(float lifetime, float gravityScale)
{
    const Shown shown = ShownBy(*node);
    node->Destroy();
    if (!shown.sprite || !shown.drawable->IsLive())
        return;
    shown.drawable->SetEnabled(false);

    const Sprite& sprite = *shown.sprite;
    const std::vector<Vec2> seeds = ScatterSeeds(sprite, pieces);
    for (Vec2 seed : seeds) {
        const Vec2 centre = shown.rect.min + (seed / sprite.size + sprite.pivot) * shown.rect.Size();
        const Ref<Node> piece = AddBeside(*node, centre);
        const Ref<Fragment> fragment = piece->Add<Fragment>();
        fragment->picture = sprite.picture;
        fragment->color = shown.drawable->color;
        fragment->whole = {shown.rect.min - centre, shown.rect.max - centre};
        fragment->part = CellOf(sprite, seed, seeds);

        const Ref<Body2D> body = piece->Add<Body2D>();
        body->gravityScale = gravityScale;
        body->velocity =
            Normalized(Vec2(piece->Position() - node->Position())) * speed * Random::Float(leastSpeedShare, 1);
        body->angularVelocity = Random::Float(-fastestSpin, fastestSpin);
        piece->Destroy(lifetime);
    }
}

void Fracture::Describe(Fields& fields)
{
    fields("pieces", pieces);
    fields("speed", speed);
}

} // namespace engine

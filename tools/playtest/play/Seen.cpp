/*
 * Reads the running scene in the terms of someone at the screen: what is shown, where it lies in
 * pixels and where a press would reach it. The listing methods go through Shown, which drops
 * inactive nodes; Find applies no such filter. Positions pass through the node's camera, and
 * BoxAround joins them into a box. Grip and GripAtEdge try points of a thing's box against the
 * engine's own picking, by way of WaysToReachAround. Readers of a single component, such as Words
 * and FillAmount, need that component on the node.
 */
#include "tools/playtest/play/Seen.h"

#include "engine/core/Screen.h"
#include "engine/effects/Line.h"
#include "engine/effects/ParticleEmitter.h"
#include "engine/input/CanvasPointer.h"
#include "engine/input/ColliderPicking.h"
#include "engine/input/Handlers.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteView.h"
#include "engine/scene/Registry.h"
#include "engine/skeleton/AnimationPlayer.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

#include <fmt/core.h>

namespace playtest {
namespace {

// Keeps the order of the nodes it is given, on which callers that take the first match depend.
template <class Keep>
std::vector<Seen> Shown(const std::vector<Ref<Node>>& nodes, Keep keep)
{
    std::vector<Seen> shown;
    for (const Ref<Node>& node : nodes)
        if (node->IsActiveInTree() && keep(node))
            shown.emplace_back(node);
    return shown;
}

const std::type_info& TypeOf(const std::string& component)
{
    const Component::Factory factory = FindComponent(component);
    // A name leads only to a factory, so a component is made just to ask for its type. The
    // type_info lasts as long as the program, so the reference stays valid after the sample is
    // gone.
    const auto sample = factory ? factory() : throw std::runtime_error("no component is named " + component);
    const Component& made = *sample;
    return typeid(made);
}

bool Carries(const Node& node, const std::type_info& type)
{
    // The types must be equal: a component of a class derived from the named one does not count.
    // typeid is given the object and not its owner, as it would otherwise name the pointer's type.
    return std::ranges::any_of(node.RawComponents(), [&](const auto& owned) {
        const Component& component = *owned;
        return typeid(component) == type;
    });
}

// An Image goes before a SpriteView, and the node must have one of the two.
SpritePtr SpriteOf(const Node& node)
{
    return node.Get<Image>() ? node.Get<Image>()->sprite : node.Get<SpriteView>()->sprite;
}

/// The ways, by picture and by collider, in which a press at the point would reach the node. A collider reaches it
/// only where it hands the press to a handler: a node that hears only pictures is not reached through its collider
/// where a picture in front hides it.
enum Ways { None = 0, ByPicture = 1, ByCollider = 2, Both = 3 };

Ways WaysToReach(Ref<Node> node, Vec2 point)
{
    if (!Rect{{}, Screen::size}.Contains(point))
        return None;
    const Ref<Node> root = Scene::Current().Root();
    // What takes the press may also lie below the node in the tree, such as a label on a button.
    const auto isOwn = [&](Ref<Node> taker) { return taker && taker->IsWithin(node); };
    const Ref<Node> byCollider = ColliderNodeAt(point, root);
    return Ways((isOwn(FrontNodeAt(point, root)) ? ByPicture : None) |
                (isOwn(byCollider) && byCollider->Get<ColliderPointerHandler>() ? ByCollider : None));
}

/// The ways that reach the node all round the point, a little further out than a finger trembles: on the point and
/// eight points about it, so that the corner of a button beside the node cannot take a press meant for it.
int WaysToReachAround(Ref<Node> node, Vec2 point)
{
    constexpr float margin = 10;
    constexpr int looks = 8;
    int ways = WaysToReach(node, point);
    // A way must hold at all nine points to be kept: Both on the point and only ByCollider at one
    // neighbour leave ByCollider. The neighbours lie 45 degrees apart and 10 pixels out.
    for (int look = 0; look < looks && ways != None; ++look)
        ways &= WaysToReach(node, point + Direction(360.f / looks * look) * margin);
    return ways;
}

/// A player presses what they see, so a point where the picture takes the press is the better one.
int Worth(int ways)
{
    // Gives 0 for None, 1 for ByCollider, 2 for ByPicture and 3 for Both, so that ways can be
    // compared by size.
    return (ways & ByPicture ? 2 : 0) + (ways & ByCollider ? 1 : 0);
}

} // namespace

Seen Seen::operator[](const std::string& path) const
{
    const Seen found = Find(path);
    // Throws where Find would give an empty Seen, so the result can be used without a test.
    return found ? found : throw std::runtime_error(fmt::format("{} has no \"{}\"", node->Path(), path));
}

Seen Seen::Find(const std::string& path) const
{
    return Seen(node->Find(path));
}

std::vector<Seen> Seen::Children(const std::string& namePrefix) const
{
    return Shown(node->Children(), [&](Ref<Node> child) { return child->name.starts_with(namePrefix); });
}

std::vector<Seen> Seen::Descendants(const std::string& namePrefix) const
{
    return Shown(node->Subtree(),
                 [&](Ref<Node> below) { return below != node && below->name.starts_with(namePrefix); });
}

std::vector<Seen> Seen::With(const std::string& component) const
{
    const std::type_info& type = TypeOf(component);
    // Unlike Descendants, this does not leave out the node itself.
    return Shown(node->Subtree(), [&](Ref<Node> below) { return Carries(*below, type); });
}

bool Seen::Has(const std::string& component) const
{
    return Carries(*node, TypeOf(component));
}
std::string Seen::Name() const
{
    return node->name;
}
std::string Seen::Described() const
{
    return fmt::format("{} at ({:.0f}, {:.0f})", Name(), Position().x, Position().y);
}
std::string Seen::Tag() const
{
    return node->tag;
}
bool Seen::IsShown() const
{
    return node && node->IsActiveInTree();
}
Vec2 Seen::PointAt(Vec3 local) const
{
    return Camera::Of(node)->WorldToScreen(node->ToWorld(local));
}
float Seen::Depth() const
{
    return Camera::Of(node)->GetView().DistanceTo(node->Position());
}
float Seen::Angle() const
{
    return node->Angle();
}
Vec3 Seen::Scale() const
{
    return node->Scale();
}

Rect Seen::BoxAround(bool withEffects) const
{
    // Stays empty until the first point, since a box that began at zero would stretch to the
    // screen's origin.
    std::optional<Rect> box;
    const auto include = [&](Vec2 point) {
        box = box ? Rect{glm::min(box->min, point), glm::max(box->max, point)} : Rect{point, point};
    };
    const auto includeBox = [&](engine::Bounds local) {
        // The three bits of `corner` pick the low or high end on x, y and z: 5 is 101 in binary,
        // so x and z are high and y is low. All eight are projected because any of them may be
        // outermost once the node is turned.
        for (int corner = 0; corner < 8; ++corner)
            include(PointAt(local.min + local.Size() * Vec3(corner & 1, corner >> 1 & 1, corner >> 2)));
    };
    if (node->HasRect())
        includeBox(engine::Bounds::Of(node->LocalRect()));
    for (const Ref<Drawable>& drawable : node->GetAll<Drawable>())
        if (withEffects || !(drawable.As<Line>() || drawable.As<ParticleEmitter>()))
            includeBox(drawable->LocalBounds());
    // Collider bounds are in world coordinates already, so they go straight to the camera; PointAt
    // would apply the node's transform a second time.
    for (const Ref<Collider2D>& collider : node->GetAll<Collider2D>())
        for (const Vec2& corner : {collider->Bounds().min, collider->Bounds().max})
            include(Camera::Of(node)->WorldToScreen(corner));
    // A node with nothing to measure gets a box of no size at its pivot.
    return box.value_or(Rect{Position(), Position()});
}

std::optional<Vec2> Seen::Grip() const
{
    // A thing that is mostly covered is looked over again more closely, as a hand looks for a corner that shows.
    constexpr int coarseSteps = 7, fineSteps = 20;
    const Rect box = Bounds();
    // A node that hears both ways is best pressed where both reach it; any other, wherever one does.
    const int enough = Worth(
        node->Get<Graphic>() && node->Get<ColliderPointerHandler>() && node->Get<Collider2D>() ? Both : ByCollider);
    std::optional<Vec2> best;
    int bestWorth = 0;
    for (const int steps : {coarseSteps, fineSteps}) {
        std::vector<Vec2> points;
        // Seven steps give 15 by 15 points, from -7/15 to 7/15 of the box's size about its centre,
        // so even the outermost lie inside the edges.
        for (int row = -steps; row <= steps; ++row)
            for (int column = -steps; column <= steps; ++column)
                points.push_back(box.Centre() + box.Size() * Vec2(column, row) / (2.f * steps + 1));
        // The nearest to the middle come first, so among points of equal worth the most central
        // wins. The stable sort keeps the order of points at equal distance the same from run to
        // run.
        std::ranges::stable_sort(points, {}, [&](Vec2 point) { return Distance(point, box.Centre()); });
        for (const Vec2& point : points) {
            // Looking around a point can only take ways away, so one that is no better by itself
            // is dropped before the eight further looks.
            if (Worth(WaysToReach(node, point)) <= bestWorth)
                continue;
            const int ways = WaysToReachAround(node, point);
            if (Worth(ways) > bestWorth) {
                best = point;
                bestWorth = Worth(ways);
            }
            // A node that hears both ways needs 3 to stop early, and any other needs 1, which a
            // picture point, worth 2, meets as well. If 3 is never reached, both grids are gone
            // through and the best point found is given.
            if (bestWorth >= enough)
                return best;
        }
    }
    return best;
}

std::optional<Vec2> Seen::GripAtEdge(Vec2 side) const
{
    constexpr int steps = 24;
    const Rect box = Bounds();
    std::optional<Vec2> best;
    for (int row = 0; row <= steps; ++row)
        for (int column = 0; column <= steps; ++column) {
            const Vec2 point = box.min + box.Size() * Vec2(column, row) / float(steps);
            // The dot product tells whether the point lies further towards `side` than the best
            // one: for (1, 0) only points to its right are still tried. Checking this first spares
            // the picking for the rest.
            if (best && glm::dot(point - *best, side) <= 0)
                continue;
            if (WaysToReachAround(node, point) != None)
                best = point;
        }
    return best;
}

std::string Seen::Words() const
{
    return node->Get<Text>()->text;
}

std::string Seen::PictureName() const
{
    const SpritePtr sprite = SpriteOf(*node);
    // Keeps what follows the last colon. Without one, find_last_of gives npos, and adding 1 wraps
    // it to 0, which keeps the whole name.
    return sprite ? sprite->name.substr(sprite->name.find_last_of(':') + 1) : "";
}

Color Seen::Tint() const
{
    const Color color = node->Get<Drawable>() ? node->Get<Drawable>()->color : Color();
    // Multiplies the two alphas, so 0.5 on the drawable and 0.5 on the group give 0.25. Only a
    // Group on this same node is counted, not one further up the tree.
    return color.WithAlpha(color.a * (node->Get<Group>() ? node->Get<Group>()->alpha : 1));
}

float Seen::FillAmount() const
{
    return node->Get<Image>()->fillAmount;
}

Vec2 Seen::WindowOffset() const
{
    return node->Get<RawImage>()->uvOffset;
}

float Seen::OpacityAt(Vec2 point) const
{
    const engine::Bounds box = node->Get<Drawable>()->LocalBounds();
    // The point as a share of the drawable's box, 0 to 1 on each axis: in a box from -50 to 50, a
    // local 0 is 0.5.
    const Vec2 share = (ScreenToLocal(node, point) - Vec2(box.min)) / Vec2(box.Size());
    if (!Rect{{0, 0}, {1, 1}}.Contains(share))
        return 0;
    const auto& [texture, area] = SpriteOf(*node)->picture;
    // The area is in shares of the texture. From 0.25 to 0.75, a share of 0.5 falls at 0.5, which
    // is texel 256 of 512.
    const Vec2 texel = (area.min + area.Size() * share) * texture->Size();
    return texture->Alpha(static_cast<int>(texel.x), static_cast<int>(texel.y)) * Tint().a;
}

std::string Seen::Animation() const
{
    return node->Get<AnimationPlayer>()->CurrentName();
}

std::vector<Vec2> Seen::LinePoints() const
{
    const Ref<Line> line = node->Get<Line>();
    std::vector<Vec2> points;
    // World points must skip the node's transform, which PointAt applies to points kept in the
    // line's own coordinates.
    for (const Vec3& point : line->points)
        points.push_back(line->isWorld ? Camera::Of(node)->WorldToScreen(point) : PointAt(point));
    return points;
}

} // namespace playtest

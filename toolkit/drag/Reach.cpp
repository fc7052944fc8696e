/*
 * Projects a node's shapes to a box on the screen, works out how far that box is from being
 * reachable, and turns the answer back into a position. Nearest runs this whole path for a wanted
 * position without moving the node, and Keep applies it to the position the node has now.
 * ReturnToReach instead asks CanTake every frame and counts how long the answer stays no.
 */
#include "toolkit/drag/Reach.h"

#include "engine/core/Screen.h"
#include "engine/effects/Line.h"
#include "engine/effects/ParticleEmitter.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"

namespace game::Reach {
namespace {

/// Grows a box by a point.
void Include(std::optional<Rect>& box, Vec2 point)
{
    box = box ? Rect{glm::min(box->min, point), glm::max(box->max, point)} : Rect{point, point};
}

/// A hose, a trail or a spray is drawn by a piece but is no part of what a finger takes.
bool IsEffect(const Drawable& drawable)
{
    return dynamic_cast<const Line*>(&drawable) || dynamic_cast<const ParticleEmitter*>(&drawable);
}

void IncludeOwn(std::optional<Rect>& box, const Node& node, const Camera& camera)
{
    const auto includeLocal = [&](Bounds local) {
        // The bits of `corner` pick the low or high end of each axis: 5, binary 101, is high x,
        // low y, high z. Each corner is projected, since a turned node may have any of them
        // outermost.
        for (int corner = 0; corner < 8; ++corner)
            Include(box, camera.WorldToScreen(
                             node.ToWorld(local.min + local.Size() * Vec3(corner & 1, corner >> 1 & 1, corner >> 2))));
    };
    if (node.HasRect())
        includeLocal(Bounds::Of(node.LocalRect()));
    for (const Ref<Drawable>& drawable : node.GetAll<Drawable>())
        if (drawable->IsEnabled() && !IsEffect(*drawable))
            includeLocal(drawable->LocalBounds());
    for (const Ref<Collider2D>& collider : node.GetAll<Collider2D>())
        if (collider->IsEnabled())
            for (const Vec2 corner : {collider->Bounds().min, collider->Bounds().max})
                Include(box, camera.WorldToScreen(corner));
}

void IncludeTree(std::optional<Rect>& box, const Node& node, const Camera& camera)
{
    IncludeOwn(box, node, camera);
    // A node with a box of its own hides its children from the measure; without one, the boxes of
    // all its active children are joined.
    if (box)
        return;
    for (const Ref<Node>& child : node.Children())
        if (child->IsActiveInTree())
            IncludeTree(box, *child, camera);
}

/// Between the two, or halfway when they cross.
float Within(float value, float least, float most)
{
    // The crossed case is a box larger than its room: 1200 wide on a screen of 1000 gives limits 0
    // and -200, so its left edge goes to -100 and it sticks out equally on both sides.
    return least <= most ? std::clamp(value, least, most) : (least + most) / 2;
}

/// Where a position in a node's space lies in the world, and back.
Vec3 ToWorld(const Node& node, Vec3 position, Space space)
{
    if (space == Space::World)
        return position;
    // Anchored and local positions differ by a fixed shift, read here from where the node stands
    // now. At local 30 and anchored 10, an anchored 50 means local 70; FromWorld takes the same
    // shift off again.
    const Vec3 local =
        space == Space::Anchored ? position + node.LocalPosition() - Vec3(node.AnchoredPosition(), 0) : position;
    return node.Parent() ? node.Parent()->ToWorld(local) : local;
}

Vec3 FromWorld(const Node& node, Vec3 world, Space space)
{
    if (space == Space::World)
        return world;
    const Vec3 local = node.Parent() ? node.Parent()->ToLocal(world) : world;
    return space == Space::Anchored ? local - node.LocalPosition() + Vec3(node.AnchoredPosition(), 0) : local;
}

} // namespace

Rect PlayArea()
{
    return {{0, 0}, {Screen::width, Screen::height - overlayBand}};
}

Rect ScreenBox(Ref<Node> node)
{
    const Ref<Camera> camera = Camera::Of(node);
    std::optional<Rect> box;
    if (camera)
        IncludeTree(box, *node, *camera);
    // A node with nothing to measure counts as a single point at its position.
    if (!box && camera)
        Include(box, camera->WorldToScreen(node->Position()));
    return box.value_or(Rect{});
}

Vec2 Shortfall(Rect box, Vec2 overhang)
{
    const Vec2 size = box.Size();
    const Vec2 over = size * overhang;
    const Vec2 least = -over;
    Vec2 most = Screen::size + over - size;
    const Vec2 needed = glm::min(Vec2(grip), size);
    // Limits the box's lower edge. On a screen 2000 high the play area ends at 1660, so a box 200
    // tall may have its lower edge at 1530 at most, with its top reaching into the band.
    most.y = std::min(most.y, PlayArea().max.y - needed.y);
    const Vec2 kept(Within(box.min.x, least.x, most.x), Within(box.min.y, least.y, most.y));
    // Clear of the hint card's corner, by a grip to its left or a grip above it.
    const Rect corner = HintCorner();
    // Both are distances still to go, and one that is zero or less means that side is already
    // clear. On a screen 1000 wide the corner starts at 580: a box 200 square at (600, 100) needs
    // 150 to the left or 330 up, so it goes left.
    const float left = kept.x - (corner.min.x - needed.x);
    const float up = corner.max.y + needed.y - (kept.y + size.y);
    if (left <= 0 || up <= 0)
        return kept - box.min;
    return kept - box.min + (left < up ? Vec2(-left, 0) : Vec2(0, up));
}

bool CanTake(Rect box)
{
    // A grip must fit within one of the two areas; pieces of it in both do not add up. A box
    // smaller than a grip must lie wholly inside one.
    const Vec2 needed = glm::min(Vec2(grip), box.Size());
    const auto holdsAGrip = [&](Rect area) {
        const Vec2 inside = glm::min(box.max, area.max) - glm::max(box.min, area.min);
        return inside.x >= needed.x && inside.y >= needed.y;
    };
    // The play area but for the corner is the part to the corner's left and the part above it.
    const Rect area = PlayArea();
    const Rect corner = HintCorner();
    return holdsAGrip({area.min, {corner.min.x, area.max.y}}) || holdsAGrip({{area.min.x, corner.max.y}, area.max});
}

Vec2 Nearest(Ref<Node> node, Vec2 wanted, Space space, Vec2 overhang)
{
    const Ref<Camera> camera = Camera::Of(node);
    if (!camera)
        return wanted;
    const Vec3 from = node->Position(space);
    const Vec3 to = ToWorld(*node, Vec3(wanted, from.z), space);
    // The node stays put: its present box is shifted by the screen distance between the two
    // positions, which takes its size on the screen as unchanged by the move.
    const Vec2 moved = camera->WorldToScreen(to) - camera->WorldToScreen(ToWorld(*node, from, space));
    const Rect box = ScreenBox(node);
    const Vec2 shortfall = Shortfall({box.min + moved, box.max + moved}, overhang);
    // Returns `wanted` itself, without a trip through the camera that could round it, because Keep
    // compares the result for equality to tell whether the node must move.
    if (shortfall == Vec2(0))
        return wanted;
    const View view = camera->GetView();
    // The correction is made on the screen at the depth of `to`, so the node slides across the
    // view without coming nearer.
    const Vec3 kept = view.ScreenToWorld(view.WorldToScreen(to) + shortfall, view.DistanceTo(to));
    return FromWorld(*node, kept, space);
}

bool Keep(Ref<Node> node, Vec2 overhang)
{
    const Vec2 now = node->Position();
    const Vec2 kept = Nearest(node, now, Space::World, overhang);
    if (kept == now)
        return false;
    node->SetPosition(kept);
    return true;
}

} // namespace game::Reach

namespace game {

REGISTER_COMPONENT(ReturnToReach);

void ReturnToReach::Describe(Fields& fields)
{
    fields("patience", patience);
}

void ReturnToReach::OnStart()
{
    body = node->Get<Body2D>();
    if (!home)
        home = Vec2(node->Position());
    homeAngle = node->Angle();
}

void ReturnToReach::OnUpdate()
{
    if (IsGameLevelPaused() || Reach::CanTake(Reach::ScreenBox(node))) {
        // Only an unbroken spell out of reach counts: with a patience of 1, a piece out for 0.9
        // seconds and then takeable for one frame starts again from 0. A pause also clears the
        // count.
        outSeconds = 0;
        return;
    }
    outSeconds += Time::Delta();
    if (outSeconds >= patience)
        Return();
}

// Needs `home`, which OnStart fills in if nobody has set it. Keep comes after the reset because
// `home` may itself be out of reach, and the signal comes last so that listeners find the piece in
// its final place.
void ReturnToReach::Return()
{
    outSeconds = 0;
    node->SetPosition(*home);
    node->SetAngle(homeAngle);
    if (body) {
        body->Halt();
        body->SetRotation(homeAngle);
    }
    Reach::Keep(node);
    returned();
}

} // namespace game

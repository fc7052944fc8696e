/*
 * Walks the live scene tree from the root and lists what is drawn, back to front, along with the
 * masks. The constructor takes both views first, since Visit and Add measure depth with them, and
 * sorts when the walk is done. A scope is handed down by value, so a modifier reaches the nodes
 * below it but not its siblings.
 */
#include "engine/render/DrawOrder.h"

#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"

#include <tuple>

namespace engine {
namespace {

/// Depths that differ only by rounding count as equal, and leave the order to the tree.
constexpr float depthStep = 1.f / 1024;

template <class T, class Visit>
void ForEachLive(const Node& node, Visit visit)
{
    for (const auto& component : node.RawComponents())
        if (T* match = component->IsLive() ? component->template As<T>() : nullptr)
            visit(*match);
}

// Turns the line of sight into the node's space, scale included, so that its dot product with half
// the box gives how far the box reaches towards the eye. With a scale of 2 along the sight and a
// box 3 deep, that is 3.
float NearestDistance(const Drawable& drawable, const View& view)
{
    const Bounds box = drawable.LocalBounds();
    const Vec3 sight = view.rotation * Vec3(0, 0, 1) * glm::mat3(drawable.node->WorldMatrix());
    return view.DistanceTo(drawable.node->ToWorld(box.Centre())) - glm::dot(glm::abs(sight), box.Size() / 2.f);
}

} // namespace

DrawScope ScopeOf(const Node& node)
{
    std::vector<const Node*> line;
    for (const Node* above = &node; above; above = above->Parent().Get())
        line.push_back(above);
    DrawScope scope;
    // From the root down, so that nearer modifiers work on what farther ones have set, as in
    // Visit.
    for (auto each = line.rbegin(); each != line.rend(); ++each)
        ForEachLive<DrawModifier>(**each, [&](const DrawModifier& modifier) { modifier.Modify(scope); });
    return scope;
}

DrawOrder::DrawOrder() : canvasView(Camera::ViewOf(Camera::Main())), worldView(Camera::ViewOf(Camera::World()))
{
    Visit(*Scene::Current().Root(), {});
    // False sorts before true, so solids in the world come first; then the greater distance, as -5
    // is less than -2.
    const auto key = [](const Item& item) {
        return std::tuple(item.scope.layer, item.scope.order, item.scope.onCanvas || !item.isSolids, -item.distance);
    };
    // The sort must be stable: equal keys keep tree order, with parents under their children.
    std::stable_sort(items.begin(), items.end(), [&](const Item& a, const Item& b) { return key(a) < key(b); });
}

void DrawOrder::Visit(const Node& node, DrawScope scope)
{
    if (!node.IsActive())
        return;
    const Mask* mask = nullptr;
    ForEachLive<DrawModifier>(node, [&](const DrawModifier& modifier) { modifier.Modify(scope); });
    ForEachLive<Mask>(node, [&](const Mask& found) { mask = &found; });
    ForEachLive<Drawable>(node, [&](Drawable& drawable) {
        Add(drawable, scope, mask && !mask->ShowsShape() && mask->Shape() == &drawable);
    });
    if (mask) {
        // Stored before the scope changes, so it still names the mask around this one. The node's
        // own drawables were added earlier and are not masked by it.
        masks.push_back({mask, scope});
        scope.mask = std::ssize(masks) - 1;
    }
    for (const auto& child : node.RawChildren())
        Visit(*child, scope);
}

void DrawOrder::Add(Drawable& drawable, const DrawScope& scope, bool isHidden)
{
    // On a canvas some node must have set the sorting, or there is nothing to dereference here.
    const Node& anchor = scope.onCanvas ? *scope.sortedBy : *drawable.node;
    const View& view = ViewOf(scope);
    const bool isGlass = !scope.onCanvas && drawable.HasGlass();
    const std::optional<Vec3> own = drawable.DepthPoint();
    const float exact = isGlass ? NearestDistance(drawable, view) : view.DistanceTo(own ? *own : anchor.Position());
    const float distance = std::round(exact / depthStep);
    if (drawable.HasSolids())
        items.push_back({&drawable, scope, distance, true, isHidden});
    items.push_back({&drawable, scope, distance, false, isHidden});
}

} // namespace engine

/*
 * Completes the solver's collisions for a step with the touches found by geometry. Run first lets
 * Refresh note which colliders have changed, then sweeps the entries from left to right and asks
 * Judge about each pair whose reaches overlap and which the solver has not reported. Judge relies
 * on the touches of the run before, both to repeat the answer for unchanged pairs and to tell a
 * lasting touch from a new one.
 */
#include "engine/physics2d/OverlapPass2D.h"

#include "engine/physics/Layers.h"

namespace engine {
namespace {

/// The solver rests solids a little apart; within this gap they still touch.
constexpr float restingGap = 0.03f;
/// From this travel in one step on, a trigger could be jumped over.
constexpr float sweptTravel = 0.1f;

std::optional<Approach> FirstWithin(float gap, const Collider2D& a, const Collider2D& b, Vec2 travel)
{
    const std::vector<Convex>& partsOfB = b.Parts();
    const Rect boundsOfB = b.Bounds();
    for (const Convex& partOfA : a.Parts()) {
        // The travel ended where the part is now, so growing its bounds by the whole length covers
        // every place it passed. Here `b` counts as still.
        const Rect reach = partOfA.Bounds().Grown(gap + Length(travel));
        if (!reach.Overlaps(boundsOfB))
            continue;
        for (const Convex& partOfB : partsOfB)
            if (reach.Overlaps(partOfB.Bounds()))
                if (const Approach approach = Closest(partOfA, partOfB, travel); approach.gap <= gap)
                    return approach;
    }
    return std::nullopt;
}

} // namespace

const Touches<Contact2D>& OverlapPass2D::Run(const Roster<Collider2D>& colliders, Touches<Contact2D> collisions)
{
    if (!Refresh(colliders) && collisions.empty())
        return touches;

    std::ranges::sort(entries, {}, [](const Entry& entry) { return entry.reach.min.x; });
    for (auto left = entries.begin(); left != entries.end(); ++left) {
        for (auto right = left + 1; right != entries.end() && right->reach.min.x <= left->reach.max.x; ++right) {
            if (!left->reach.Overlaps(right->reach))
                continue;
            // Which collider lies further left can change from step to step. Ordering by serial
            // keeps the key and the sides of the touch the same.
            const bool isOrdered = left->collider->Serial() < right->collider->Serial();
            const Entry& a = isOrdered ? *left : *right;
            const Entry& b = isOrdered ? *right : *left;
            const PairKey key{a.collider->Serial(), b.collider->Serial()};
            if (!collisions.contains(key))
                if (const auto touch = Judge(a, b, key))
                    collisions.emplace(key, *touch);
        }
    }
    // Replaced only now, because Judge reads the old touches during the sweep. A pair that was not
    // added again has ended.
    return touches = std::move(collisions);
}

bool OverlapPass2D::Refresh(const Roster<Collider2D>& colliders)
{
    const std::uint64_t version = Scene::Current().StructureVersion();
    bool hasChanged = std::exchange(structureVersion, version) != version;
    if (hasChanged) {
        entries.clear();
        for (Collider2D* collider : colliders)
            entries.push_back({collider, collider->Body().Get()});
    }
    for (Entry& entry : entries) {
        const Collider2D& collider = *entry.collider;
        State state{collider.ShapeVersion(), collider.node->PoseVersion(), collider.isTrigger};
        if (entry.body) {
            state.isDynamic = entry.body->type == BodyType::Dynamic;
            state.isFree = entry.body->IsFree();
            state.travel = entry.body->LastTravel();
        }
        // Travel is part of the state, so a body that has just stopped counts as changed once more
        // and its reach shrinks back.
        entry.hasChanged = std::exchange(entry.state, state) != state;
        if (entry.hasChanged)
            entry.reach = collider.Bounds().Grown(restingGap + Length(state.travel));
        hasChanged |= entry.hasChanged;
    }
    return hasChanged;
}

std::optional<Touch<Contact2D>> OverlapPass2D::Judge(const Entry& a, const Entry& b, const PairKey& key) const
{
    const auto before = touches.find(key);
    const bool wasTouching = before != touches.end();
    if (!a.hasChanged && !b.hasChanged)
        return wasTouching ? std::optional(before->second) : std::nullopt;

    const bool isTrigger = a.state.isTrigger || b.state.isTrigger;
    const bool lasts = wasTouching && before->second.isTrigger == isTrigger;
    // To the solver a fully frozen body is kinematic, and it meets only free ones.
    const bool isUnsolved = (a.state.isDynamic || b.state.isDynamic) && !a.state.isFree && !b.state.isFree;
    // New collisions between solids are the solver's to report. Only one that already lasted, or
    // one with a frozen dynamic body and no free one, is measured here.
    if (!isTrigger && !lasts && !isUnsolved)
        return std::nullopt;
    const Node& nodeOfA = *a.collider->node;
    const Node& nodeOfB = *b.collider->node;
    if (&nodeOfA == &nodeOfB || (a.body && a.body == b.body) ||
        !LayerMatrix::Current().Meet(nodeOfA.Layer(), nodeOfB.Layer()))
        return std::nullopt;

    const Vec2 travel = a.state.travel - b.state.travel;
    // Only a new trigger touch is swept. If a lasting one were, it would go on for a step after
    // the two had parted. Travel is relative, so bodies that move side by side are not swept.
    const bool isSwept = isTrigger && !wasTouching && Length(travel) > sweptTravel;
    const auto approach = FirstWithin(isTrigger ? 0 : restingGap, *a.collider, *b.collider, isSwept ? travel : Vec2());
    if (!approach)
        return std::nullopt;
    return Touch<Contact2D>{a.collider, b.collider, isTrigger, approach->point, approach->normal};
}

} // namespace engine

/*
 * Answers whether a body's solid colliders differ from what was last reported. SetColliders takes
 * the list and marks the set stale if it differs; HasChanged then compares each member's trigger
 * flag, shape version and placement with the remembered ones, and clears the mark as it answers.
 * ForEach goes by the trigger flags as HasChanged last saw them, so it belongs after that call.
 */
#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// The colliders of one body, watched for any change of their solid shapes as the body's own frame sees them.
template <class Collider>
class SolidSet {
public:
    void SetColliders(const std::vector<Collider*>& colliders)
    {
        const auto isSame = [](const Member& member, const Collider* collider) {
            return member.serial == collider->Serial() && member.layer == collider->node->Layer();
        };
        // A serial is new at each enabling, so a collider switched off and on again counts as
        // another one even at the same address.
        if (std::ranges::equal(members, colliders, isSame))
            return;
        members.clear();
        for (Collider* collider : colliders)
            members.push_back({collider, collider->Serial(), collider->node->Layer()});
        isStale = true;
    }

    /// Since the last call. `toFrame` gives the matrix from the world to the body's frame, and is asked only when
    /// needed.
    bool HasChanged(auto toFrame)
    {
        for (Member& member : members) {
            const Collider& collider = *member.collider;
            isStale |= std::exchange(member.isSolid, !collider.isTrigger) != !collider.isTrigger;
            if (!member.isSolid)
                continue;
            isStale |= std::exchange(member.shapeVersion, collider.ShapeVersion()) != collider.ShapeVersion();
            if (std::exchange(member.poseVersion, collider.node->PoseVersion()) == collider.node->PoseVersion() &&
                !isStale)
                continue;
            const Mat4 placement = toFrame() * collider.node->WorldMatrix();
            // The placement is kept only when a change is reported, so slow drift adds up: with
            // shifts of 0.0004, the third goes past the 0.001 tolerance.
            if (isStale || !IsNear(placement, member.placement)) {
                member.placement = placement;
                isStale = true;
            }
        }
        return std::exchange(isStale, false);
    }

    void ForEach(auto visit) const
    {
        for (const Member& member : members)
            if (member.isSolid)
                visit(*member.collider);
    }

private:
    struct Member {
        Collider* collider;
        std::uint64_t serial;
        std::string layer;
        bool isSolid = false;
        std::uint32_t shapeVersion = 0;
        std::uint32_t poseVersion = 0;
        Mat4 placement;
    };

    static bool IsNear(const Mat4& a, const Mat4& b)
    {
        constexpr float tolerance = 1e-3f;
        for (int axis = 0; axis < 3; ++axis)
            if (glm::distance(a[axis], b[axis]) > tolerance * glm::length(a[axis]))
                return false;
        return glm::distance(a[3], b[3]) <= tolerance;
    }

    std::vector<Member> members;
    bool isStale = false;
};

} // namespace engine

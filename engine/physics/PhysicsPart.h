#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A body, collider or joint: a component that a physics world lists while it is live.
class PhysicsPart : public Component {
public:
    /// New at each enabling. Whatever physics does in turn, it does in this order.
    std::uint64_t Serial() const { return serial; }

private:
    template <class Part>
    friend class Roster;
    std::uint64_t serial = 0;
};

/// The live parts of one kind, by rising serial number.
template <class Part>
class Roster {
public:
    void Add(Part& part, std::uint64_t serial)
    {
        part.serial = serial;
        parts.push_back(&part);
    }
    void Remove(Part& part) { std::erase(parts, &part); }

    auto begin() const { return parts.begin(); }
    auto end() const { return parts.end(); }
    int Count() const { return static_cast<int>(parts.size()); }

private:
    std::vector<Part*> parts;
};

} // namespace engine

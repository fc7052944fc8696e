#pragma once

#include "tools/pack/scatter/Scatter.h"
#include "tools/pack/template/Catalog.h"

#include <glm/vec3.hpp>

namespace pack {

/// Canvas units in one unit of a world level.
inline constexpr float unitsPerWorldUnit = 100;

/// A node of a template while it is being compiled. Lengths are in canvas units.
struct Plan {
    const Yaml* source = nullptr;
    std::string name;
    Plan* parent = nullptr;
    std::vector<std::unique_ptr<Plan>> children;
    bool isWorld = false;

    std::optional<SpriteShape> sprite;
    /// What gives it its place, size and pivot: `place`, or else the sprite.
    std::optional<SpriteShape> place;
    std::optional<ScatterPlace> scattered;

    /// The point of the sheet that counts as its pivot for whatever is drawn on it: its children and its points.
    Point drawnAt{0};
    /// From its parent's pivot, y up.
    Point anchorPoint{0};
    bool hasRect = false;
    Point size{0};
    Point pivot{0.5f};

    const Yaml* Find(std::string_view key) const { return source->Find(key); }
    /// How many canvas units make one unit of its own space.
    float Unit() const { return isWorld ? unitsPerWorldUnit : 1; }
    /// A point of the sheet in its own space.
    Point ToLocal(Point onSheet) const { return (onSheet - drawnAt) * Point(1, -1) / Unit(); }
    /// The anchored position at which it would stand on a point of the sheet.
    Point ToAnchored(Point onSheet) const;
    /// The node at "a/b", "../a" or "/a", or null.
    const Plan* Follow(std::string_view path) const;
    glm::vec3 Scale() const;
};

/// The tree of a template whose repeats are expanded, with names and shapes but no layout yet.
std::unique_ptr<Plan> PlanTree(const Yaml& root, const Names& names);

/// `[x, y]`, or the pivot of a sprite or marker.
Point SheetPoint(const Yaml& value, const Names& names);

} // namespace pack

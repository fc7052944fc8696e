#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/scene/Object.h"

namespace engine {
class Node;
}

namespace playtest {

using namespace engine;

/// A node as the player's eyes have it: it can be looked at but not touched. Points are screen pixels, y up.
/// It reads as false once the node is gone.
class Seen {
public:
    Seen() = default;
    explicit Seen(Ref<Node> node) : node(node) {}
    explicit operator bool() const { return static_cast<bool>(node); }
    bool operator==(const Seen&) const = default;

    /// The node at a path, which must be there.
    Seen operator[](const std::string& path) const;
    Seen operator[](const char* path) const { return (*this)[std::string(path)]; }
    /// Empty when there is none.
    Seen Find(const std::string& path) const;
    Seen Parent() const { return (*this)[".."]; }
    /// These list only what is shown.
    std::vector<Seen> Children(const std::string& namePrefix = "") const;
    std::vector<Seen> Descendants(const std::string& namePrefix = "") const;
    /// The descendants that carry the registered component.
    std::vector<Seen> With(const std::string& component) const;
    bool Has(const std::string& component) const;

    std::string Name() const;
    /// Its name and where it is, for a failure.
    std::string Described() const;
    std::string Tag() const;
    /// False too when it is gone.
    bool IsShown() const;

    /// Its pivot.
    Vec2 Position() const { return PointAt({}); }
    /// A point of its own space.
    Vec2 PointAt(Vec3 local) const;
    Vec2 PointAt(float x, float y) const { return PointAt({x, y, 0}); }
    /// The box around its rectangle, pictures and colliders.
    Rect Bounds() const { return BoxAround(true); }
    /// The same without its lines and sprays, which no finger takes: the box of a nozzle without its hose.
    Rect SolidBounds() const { return BoxAround(false); }
    Vec2 Centre() const { return Bounds().Centre(); }
    /// How far it is from the camera, in world units.
    float Depth() const;
    float Angle() const;
    Vec3 Scale() const;

    /// A point well inside it at which nothing else would take the press; nothing when it is covered or off the screen.
    std::optional<Vec2> Grip() const;
    /// The point farthest towards `side` at which a press would still take it, such as the foot of a stem.
    std::optional<Vec2> GripAtEdge(Vec2 side) const;

    std::string Words() const;
    /// The name of its sprite in its sheet.
    std::string PictureName() const;
    /// With the fading of its own group.
    Color Tint() const;
    float FillAmount() const;
    /// Where the window of a raw image lies on its picture, in shares of the picture.
    Vec2 WindowOffset() const;
    /// How opaque its picture is at a screen point, which shows what is left to wipe.
    float OpacityAt(Vec2 point) const;
    std::string Animation() const;
    std::vector<Vec2> LinePoints() const;

private:
    Rect BoxAround(bool withEffects) const;

    Ref<Node> node;
};

} // namespace playtest

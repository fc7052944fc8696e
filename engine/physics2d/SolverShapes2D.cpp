/*
 * Builds a body's fixtures from its colliders, spreads its mass over them and wakes its
 * surroundings. Pull rebuilds the fixtures when the colliders change relative to the body, not
 * when they move along with it. Fixtures have no density, so a caller must use SetMass after a
 * rebuild of a dynamic body. Each fixture points to its collider, which is how ColliderOf finds it
 * again.
 */
#include "engine/physics2d/SolverShapes2D.h"

#include <box2d/box2d.h>

#include "engine/physics2d/SolverMath.h"

namespace engine {
namespace {

/// The solver asserts on shapes with finer detail than this.
constexpr float leastThickness = 2e-3f;
constexpr float leastLength = 2 * b2_linearSlop;
/// Of a body without shapes, and the least of any: a tiny link would otherwise spin out of its joints' control.
constexpr float bareGyration = 1;
constexpr float leastGyration = 0.1f;

void AddFixture(b2Body& body, const b2Shape& shape, Collider2D& collider)
{
    // CreateFixture clones the shape, so callers may pass a local one.
    b2FixtureDef definition;
    definition.shape = &shape;
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(&collider);
    body.CreateFixture(&definition);
}

/// A polygon too thin to have an inside becomes the line along it.
void AddPolygon(b2Body& body, std::span<const Vec2> outline, Collider2D& collider)
{
    const Polygon corners = Simplified(outline, leastThickness);
    // The signed area must be positive, so the corners have to run counterclockwise.
    if (corners.size() >= 3 && SignedArea(corners) > leastThickness * leastThickness / 2) {
        b2PolygonShape polygon;
        // The shape is filled in directly, so the corners must fit its fixed arrays, which hold
        // b2_maxPolygonVertices.
        polygon.m_count = static_cast<int>(corners.size());
        for (size_t i = 0; i < corners.size(); ++i) {
            const Vec2 side = glm::normalize(corners[(i + 1) % corners.size()] - corners[i]);
            polygon.m_vertices[i] = ToSolver(corners[i]);
            // Points outwards for counterclockwise corners: a bottom side along (1, 0) gets (0,
            // -1).
            polygon.m_normals[i] = {side.y, -side.x};
            polygon.m_centroid += ToSolver(corners[i] / static_cast<float>(corners.size()));
        }
        AddFixture(body, polygon, collider);
    } else if (corners.size() == 2 && Distance(corners[0], corners[1]) > leastLength) {
        b2EdgeShape edge;
        edge.SetTwoSided(ToSolver(corners[0]), ToSolver(corners[1]));
        AddFixture(body, edge, collider);
    }
}

// A part with no real radius is a plain polygon. A rounded one gets a circle at each corner, and
// two corners also get a rectangle between them, which makes a capsule.
void AddPart(b2Body& body, const Convex& part, Collider2D& collider)
{
    if (part.radius < b2_linearSlop)
        return AddPolygon(body, part.Corners(), collider);
    for (Vec2 centre : part.Corners()) {
        b2CircleShape circle;
        circle.m_p = ToSolver(centre);
        circle.m_radius = part.radius;
        AddFixture(body, circle, collider);
    }
    if (part.count == 2) {
        const Vec2 from = part.corners[0];
        const Vec2 to = part.corners[1];
        // Less the skin that polygons have and circles lack.
        const Vec2 left = Rotated(Normalized(to - from), 90) * std::max(part.radius - b2_polygonRadius, 0.f);
        // This order is counterclockwise, as AddPolygon needs. If the radius does not exceed the
        // skin, the rectangle has no width and becomes an edge.
        AddPolygon(body, std::array{from - left, to - left, to + left, from + left}, collider);
    }
}

struct Waker : b2QueryCallback {
    bool ReportFixture(b2Fixture* fixture) override
    {
        if (fixture->GetBody()->GetType() == b2_dynamicBody)
            fixture->GetBody()->SetAwake(true);
        // True makes the query go on to the next fixture.
        return true;
    }
};

} // namespace

bool SolverShapes2D::Pull(b2Body& body, Vec2 position, float angle)
{
    // Takes world points into the body's frame by undoing its position and turn: for a body at (3,
    // 0) with angle 0, (5, 1) becomes (2, 1).
    const auto toFrame = [&] {
        const Vec2 axis = Direction(angle);
        return Mat4({axis.x, -axis.y, 0, 0}, {axis.y, axis.x, 0, 0}, {},
                    {-Dot(axis, position), -Cross(axis, position), 0, 1});
    };
    if (!solids.HasChanged(toFrame))
        return false;

    // The first call wakes what rested on the old shapes, the one at the end what the new ones
    // touch.
    WakeAround(body);
    while (b2Fixture* fixture = body.GetFixtureList())
        body.DestroyFixture(fixture);
    solids.ForEach([&](Collider2D& collider) {
        for (const Convex& part : collider.Parts())
            AddPart(body, part.SeenFrom(position, angle), collider);
    });
    WakeAround(body);
    return true;
}

Collider2D& SolverShapes2D::ColliderOf(b2Fixture& fixture)
{
    return *reinterpret_cast<Collider2D*>(fixture.GetUserData().pointer);
}

// Works with a density of 1 and then scales to the mass. A 2 by 1 box about the origin has area 2
// and second moment 0.833, so a mass of 6 gets an inertia of 2.5. Edges have no area; a body with
// nothing else uses bareGyration.
void SolverShapes2D::SetMass(b2Body& body, float mass, bool isPinned)
{
    float area = 0;
    float secondMoment = 0;
    Vec2 firstMoment;
    for (const b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        b2MassData part;
        fixture->GetShape()->ComputeMass(&part, 1);
        area += part.mass;
        firstMoment += FromSolver(part.center) * part.mass;
        secondMoment += part.I;
    }
    const Vec2 centre = area > 0 && !isPinned ? firstMoment / area : Vec2();
    const float offCentre = Dot(centre, centre);
    // The solver takes the off-centre share away again, and rounding must leave it something.
    const float least = leastGyration * leastGyration + offCentre * (1 + 1e-4f);
    const float aboutOrigin = std::max(area > 0 ? secondMoment / area : bareGyration * bareGyration, least);
    // The solver expects the inertia about the body's origin, not about the centre of mass.
    const b2MassData data{mass, ToSolver(centre), mass * aboutOrigin};
    body.SetMassData(&data);
}

// Searches around the shapes and pose the body has at this moment, so a change to either needs a
// call before it and another after it.
void SolverShapes2D::WakeAround(b2Body& body)
{
    Waker waker;
    for (const b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        b2AABB box;
        fixture->GetShape()->ComputeAABB(&box, body.GetTransform(), 0);
        body.GetWorld()->QueryAABB(&waker, box);
    }
    for (const b2JointEdge* edge = body.GetJointList(); edge; edge = edge->next)
        edge->other->SetAwake(true);
}

} // namespace engine

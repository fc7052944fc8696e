/*
 * Moves particles through the world and draws each as a turned and scaled sprite. Play throws the
 * burst; after that each OnLateUpdate flies the living particles, emits those that the rate has
 * made due, and looks for hits. Emit draws a particle's random values once, at its birth, and Draw
 * works out size and fading from its age. Particles hold world positions, so a node that moves on
 * does not carry them along.
 */
#include "engine/effects/ParticleEmitter.h"

#include "engine/core/Random.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Canvas.h"
#include "engine/render/Painter.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

// At this limit Emit drops the rest of its count rather than putting it off.
constexpr int mostParticles = 2000;
constexpr float unit = 1 / canvasUnitsPerWorldUnit;

float Within(Vec2 range)
{
    return Random::Float(range.x, range.y);
}

} // namespace

REGISTER_COMPONENT(ParticleEmitter);

void ParticleEmitter::Describe(Fields& fields)
{
    Drawable::Describe(fields);
    fields("sprites", sprites);
    fields("colors", colors);
    fields("burst", burst);
    fields("rate", rate);
    fields("seconds", seconds);
    fields("playsWhenEnabled", playsWhenEnabled);
    fields("area", area);
    fields("direction", direction);
    fields("spread", spread);
    fields("speed", speed);
    fields("life", life);
    fields("scale", scale);
    fields("endScale", endScale);
    fields("spin", spin);
    fields("gravity", gravity);
    fields("drag", drag);
    fields("fade", fade);
    fields("hitsLayers", hitsLayers);
}

void ParticleEmitter::OnEnable()
{
    if (playsWhenEnabled)
        Play();
}

void ParticleEmitter::OnDisable()
{
    // Stop only ends the emission; Clear removes those in flight.
    Stop();
    Clear();
}

void ParticleEmitter::Play()
{
    isPlaying = true;
    playedSeconds = 0;
    Emit(burst);
}

void ParticleEmitter::Emit(int count)
{
    for (int i = 0; i < count && Count() < mostParticles; ++i) {
        // An area of 200 by 100 reaches 100 and 50 canvas units to either side of the node.
        const Vec2 offset = Vec2{Within({-0.5f, 0.5f}), Within({-0.5f, 0.5f})} * area * unit;
        // Direction 90 with spread 180 covers -90 to 270 degrees, a full circle.
        const Vec3 heading(Direction(direction + Within({-spread, spread})), 0);
        // The values follow the order of Particle's fields. The node's rotation turns both the box
        // and the heading.
        particles.push_back({node->Position() + node->Rotation() * Vec3(offset, 0),
                             node->Rotation() * heading * Within(speed) * unit, Within(life), Within(scale),
                             Within(spin), Within({0, 360}), Random::Pick(sprites),
                             colors.empty() ? Color() : Random::Pick(colors)});
    }
}

void ParticleEmitter::OnLateUpdate()
{
    const float delta = Time::Delta();
    if (delta == 0)
        return;
    // Flying comes before emitting, so new particles are first drawn where they start.
    Fly(delta);
    if (isPlaying) {
        // Fractions carry over: at rate 30 and 0.05 seconds a frame, 1.5 are owed, one is emitted
        // and 0.5 stays, so the next frame emits two.
        owed += rate * delta;
        Emit(static_cast<int>(owed));
        owed = Wrap(owed, 1);
        playedSeconds += delta;
        isPlaying = seconds == 0 || playedSeconds < seconds;
    }
    if (!hitsLayers.empty())
        Collide();
}

void ParticleEmitter::Fly(float delta)
{
    for (Particle& particle : particles) {
        // Dividing, unlike subtracting a share, cannot turn the velocity round in a long frame.
        // Drag 2 over half a second halves it.
        particle.velocity = (particle.velocity - Vec2(0, gravity * unit * delta)) / (1 + drag * delta);
        particle.position += Vec3(particle.velocity * delta, 0);
        particle.angle += particle.spin * delta;
        particle.age += delta;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.life; });
}

void ParticleEmitter::Collide()
{
    const LayerFilter filter{.only = hitsLayers};
    // Handlers run only after the erasing, since one that calls Emit or Clear would change the
    // list during the walk. A node hit by several particles is reported for each.
    std::vector<Ref<Node>> hits;
    std::erase_if(particles, [&](const Particle& particle) {
        const auto touched = Physics2D::CollidersAt(particle.position, filter);
        if (!touched.empty())
            hits.push_back(touched.front()->node);
        return !touched.empty();
    });
    for (const Ref<Node>& hit : hits)
        if (hit)
            onHit(hit);
}

void ParticleEmitter::Draw(Painter& painter) const
{
    for (const Particle& particle : particles) {
        if (!particle.sprite)
            continue;
        const float share = InverseLerp(0, particle.life, particle.age);
        const float angle = spin == Vec2() ? AngleOf(particle.velocity) : particle.angle;
        // Scale 2 with endScale 0.5 gives 1.5 at half the life. The matrix takes this axis and the
        // same one turned by 90 degrees.
        const Vec2 axis = Direction(angle) * particle.scale * Mix(1.f, endScale, share) * unit;
        painter.matrix =
            Mat4(Vec4(axis, 0, 0), Vec4(-axis.y, axis.x, 0, 0), Vec4(0, 0, 1, 0), Vec4(particle.position, 1));
        // With fade 0.3, a share of 0.85 leaves half the alpha and a share of 1 none.
        const float alpha = particle.color.a * (1 - InverseLerp(1 - fade, 1, share));
        painter.DrawSprite(*particle.sprite, particle.sprite->Bounds(), particle.color.WithAlpha(alpha));
    }
}

Bounds ParticleEmitter::LocalBounds() const
{
    Bounds bounds;
    for (const Particle& particle : particles)
        bounds = bounds.Including(node->ToLocal(particle.position));
    return bounds;
}

} // namespace engine

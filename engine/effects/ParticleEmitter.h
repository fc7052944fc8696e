#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/Sprite.h"

namespace engine {

/// Throws out small sprites, which then fly on their own. Lengths are canvas units; a pair is a range to draw from.
class ParticleEmitter : public Drawable {
public:
    /// Each particle gets one of the sprites and, if there are any, one of the colours.
    std::vector<SpritePtr> sprites;
    std::vector<Color> colors;
    /// How many at each Play, and how many a second from then on for `seconds`, or until Stop if that is 0.
    int burst = 0;
    float rate = 0;
    float seconds = 0;
    bool playsWhenEnabled = true;

    /// The box around the node in which they start.
    Vec2 area;
    /// Their heading, counted from the node's own x axis, and how far to either side of it they stray.
    float direction = 90;
    float spread = 180;
    Vec2 speed{300, 600};
    Vec2 life{0.5f, 0.8f};
    Vec2 scale{1, 1};
    /// The share of its scale that a particle has left at its end.
    float endScale = 1;
    /// Degrees a second; without any, particles point their x axis along their way.
    Vec2 spin;
    float gravity = 0;
    float drag = 0;
    /// The last share of its life, in which it fades.
    float fade = 0.3f;
    /// A particle that touches a 2D collider on one of these layers ends there.
    std::vector<std::string> hitsLayers;

    /// With the node of the collider that a particle has hit.
    Signal<Ref<Node>> onHit;

    void Play();
    /// Those in flight fly on.
    void Stop() { isPlaying = false; }
    void Clear() { particles.clear(); }
    void Emit(int count);
    bool IsPlaying() const { return isPlaying; }
    int Count() const { return std::ssize(particles); }

    void Draw(Painter& painter) const override;
    Bounds LocalBounds() const override;
    void Describe(Fields& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

private:
    /// In the world.
    struct Particle {
        Vec3 position;
        Vec2 velocity;
        float life;
        float scale;
        float spin;
        float angle;
        SpritePtr sprite;
        Color color;
        float age = 0;
    };

    void Fly(float delta);
    void Collide();

    std::vector<Particle> particles;
    bool isPlaying = false;
    float playedSeconds = 0;
    float owed = 0;
};

} // namespace engine

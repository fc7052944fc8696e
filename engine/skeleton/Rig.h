#pragma once

#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Ease.h"

namespace engine {

class Sprite;

/// How a bone differs from its place in the drawing.
struct BonePose {
    static constexpr int noSprite = -1;

    Vec2 shift;
    float angle = 0;
    Vec2 scale{1};
    Color color;
    /// An index into the rig's sprites.
    int sprite = noSprite;
    /// For nodes in space: the shift along z, and the turns about x and y.
    float shiftZ = 0;
    Vec2 tilt;
};

/// One property of one bone over time.
struct Curve {
    enum class Channel { X, Y, Angle, ScaleX, ScaleY, Red, Green, Blue, Alpha, Sprite, Z, AngleX, AngleY };

    struct Key {
        float time;
        float value;
        /// Of the way to this key.
        Ease ease;
    };

    /// Holds the last key's value; sprites change at their keys.
    float ValueAt(float time) const;
    void Apply(float time, BonePose& pose) const;

    int bone;
    Channel channel;
    std::vector<Key> keys;
};

/// A named movement of a rig.
struct Animation {
    struct Event {
        float time;
        std::string name;
    };

    std::string name;
    float seconds = 0;
    std::vector<Curve> curves;
    std::vector<Event> events;
};

/// Bones with their pictures and animations; see docs/formats/rigs.md.
struct Rig {
    static constexpr std::string_view assetKind = "rig";
    static constexpr int noParent = -1;
    static std::shared_ptr<Rig> Decode(const AssetData& data, std::string_view path);

    struct Bone {
        std::string name;
        int parent = noParent;
        /// From the parent's pivot, in canvas units.
        Vec2 position;
        BonePose rest;
    };

    /// Throws when there is none.
    const Animation& AnimationNamed(std::string_view name) const;
    int BoneNamed(std::string_view name) const;

    /// Parents come before their children.
    std::vector<Bone> bones;
    /// Bone indices, from back to front.
    std::vector<int> drawOrder;
    std::vector<std::shared_ptr<Sprite>> sprites;
    std::vector<Animation> animations;
    /// Seconds of cross-fade from one animation to the next, unless set for the pair.
    float mix = 0;
};

} // namespace engine

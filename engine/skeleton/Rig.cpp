/*
 * Decodes a rig from asset data and samples its curves into bone poses. Decode fills sprites,
 * bones, draw order and animations in that order, because the later steps check their indices
 * against the lists filled before them. In playback, Curve::Apply gets a number from ValueAt and
 * writes it to the pose field of its channel. An index out of range throws while decoding, so it
 * doesn't reach a finished rig.
 */
#include "engine/skeleton/Rig.h"

#include <fmt/core.h>

#include "engine/render/Sprite.h"

namespace engine {
namespace {

int IndexBelow(int index, std::size_t count, int least = 0)
{
    return index >= least && index < static_cast<int>(count) ? index : throw DataError("an index is out of range");
}

// The parent is checked against the bones decoded so far, which forces parents to come first: the
// bone at index 2 may name 0, 1 or noParent.
Rig::Bone DecodeBone(const Data& data, const Rig& rig)
{
    return {data["name"].AsString(),
            IndexBelow(data["parent"].AsInt(), rig.bones.size(), Rig::noParent),
            data["position"].AsVec2(),
            {.angle = data["angle"].AsFloat(),
             .scale = data["scale"].AsVec2(),
             .color = data["color"].AsColor(),
             .sprite = IndexBelow(data["sprite"].AsInt(), rig.sprites.size(), BonePose::noSprite)}};
}

Curve DecodeCurve(const Data& data, const Rig& rig)
{
    // A name's position here is cast to Curve::Channel, so both lists must keep the same order. An
    // unknown name gives 13, the size of the list, which IndexBelow rejects.
    constexpr std::string_view channels[] = {"x",    "y",     "angle",  "scaleX", "scaleY", "red",   "green",
                                             "blue", "alpha", "sprite", "z",      "angleX", "angleY"};
    const int channel = std::ranges::find(channels, data["channel"].AsString()) - channels;
    Curve curve{IndexBelow(data["bone"].AsInt(), rig.bones.size()),
                static_cast<Curve::Channel>(IndexBelow(channel, std::size(channels)))};
    for (const Data& key : data["keys"].Items()) {
        // Keys store their values as floats, so a sprite index has to be checked before it is
        // stored.
        if (curve.channel == Curve::Channel::Sprite)
            IndexBelow(key.At(1).AsInt(), rig.sprites.size(), BonePose::noSprite);
        curve.keys.push_back({key.At(0).AsFloat(), key.At(1).AsFloat(), ParseEase(key.At(2).AsString()).value()});
    }
    // ValueAt reads the first key even for a time before it, so a curve needs at least one.
    return curve.keys.empty() ? throw DataError("a curve has no keys") : curve;
}

template <class List>
int IndexOfName(const List& list, std::string_view name, const char* what)
{
    const auto found = std::ranges::find(list, name, &List::value_type::name);
    return found != list.end() ? found - list.begin()
                               : throw std::out_of_range(fmt::format("no {} \"{}\"", what, name));
}

} // namespace

float Curve::ValueAt(float time) const
{
    // Finds the first key later than `time`, which needs the keys in time order; of two keys at
    // the same time, the one further on counts. With linear easing, a key of 0 at 0 s and one of
    // 10 at 1 s give 2.5 at 0.25 s.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin())
        return next->value;
    const Key& last = next[-1];
    if (next == keys.end() || channel == Channel::Sprite)
        return last.value;
    return Mix(last.value, next->value, Eased(next->ease, InverseLerp(last.time, next->time, time)));
}

void Curve::Apply(float time, BonePose& pose) const
{
    // The order follows Curve::Channel. Null holds the place of Sprite, whose target is an int and
    // is written separately.
    float* const targets[] = {&pose.shift.x, &pose.shift.y, &pose.angle,   &pose.scale.x, &pose.scale.y,
                              &pose.color.r, &pose.color.g, &pose.color.b, &pose.color.a, nullptr,
                              &pose.shiftZ,  &pose.tilt.x,  &pose.tilt.y};
    if (channel == Channel::Sprite)
        pose.sprite = static_cast<int>(ValueAt(time));
    else
        *targets[static_cast<int>(channel)] = ValueAt(time);
}

std::shared_ptr<Rig> Rig::Decode(const AssetData& data, std::string_view)
{
    const Data& fields = data.fields;
    const auto rig = std::make_shared<Rig>();
    rig->mix = fields["mix"].AsFloat();
    for (const Data& path : fields["sprites"].Items())
        rig->sprites.push_back(LoadAsset<Sprite>(path.AsString()));
    for (const Data& bone : fields["bones"].Items())
        rig->bones.push_back(DecodeBone(bone, *rig));
    for (const Data& index : fields["drawOrder"].Items())
        rig->drawOrder.push_back(IndexBelow(index.AsInt(), rig->bones.size()));
    for (const Data& source : fields["animations"].Items()) {
        Animation animation{source["name"].AsString(), source["seconds"].AsFloat()};
        for (const Data& curve : source["curves"].Items())
            animation.curves.push_back(DecodeCurve(curve, *rig));
        for (const Data& event : source["events"].Items())
            animation.events.push_back({event.At(0).AsFloat(), event.At(1).AsString()});
        rig->animations.push_back(std::move(animation));
    }
    return rig;
}

const Animation& Rig::AnimationNamed(std::string_view name) const
{
    return animations[IndexOfName(animations, name, "animation")];
}

int Rig::BoneNamed(std::string_view name) const
{
    return IndexOfName(bones, name, "bone");
}

} // namespace engine

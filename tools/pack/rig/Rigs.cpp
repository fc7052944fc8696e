/*
 * Turns a rig's YAML into the data of a rig asset, and works out the box that its sprites cover on
 * the sheet. The compiler first flattens the tree of bones into a list with a drawing order, then
 * turns the animations into curves that name bones and sprites by index, and writes the collected
 * lists last. Those lists are shared by all the steps, and animations can still add to them. Both
 * the compiler and the box start from the same origin and drawn pivots, so a bone moved by its
 * `at` carries its children along in each.
 */
#include "tools/pack/rig/Rigs.h"

#include "engine/core/Ease.h"
#include "tools/pack/template/Plan.h"

#include <algorithm>
#include <ranges>

namespace pack {
namespace {

constexpr int none = -1;
constexpr double defaultMix = 0.12;

// The pose at rest, on which the curves are built. `parent` and `sprite` are indices into the
// compiler's lists, and y runs up here while it runs down on the sheet.
struct Bone {
    std::string name;
    int parent = none;
    Point position{0};
    float angle = 0;
    Point scale{1};
    engine::Color color;
    int sprite = none;
};

struct Key {
    double time;
    Yaml value;
    std::string ease;
};

engine::Color ColorOf(const Yaml& value)
{
    const auto color = engine::Color::Parse(value.Text());
    if (!color)
        value.Expected("a colour such as \"#F0705F\"");
    return *color;
}

const Yaml* DrawnBy(const Yaml& bone)
{
    return bone.Find("place") ? bone.Find("place") : bone.Find("sprite");
}

// Where the bone's picture was drawn, which need not be where it is to stand: a place or sprite
// therefore wins over `at`. A bone with none of them gives nothing, and AddBone then takes the
// parent's point.
std::optional<Point> DrawnPivot(const Yaml& bone, const Names& names)
{
    if (DrawnBy(bone))
        return names.Shape(*DrawnBy(bone)).pivot;
    return bone.Find("at") ? std::optional(SheetPoint(bone.At("at"), names)) : std::nullopt;
}

// Here `at` wins over the drawn pivot, as it does in AddBone for where a bone stands. The first
// bone therefore always gets position 0.
Point OriginOf(const Yaml& rig, const Names& names)
{
    const std::vector<Yaml>& bones = rig.At("bones").List();
    if (bones.empty() || !DrawnPivot(bones[0], names))
        rig.At("bones").Expected("a first bone with a sprite, a place or an at");
    return bones[0].Find("at") ? SheetPoint(bones[0].At("at"), names) : *DrawnPivot(bones[0], names);
}

bool IsSet(const Yaml& map, std::string_view flag)
{
    return map.Find(flag) && map.At(flag).Bool();
}

const std::string& EaseOf(const Yaml& name)
{
    if (!engine::ParseEase(name.Text()))
        name.Expected("an ease such as Linear, OutQuad or InOutSine");
    return name.Text();
}

double TimeOf(const Yaml& entry)
{
    // The time is the entry's key, so it is wrapped as a scalar to be read like any other number.
    const auto time = Yaml{.kind = Yaml::Kind::Scalar, .scalar = entry.key}.AsNumber();
    if (!time || *time < 0)
        entry.Refuse("'" + entry.key + "' is not a time");
    return *time;
}

// A map gives each key its own time. A list, or a single value, is spread evenly from 0 to the
// end: three values over 1 second fall at 0, 0.5 and 1, and a lone value at 0.
std::vector<Key> KeysOf(const Yaml& channel, double seconds, const std::string& ease)
{
    std::vector<Key> keys;
    const std::vector<Yaml> entries = channel.IsMap() ? channel.Entries() : channel.OneOrMany();
    for (const Yaml& entry : entries) {
        const double time =
            channel.IsMap() ? TimeOf(entry) : seconds * keys.size() / std::max<int>(entries.size() - 1, 1);
        if (entry.IsList() && entry.items.size() != 2)
            entry.Expected("a value or [value, ease]");
        // Times must strictly increase, so duplicates are refused too. The small allowance lets a
        // last key pass that rounding has put just beyond the end.
        if (time > seconds + 1e-6 || (!keys.empty() && time <= keys.back().time))
            entry.Refuse("keys go forward in time, up to the animation's seconds");
        keys.push_back({time, entry.OneOrMany()[0], entry.IsList() ? EaseOf(entry.items[1]) : ease});
    }
    if (keys.empty())
        channel.Expected("at least one key");
    return keys;
}

// Without `seconds`, the latest key of the channels written as maps sets the length, events
// included. Lists have no times of their own and count for nothing here, so an animation made only
// of lists has length 0 and room for just one key in each.
double LengthOf(const Yaml& animation)
{
    if (const Yaml* seconds = animation.Find("seconds"))
        return seconds->Number();
    double last = 0;
    for (const Yaml& channel : animation.Entries())
        if (channel.IsMap())
            for (const Yaml& key : channel.Entries())
                last = std::max(last, TimeOf(key));
    return last;
}

class RigCompiler {
public:
    RigCompiler(const Yaml& source, Names& names, bool isWorld) : source(source), names(names), isWorld(isWorld) {}

    // The order matters: curves need the bones' rest values and indices, and compiling them can
    // add sprites, or bones in a rig that lists none. The bone and sprite lists are therefore
    // written only after every animation is done.
    Data Compile()
    {
        source.AllowKeys({"bones", "animations", "mix"});
        if (const Yaml* top = source.Find("bones"))
            for (const Yaml& bone : top->List())
                std::ranges::copy(AddBone(bone, none, OriginOf(source, names)), std::back_inserter(drawOrder));

        Data animations, boneList, order, spriteList;
        for (const Yaml& animation : source.At("animations").Entries())
            animations.Add(CompileAnimation(animation));
        for (const auto& [name, parent, position, angle, scale, color, sprite] : bones)
            boneList.Add(Data()
                             .Set("name", name)
                             .Set("parent", parent)
                             .Set("position", position)
                             .Set("angle", angle)
                             .Set("scale", scale)
                             .Set("color", ListOf(color.r, color.g, color.b, color.a))
                             .Set("sprite", sprite));
        for (const int index : drawOrder)
            order.Add(index);
        for (const std::string& path : sprites)
            spriteList.Add(path);
        return Data()
            .Set("mix", source.Find("mix") ? source.At("mix").Number() : defaultMix)
            .Set("sprites", spriteList)
            .Set("bones", boneList)
            .Set("drawOrder", order)
            .Set("animations", animations);
    }

private:
    /// Returns the drawing order of the bone and all below it.
    std::vector<int> AddBone(const Yaml& yaml, int parent, Point parentDrawnAt)
    {
        yaml.AllowKeys({"name", "sprite", "place", "at", "angle", "scale", "tint", "behind", "hidden", "children"});
        // Children are measured from where their parent is drawn, not from where it stands. They
        // keep their drawn offset when `at` puts the parent elsewhere.
        const Point drawnAt = DrawnPivot(yaml, names).value_or(parentDrawnAt);
        const Point stands = yaml.Find("at") ? SheetPoint(yaml.At("at"), names) : drawnAt;

        // The factor flips y. With the parent drawn at (100, 200) and the bone standing at (130,
        // 180), the position is (30, 20).
        Bone bone{yaml.Find("name") || !DrawnBy(yaml) ? yaml.At("name").Text() : DrawnBy(yaml)->Text(), parent,
                  (stands - parentDrawnAt) * Point(1, -1)};
        if (std::ranges::count(bones, bone.name, &Bone::name) > 0)
            yaml.Refuse("two bones are named '" + bone.name + "'");
        if (const Yaml* angle = yaml.Find("angle"))
            bone.angle = float(angle->Number());
        // One number serves both axes, being first and last at once; two are x and y.
        if (const Yaml* scale = yaml.Find("scale"))
            bone.scale = Point(scale->OneOrMany().at(0).Number(), scale->OneOrMany().back().Number());
        if (const Yaml* tint = yaml.Find("tint"))
            bone.color = ColorOf(*tint);
        // A hidden bone, or one with only a place, keeps `none` but still has its position and
        // children, and a sprite channel can show something on it later.
        if (yaml.Find("sprite") && !IsSet(yaml, "hidden"))
            bone.sprite = SpriteIndex(yaml.At("sprite"));

        // The index is taken before the children are added, so a parent always comes before its
        // children in the list.
        const int index = std::ssize(bones);
        bones.push_back(bone);
        std::vector<int> order{index};
        if (const Yaml* children = yaml.Find("children")) {
            for (const Yaml& child : children->List()) {
                const std::vector<int> below = AddBone(child, index, drawnAt);
                // A child marked `behind` goes in with its whole subtree just before this bone,
                // the others at the end. With children 1 (behind), 2 and 3 (behind), bone 0 gives
                // the order 1, 3, 0, 2.
                order.insert(IsSet(child, "behind") ? std::ranges::find(order, index) : order.end(), below.begin(),
                             below.end());
            }
        }
        return order;
    }

    // Each path is listed once, however many bones or keys use it. Indices already given out stay
    // valid because the list only grows at its end.
    int SpriteIndex(const Yaml& name)
    {
        if (name.Is("none"))
            return none;
        const std::string path = names.Path("sprite", name);
        if (std::ranges::count(sprites, path) == 0)
            sprites.push_back(path);
        return std::ranges::find(sprites, path) - sprites.begin();
    }

    // A rig that lists bones accepts no other names. One without them gets a bone for each new
    // name, with the default pose and no parent.
    int BoneIndex(const std::string& name, const Yaml& channel)
    {
        if (std::ranges::count(bones, name, &Bone::name) == 0) {
            if (source.Find("bones"))
                channel.Refuse("unknown bone '" + name + "'");
            bones.push_back({name});
        }
        return std::ranges::find(bones, name, &Bone::name) - bones.begin();
    }

    Data CompileAnimation(const Yaml& animation)
    {
        const double seconds = LengthOf(animation);
        const std::string ease = animation.Find("ease") ? EaseOf(animation.At("ease")) : "InOutSine";
        Data curves, events;
        for (const Yaml& channel : animation.Entries()) {
            // The last dot splits the key, so a bone's name may itself contain dots.
            const size_t dot = channel.key.rfind('.');
            if (channel.key == "events") {
                for (const Key& event : KeysOf(channel, seconds, ease))
                    events.Add(Data().Add(event.time).Add(event.value.Text()));
            } else if (dot != std::string::npos) {
                // ".alpha" is a channel of the animated node itself.
                const std::string boneNames = dot == 0 ? "." : channel.key.substr(0, dot);
                // One channel can drive several bones: "left|right.angle" adds the same keys for
                // both, each worked out from that bone's own rest pose.
                for (const auto bone : std::views::split(boneNames, '|'))
                    AddCurves(curves, BoneIndex({bone.begin(), bone.end()}, channel), channel,
                              KeysOf(channel, seconds, ease));
            } else if (channel.key != "seconds" && channel.key != "ease") {
                channel.Refuse("unknown key '" + channel.key + "'; a channel is written bone.angle");
            }
        }
        return Data().Set("name", animation.key).Set("seconds", seconds).Set("curves", curves).Set("events", events);
    }

    void AddCurves(Data& curves, int index, const Yaml& channel, const std::vector<Key>& keys)
    {
        // `rest` is the value that the channel has before its first key. If that key comes later
        // than 0, a key with the rest value is put at 0, so that the curve covers the start as
        // well.
        const auto add = [&](const char* name, double rest, auto valueOf) {
            Data list;
            if (keys[0].time > 0)
                list.Add(Data().Add(0).Add(rest).Add("Linear"));
            for (const Key& key : keys)
                list.Add(Data().Add(Rounded(key.time)).Add(Rounded(valueOf(key.value))).Add(key.ease));
            curves.Add(Data().Set("bone", index).Set("channel", name).Set("keys", list));
        };
        const auto number = [](const Yaml& value) { return value.Number(); };

        // The reference holds for the whole method, because reading sprite values grows only the
        // list of sprites, never that of bones.
        const Bone& bone = bones[index];
        const std::string name = channel.key.substr(channel.key.rfind('.') + 1);
        const auto addScale = [&](const char* axis, float rest) {
            add(axis, rest, [&](const Yaml& value) { return value.Number() * rest; });
        };
        if ((name == "z" || name == "angleX" || name == "angleY") && source.Find("bones"))
            channel.Refuse("'" + name + "' moves nodes in space, in a rig without bones");
        // Only lengths are converted, and only for a world rig without bones. Angles, scales and
        // colours are not affected.
        const float unit = isWorld && !source.Find("bones") ? 1 / unitsPerWorldUnit : 1;
        if (name == "x" || name == "y" || name == "z") {
            add(name.c_str(), 0, [&](const Yaml& value) { return value.Number() * unit; });
        } else if (name == "angleX" || name == "angleY") {
            add(name.c_str(), 0, number);
        } else if (name == "angle") {
            // Angles are written relative to the rest pose: a key of 10 on a bone at 30 gives 40.
            // Scales are factors on it, so 1.5 on a rest scale of 2 gives 3, while alpha and tint
            // replace the bone's own.
            add("angle", bone.angle, [&](const Yaml& value) { return value.Number() + bone.angle; });
        } else if (name == "scale" || name == "scaleX" || name == "scaleY") {
            if (name != "scaleY")
                addScale("scaleX", bone.scale.x);
            if (name != "scaleX")
                addScale("scaleY", bone.scale.y);
        } else if (name == "alpha") {
            add("alpha", bone.color.a, number);
        } else if (name == "tint") {
            add("red", bone.color.r, [](const Yaml& value) { return ColorOf(value).r; });
            add("green", bone.color.g, [](const Yaml& value) { return ColorOf(value).g; });
            add("blue", bone.color.b, [](const Yaml& value) { return ColorOf(value).b; });
        } else if (name == "sprite") {
            add("sprite", bone.sprite, [&](const Yaml& value) { return SpriteIndex(value); });
        } else {
            channel.Refuse("unknown channel '" + name + "'");
        }
    }

    const Yaml& source;
    Names& names;
    /// The nodes that a rig without bones moves stand in the world, in hundredths of canvas units.
    bool isWorld;
    std::vector<Bone> bones;
    std::vector<int> drawOrder;
    std::vector<std::string> sprites;
};

// Adds up the moves from drawn pivot to `at` on the way down the tree. A sprite drawn with its
// pivot at (300, 50) and placed at (100, 80) shifts itself and all below it by (-200, 30). Angles
// and scales do not enter into the box.
void IncludeSprites(const Yaml& bones, const Names& names, Point shift, Box& area)
{
    for (const Yaml& bone : bones.List()) {
        Point moved = shift;
        if (bone.Find("at"))
            moved += SheetPoint(bone.At("at"), names) - *DrawnPivot(bone, names);
        if (bone.Find("sprite") && !IsSet(bone, "hidden")) {
            const Box own = names.Shape(bone.At("sprite")).area;
            area = {glm::min(area.min, own.min + moved), glm::max(area.max, own.max + moved)};
        }
        if (const Yaml* children = bone.Find("children"))
            IncludeSprites(*children, names, moved, area);
    }
}

} // namespace

Asset CompileRig(const Yaml& source, const std::string& path, Names& names, bool isWorld)
{
    return {source.where, path, "rig", RigCompiler(source, names, isWorld).Compile()};
}

SpriteShape RigShape(const Yaml& source, const Names& names)
{
    const Point origin = OriginOf(source, names);
    // The area starts as a small box around the origin, so it is not empty even if every sprite is
    // hidden. As a marker, the shape is passed over when the atlas is built.
    SpriteShape shape{.name = source.key, .area = {origin - 1.f, origin + 1.f}, .pivot = origin, .isMarker = true};
    IncludeSprites(source.At("bones"), names, Point(0), shape.area);
    return shape;
}

} // namespace pack

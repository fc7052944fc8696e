/*
 * Works out where nodes stand and how large they are, going between the sheet, where y points
 * down, and the nodes' own spaces, where it points up. ScatterNodes comes first and covers the
 * whole tree: it groups the nodes that share trays, places each group through the cache and leaves
 * the result in the plans. LayOut then takes one node at a time, parents before children, and
 * combines its keys, its picture, its scattered place and the parent's rectangle.
 */
#include "tools/pack/template/Layout.h"

#include <algorithm>

namespace pack {
namespace {

const Point flipY{1, -1};
const Box middleAnchors{Point(0.5f), Point(0.5f)};
const Box fillAnchors{Point(0), Point(1)};

Point PairOf(const Yaml& value)
{
    const std::vector<float> numbers = value.Numbers(2, 2);
    return {numbers[0], numbers[1]};
}

Box AnchorsOf(const Yaml& value)
{
    if (value.IsList()) {
        const std::vector<float> n = value.Numbers(4, 4);
        return {{n[0], n[1]}, {n[2], n[3]}};
    }
    static const std::map<std::string, Point> named{
        {"top-left", {0, 1}},    {"top", {0.5f, 1}},       {"top-right", {1, 1}},
        {"left", {0, 0.5f}},     {"middle", {0.5f, 0.5f}}, {"right", {1, 0.5f}},
        {"bottom-left", {0, 0}}, {"bottom", {0.5f, 0}},    {"bottom-right", {1, 0}}};
    if (value.Is("fill"))
        return fillAnchors;
    if (!named.contains(value.Text()))
        value.Expected("fill, middle, top, bottom-left or the like, or [x0, y0, x1, y1]");
    return {named.at(value.Text()), named.at(value.Text())};
}

// The pivot as a share of the area, counted from below. In an area from (100, 100) to (300, 200),
// a pivot at (150, 120) gives (0.25, 0.2) and, turned over, (0.25, 0.8).
Point PivotShare(const SpriteShape& shape)
{
    const Point share = (shape.pivot - shape.area.min) / shape.area.Size();
    return {share.x, 1 - share.y};
}

/// Takes size and pivot from the node's place and keys. Returns the point of its place that it stands on.
std::optional<Point> SettleRect(Plan& plan)
{
    const Yaml *size = plan.Find("size"), *pivot = plan.Find("pivot");
    plan.size = size ? PairOf(*size) : plan.place ? plan.place->area.Size() : Point(0);
    plan.pivot = pivot ? PairOf(*pivot) : plan.place ? PivotShare(*plan.place) : Point(0.5f);
    plan.hasRect = size || pivot || plan.place || plan.Find("anchor");
    if (plan.isWorld && plan.sprite) {
        if (pivot)
            pivot->Refuse("in a world level a picture's pivot is its data-pivot");
        plan.pivot = PivotShare(*plan.sprite);
    }
    // Where an exported sprite lies in its own sheet says nothing about this one.
    const Yaml* source = plan.Find("place") ? plan.Find("place") : plan.Find("sprite");
    // A slash in the name marks a sprite of another sheet: its size and pivot still count, but the
    // caller gets no point to stand the node on.
    if (!plan.place || (source && source->Text().find('/') != std::string::npos))
        return std::nullopt;
    return plan.place->area.min + plan.place->area.Size() * Point(plan.pivot.x, 1 - plan.pivot.y);
}

void WritePose(const Plan& plan, glm::vec3 position, Data& node)
{
    if (const Yaml* shift = plan.Find("shift"))
        position += glm::vec3(PairOf(*shift), 0);
    if (const Yaml* z = plan.Find("z"))
        position.z = float(z->Number());
    // Position, shift and z are all in canvas units up to here, so in a world level a z of 250 is
    // written as 2.5.
    position /= plan.Unit();
    if (position != glm::vec3(0))
        node.Set("position", ListOf(position.x, position.y, position.z));

    std::vector<float> angles = plan.Find("rotation") ? plan.Find("rotation")->Numbers(3, 3) : std::vector<float>(3);
    angles[2] +=
        float(plan.Find("angle") ? plan.Find("angle")->Number() : 0) + (plan.scattered ? plan.scattered->angle : 0);
    if (angles != std::vector<float>(3))
        node.Set("rotation", ListOf(angles[0], angles[1], angles[2]));
    if (const glm::vec3 scale = plan.Scale(); scale != glm::vec3(1))
        node.Set("scale", ListOf(scale.x, scale.y, scale.z));
}

void WriteRect(const Plan& plan, const Box& anchors, Point extraSize, Data& node)
{
    // This is the size on top of what the anchors span, not plan.size, which includes that span.
    node.Set("size", ListOf(extraSize.x / plan.Unit(), extraSize.y / plan.Unit()));
    if (plan.pivot != Point(0.5f))
        node.Set("pivot", plan.pivot);
    if (anchors != middleAnchors)
        node.Set("anchorMin", anchors.min).Set("anchorMax", anchors.max);
}

/// The nodes that share trays, directly or through one another.
struct ScatterGroup {
    std::set<std::string> trays;
    std::vector<Plan*> plans;
};

std::vector<Yaml> TraysOf(const Plan& plan)
{
    const Yaml& scatter = *plan.Find("scatter");
    if (scatter.IsMap())
        scatter.AllowKeys({"in", "tilt", "seed"});
    const std::vector<Yaml> trays = (scatter.IsMap() ? scatter.At("in") : scatter).OneOrMany();
    if (trays.empty())
        scatter.Expected("at least one marker");
    return trays;
}

void CollectScattered(Plan& plan, std::vector<ScatterGroup>& groups)
{
    if (plan.Find("scatter")) {
        ScatterGroup joined{{}, {&plan}};
        for (const Yaml& tray : TraysOf(plan))
            joined.trays.insert(tray.Text());
        // Groups never share a tray with each other, so one pass finds all that this node joins.
        // With one group on tray A and one on B, a node on both leaves a single group with the
        // nodes of all three.
        std::erase_if(groups, [&](const ScatterGroup& group) {
            if (std::ranges::none_of(group.trays, [&](const std::string& tray) { return joined.trays.contains(tray); }))
                return false;
            joined.trays.insert(group.trays.begin(), group.trays.end());
            joined.plans.insert(joined.plans.begin(), group.plans.begin(), group.plans.end());
            return true;
        });
        groups.push_back(std::move(joined));
    }
    for (const auto& child : plan.children)
        CollectScattered(*child, groups);
}

ScatterItem ItemOf(Plan& plan, const Names& names)
{
    const Yaml& scatter = *plan.Find("scatter");
    // LayOut has not run yet, but the outline needs size and pivot now; LayOut settles them again.
    SettleRect(plan);
    if (!plan.place && !plan.Find("size"))
        scatter.Refuse("a scattered node needs a sprite, a place or a size");
    ScatterItem item{.tilt = scatter.Find("tilt") ? float(scatter.At("tilt").Number()) : 0};
    // The shape passed is the node's own, so OutlineOn does not read drawnAt, which is not set
    // yet. Without a picture the outline is a rectangle around the pivot.
    item.outline = plan.place ? OutlineOn(plan, plan.sprite.value_or(*plan.place))
                              : std::vector<Polygon>{Box::At(-plan.pivot * plan.size, plan.size).Corners()};
    const float angle = plan.Find("angle") ? float(plan.Find("angle")->Number()) : 0;
    for (Polygon& polygon : item.outline)
        for (Point& point : polygon)
            point = Turned(point * Point(plan.Scale()) * flipY, angle);
    for (const Yaml& tray : TraysOf(plan))
        item.trays.push_back(names.Shape(tray).area);
    return item;
}

// The key covers what the places depend on: tilts, trays, outlines, the corner kept clear, the
// seed and the digest of the scatter module. An input left out would let stale places come back.
// The word before each polygon tells apart the same points divided differently.
std::string KeyOfItems(const std::vector<ScatterItem>& items, int seed)
{
    Data all;
    for (const ScatterItem& item : items) {
        all.Add(item.tilt);
        for (const Box& tray : item.trays)
            all.Add(tray.min).Add(tray.max);
        for (const Polygon& polygon : item.outline) {
            all.Add("polygon");
            for (Point point : polygon)
                all.Add(point);
        }
    }
    all.Add("clear").Add(hintCornerBox.min).Add(hintCornerBox.max);
    return KeyOf({ModuleDigest("scatter"), all.Add(seed).ToJson()});
}

void ScatterTogether(const ScatterGroup& group, const Names& names, const Cache& cache)
{
    std::vector<ScatterItem> items;
    for (Plan* plan : group.plans)
        items.push_back(ItemOf(*plan, names));
    const Yaml& first = *group.plans[0]->Find("scatter");
    // One seed serves the whole group: that of its first node, or 1.
    const int seed = first.Find("seed") ? first.At("seed").Integer() : 1;

    const auto scatter = [&] {
        // Nothing is scattered where the docked hint card would hide it.
        const auto places = Scatter(items, unsigned(seed), {hintCornerBox});
        if (!places)
            first.Refuse(std::to_string(items.size()) + " nodes do not fit into '" + *group.trays.begin() +
                         "' without touching: enlarge the marker, add another, or scale the nodes down");
        Data list;
        for (const auto& [pivot, angle] : *places)
            list.Add(ListOf(pivot.x, pivot.y, angle));
        return Assets{{first.where, "places", "scatter", list}};
    };
    const Data places = cache.Get(KeyOfItems(items, seed), first.where.file, scatter).at(0).Fields();
    // Places come in the order of the items, which is that of the group's plans. The third number
    // of each is the angle.
    for (size_t i = 0; i < items.size(); ++i)
        group.plans[i]->scattered = {Point(places.At(i).AsVec3()), places.At(i).AsVec3().z};
}

} // namespace

void ScatterNodes(Plan& root, const Names& names, const Cache& cache)
{
    std::vector<ScatterGroup> groups;
    CollectScattered(root, groups);
    for (const ScatterGroup& group : groups)
        ScatterTogether(group, names, cache);
}

void LayOut(Plan& plan, const Names& names, Data& node)
{
    const Yaml *at = plan.Find("at"), *pos = plan.Find("pos"), *anchor = plan.Find("anchor");
    if (bool(at) + bool(pos) + bool(plan.scattered) > 1)
        plan.source->Refuse("a node takes only one of at, pos and scatter");
    const std::optional<Point> drawn = SettleRect(plan);
    const bool fillsScreen = !plan.parent && !plan.isWorld && !plan.hasRect;
    const Box anchors = anchor ? AnchorsOf(*anchor) : fillsScreen ? fillAnchors : middleAnchors;
    plan.hasRect = (plan.hasRect || fillsScreen) && !(plan.isWorld && plan.sprite);

    // The parent's rectangle around its pivot, y up.
    const Plan screen{.drawnAt = screenBox.Middle(), .hasRect = !plan.isWorld, .size = screenBox.Size()};
    const Plan& parent = plan.parent ? *plan.parent : screen;
    // The parent's pivot lies at 0: a parent of 400 by 200 with a middle pivot reaches from (-200,
    // -100) to (200, 100), and a node anchored at its top right gets the anchor point (200, 100).
    const Box frame = parent.hasRect ? Box::At(-parent.pivot * parent.size, parent.size) : Box{};
    if (plan.hasRect)
        plan.anchorPoint = frame.min + frame.Size() * (anchors.min + anchors.Size() * plan.pivot);

    // Along an axis on which it stretches, the anchors take the place of what was drawn.
    const Point unstretched = glm::equal(anchors.Size(), Point(0));
    // An explicit size is kept on stretched axes too and adds to the span: in a parent of 400 by
    // 200, anchors [0, 0, 1, 0] and size [-40, 30] give 360 by 30.
    const Point extraSize = plan.Find("size") ? plan.size : plan.size * unstretched;
    plan.size = extraSize + frame.Size() * anchors.Size();
    const Point rest = parent.drawnAt + (anchor || fillsScreen ? plan.anchorPoint * flipY : Point(0));
    // Without scatter or `at`, the node stands where it was drawn on the axes that do not stretch,
    // and where its anchors put it on those that do.
    const Point stands = plan.scattered ? plan.scattered->pivot
                         : at           ? SheetPoint(*at, names)
                                        : glm::mix(rest, drawn.value_or(rest), unstretched);
    // Children were drawn around the node's picture, so they are measured from there even when
    // `at` or scattering puts the node elsewhere, and they move along with it.
    plan.drawnAt = drawn && !(anchor && anchors == fillAnchors) ? *drawn : stands;

    // ToAnchored divides by the unit and WritePose divides again, hence the factor. ToAnchored
    // also reads anchorPoint, which must be set by now.
    glm::vec3 position(plan.ToAnchored(stands) * plan.Unit(), 0);
    if (pos) {
        const std::vector<float> numbers = pos->Numbers(2, 3);
        position = {numbers[0], numbers[1], numbers.size() > 2 ? numbers[2] : 0};
    }
    WritePose(plan, position, node);
    if (plan.hasRect)
        WriteRect(plan, anchors, extraSize, node);
}

std::vector<Polygon> OutlineOn(const Plan& plan, const SpriteShape& shape)
{
    const bool isOwn = plan.place && shape.name == plan.sprite.value_or(*plan.place).name;
    std::vector<Polygon> outline = shape.outline;
    for (Polygon& polygon : outline) {
        std::ranges::reverse(polygon);
        for (Point& point : polygon) {
            const Point share = (point - shape.area.min) / shape.area.Size();
            // A picture drawn 100 wide, on a node 200 wide with a middle pivot, has its right edge
            // at x 100. Any other shape keeps its drawn size and is measured from drawnAt, so
            // LayOut must have run for it.
            point = isOwn ? (Point(share.x, 1 - share.y) - plan.pivot) * plan.size : (point - plan.drawnAt) * flipY;
        }
    }
    return outline;
}

} // namespace pack

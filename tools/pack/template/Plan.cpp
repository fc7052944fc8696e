/*
 * Builds the tree of plans from a template and answers questions of place and path on it. PlanTree
 * makes each node after its parent, since a node looks up to the root for the template's rigs.
 * ToAnchored reads the parent's drawnAt and the node's anchorPoint, which keep their defaults
 * until LayOut sets them. The plans point into the Yaml they were made from, which must outlive
 * them.
 */
#include "tools/pack/template/Plan.h"

#include "tools/pack/rig/Rigs.h"

#include <algorithm>

namespace pack {
namespace {

/// The template's own definition of the rig that the node shows, if it shows one.
const Yaml* RigOf(const Plan& plan)
{
    const Yaml* name = plan.Find("rig");
    if (name && name->IsMap())
        name = name->Find("rig");
    const Yaml* rigs = plan.Follow("/")->Find("rigs");
    return name && rigs ? rigs->Find(name->Text()) : nullptr;
}

std::unique_ptr<Plan> PlanNode(const Yaml& source, Plan* parent, bool isWorld, const Names& names)
{
    if (!source.IsMap())
        source.Expected("a node");
    auto plan = std::make_unique<Plan>(Plan{.source = &source, .parent = parent, .isWorld = isWorld});
    const Yaml *sprite = source.Find("sprite"), *place = source.Find("place");
    if (sprite)
        plan->sprite = names.Shape(*sprite);
    plan->place = place ? names.Shape(*place) : plan->sprite;
    // A rig gives the place only where there is neither a sprite nor a place. Its key then names
    // the node, unless `name` does.
    if (const Yaml* rig = RigOf(*plan); rig && !plan->place) {
        plan->place = RigShape(*rig, names);
        plan->name = rig->key;
    }

    if (const Yaml* name = source.Find("name"))
        plan->name = name->Text();
    else if (const Yaml* named = sprite ? sprite : place)
        plan->name = engine::AddressOf(named->Text().substr(0, named->Text().find('@'))).name;

    if (const Yaml* children = source.Find("children"))
        for (const Yaml& child : children->List())
            plan->children.push_back(PlanNode(child, plan.get(), isWorld, names));
    return plan;
}

} // namespace

Point Plan::ToAnchored(Point onSheet) const
{
    // Under a parent drawn at (400, 300) and with no anchor offset, (450, 280) on the sheet gives
    // (50, 20), or (0.5, 0.2) in a world level.
    return ((onSheet - (parent ? parent->drawnAt : screenBox.Middle())) * Point(1, -1) - anchorPoint) / Unit();
}

const Plan* Plan::Follow(std::string_view path) const
{
    if (path.starts_with('/'))
        return parent ? parent->Follow(path) : Follow(path.substr(1));
    if (path.empty())
        return this;
    const std::string_view step = path.substr(0, path.find('/'));
    // The root has no parent, so a `..` from there ends in null.
    const Plan* next = step == "." ? this : parent;
    if (step != "." && step != "..") {
        const auto child = std::ranges::find(children, step, &Plan::name);
        next = child == children.end() ? nullptr : child->get();
    }
    // The last step has no slash behind it; without the limit, substr would start past the end and
    // throw.
    return next ? next->Follow(path.substr(std::min(path.size(), step.size() + 1))) : nullptr;
}

glm::vec3 Plan::Scale() const
{
    const Yaml* scale = Find("scale");
    if (!scale || !scale->IsList())
        return glm::vec3(scale ? float(scale->Number()) : 1);
    const std::vector<float> numbers = scale->Numbers(2, 3);
    return {numbers[0], numbers[1], numbers.size() > 2 ? numbers[2] : 1};
}

std::unique_ptr<Plan> PlanTree(const Yaml& root, const Names& names)
{
    const Yaml* world = root.Find("world");
    return PlanNode(root, nullptr, world && world->Bool(), names);
}

Point SheetPoint(const Yaml& value, const Names& names)
{
    if (value.IsScalar())
        return names.Shape(value).pivot;
    const std::vector<float> numbers = value.Numbers(2, 2);
    return {numbers[0], numbers[1]};
}

} // namespace pack

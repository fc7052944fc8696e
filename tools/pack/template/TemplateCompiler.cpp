/*
 * Turns a template into assets: repeats are expanded, sections compiled, the tree planned, its
 * nodes scattered and then compiled from the root down. Sections come before the tree, so that
 * their assets are defined in `names` when nodes refer to them. Scattering comes before
 * CompileNode, because LayOut reads the scattered places. The plans point into `expanded`, which
 * has to live as long as they do.
 */
#include "tools/pack/template/TemplateCompiler.h"

#include "tools/pack/kinds/Kinds.h"
#include "tools/pack/template/Components.h"
#include "tools/pack/template/Layout.h"
#include "tools/pack/template/Repeats.h"

#include <algorithm>

namespace pack {
namespace {

void CheckKeys(const Plan& plan)
{
    static const std::set<std::string> nodeKeys{
        "name",     "sprite", "place", "at",    "pos",    "scatter",  "shift",   "z",       "angle",
        "rotation", "scale",  "size",  "pivot", "anchor", "active",   "tag",     "layer",   "tint",
        "hit",      "order",  "body",  "text",  "rig",    "collider", "trigger", "children"};
    static const std::set<std::string> rootKeys{"template", "page", "hint", "world"};
    // Keys of sections and of the root pass only on the node without a parent; component names
    // pass on any node.
    for (const Yaml& entry : plan.source->Entries()) {
        const bool isSection = std::ranges::count(SectionKinds(), entry.key, &SectionKind::key) > 0;
        if (!nodeKeys.contains(entry.key) && !NamesComponent(entry.key) &&
            (plan.parent || !(isSection || rootKeys.contains(entry.key))))
            entry.Refuse("unknown key '" + entry.key + "'");
    }
}

Data CompileNode(Plan& plan, Names& names)
{
    CheckKeys(plan);
    Data node = Data::Map();
    if (!plan.name.empty())
        node.Set("name", plan.name);
    if (const Yaml* active = plan.Find("active"); active && !active->Bool())
        node.Set("active", false);
    for (const char* key : {"tag", "layer"})
        if (const Yaml* value = plan.Find(key))
            node.Set(key, value->Text());
    // This comes before components and children: converting points reads drawnAt and anchorPoint,
    // and a child's layout needs this node's rectangle.
    LayOut(plan, names, node);
    if (Data components = CompileComponents(plan, names); components.Size() > 0)
        node.Set("components", std::move(components));

    Data children;
    for (const auto& child : plan.children)
        children.Add(CompileNode(*child, names));
    if (children.Size() > 0)
        node.Set("children", std::move(children));
    return node;
}

Assets CompileSections(const Yaml& root, Names& names)
{
    Assets assets;
    const bool isWorld = root.Find("world") && root.At("world").Bool();
    // Assets follow the order of the kinds, not the order in which the template writes its
    // sections.
    for (const SectionKind& kind : SectionKinds())
        if (const Yaml* section = root.Find(kind.key))
            for (const Yaml& entry : section->Entries())
                assets.push_back(kind.compile(entry, names.Define(kind.assetKind, entry.key), names, isWorld));
    return assets;
}

} // namespace

Assets CompileTemplate(const Yaml& source, const std::string& path, Names& names, const Cache& cache)
{
    const Yaml expanded = ExpandRepeats(source, names.SpriteNames());
    Assets assets = CompileSections(expanded, names);
    const std::unique_ptr<Plan> root = PlanTree(expanded, names);
    // A level's `name` is its title.
    if (!source.Find("name") || !source.Find("template"))
        root->name = engine::AddressOf(path).name;
    ScatterNodes(*root, names, cache);
    // The template itself goes last, behind the assets of its sections.
    assets.emplace_back(source.where, path, "template", CompileNode(*root, names));
    return assets;
}

} // namespace pack

/*
 * Turns template data into a subtree of nodes in two passes. Create adds an inactive node, Build
 * gives it its components and children, and ReadFields fills the components in once every node
 * that a field may refer to exists. Activation comes last, so nothing in the tree is active before
 * its fields are read. Both passes must walk in the same order, since the second finds components
 * and children by index.
 */
#include "engine/scene/Template.h"

#include "engine/core/Log.h"
#include "engine/scene/Registry.h"

namespace engine {
namespace {

bool IsActive(const Data& node)
{
    return !node.Has("active") || node["active"].AsBool();
}

// Size, pivot and either anchor each give the node a rectangle, even when the value equals the
// default.
void ReadPose(const Data& data, Node& node)
{
    if (data.Has("size"))
        node.SetExtraSize(data["size"].AsVec2());
    if (data.Has("pivot"))
        node.SetPivot(data["pivot"].AsVec2());
    if (data.Has("anchorMin"))
        node.SetAnchors(data["anchorMin"].AsVec2(), node.Anchors().max);
    if (data.Has("anchorMax"))
        node.SetAnchors(node.Anchors().min, data["anchorMax"].AsVec2());
    if (data.Has("position"))
        node.SetPosition(data["position"].AsVec3(), Space::Anchored);
    if (data.Has("rotation"))
        node.SetAngles(data["rotation"].AsVec3(), Space::Local);
    if (data.Has("scale"))
        node.SetScale(data["scale"].AsVec3());
}

// Reads no name or active flag for `node` itself: Create handles those of the root, and the
// recursion below those of each child.
void Build(const Data& data, Node& node)
{
    if (data.Has("tag"))
        node.tag = data["tag"].AsString();
    if (data.Has("layer"))
        node.SetLayer(data["layer"].AsString());
    ReadPose(data, node);
    for (const Data& component : data["components"].Items()) {
        const std::string& type = component["type"].AsString();
        const Component::Factory factory = FindComponent(type);
        node.Add(factory ? factory : throw DataError("no component " + type));
    }
    for (const Data& child : data["children"].Items())
        Build(child, *node.AddChild(child.Has("name") ? child["name"].AsString() : "", IsActive(child)));
}

/// A second pass, since a field may refer to any node of the tree.
void ReadFields(const Data& data, Node& node, Ref<Node> root)
{
    for (std::size_t i = 0; i < data["components"].Size(); ++i) {
        Component& component = *node.RawComponents()[i];
        // Starts from the component's present state, so that data without this field leaves it
        // unchanged.
        bool enabled = component.IsEnabled();
        Fields fields = Fields::Of(component);
        fields("enabled", enabled);
        fields.Read(data["components"].At(i)["fields"], {&node, root});
        component.SetEnabled(enabled);
    }
    for (std::size_t i = 0; i < data["children"].Size(); ++i)
        ReadFields(data["children"].At(i), *node.RawChildren()[i], root);
}

} // namespace

std::shared_ptr<Template> Template::Decode(const AssetData& data, std::string_view)
{
    return std::make_shared<Template>(data.fields);
}

Ref<Node> Template::Create(Ref<Node> parent, std::string_view name) const
{
    const Ref<Node> node = parent->AddChild(std::string(name), false);
    try {
        if (name.empty() && root.Has("name"))
            node->name = root["name"].AsString();
        Build(root, *node);
        ReadFields(root, *node, node);
        node->SetActive(IsActive(root));
    } catch (const DataError& error) {
        // The name is read through the handle, so this must come before the node is destroyed.
        LogError("template {}: {}", node->name, error.what());
        node->DestroyNow();
    }
    return node;
}

} // namespace engine

/*
 * Clones a node with its components and children under another node. CopyStructure builds the new
 * tree and records each pair of original and copy, then Copy fills in the fields and points
 * handles at their counterparts. Handles to objects outside the tree stay as they are.
 */
#include "engine/scene/Fields.h"

namespace engine {

/// Copies a tree in two passes, so that a field can refer to any part of the copy.
class TreeCopier {
public:
    Ref<Node> Copy(Node& original, Node& under)
    {
        // Inactive until the end, so that no OnCreate runs before the fields are set.
        const Ref<Node> copy = under.AddChild(original.name + "(Clone)", false);
        top = copy;
        CopyStructure(original, *copy);
        for (const auto& [from, to] : components) {
            const Fields fields = Fields::Of(*to);
            // Assign brings over the original's handles, so Remap has to come after it.
            fields.Assign(Fields::Of(*from));
            fields.Remap(map);
            to->OnCopy(*from);
        }
        copy->SetActive(original.isActive);
        return copy;
    }

private:
    void CopyStructure(Node& from, Node& to)
    {
        map.Add(from, to);
        to.tag = from.tag;
        to.layer = from.layer;
        to.pose = from.pose;
        for (const auto& component : from.components) {
            Component& copy = to.Add(component->factory);
            copy.isEnabled = component->isEnabled;
            map.Add(*component, copy);
            components.emplace_back(component.get(), &copy);
        }
        // When the copy is placed inside the original, it turns up among these children and would
        // be copied into itself without end.
        for (const Ref<Node>& child : from.Children())
            if (child != top)
                CopyStructure(*child, *to.AddChild(child->name, child->isActive));
    }

    Ref<Node> top;
    CopyMap map;
    std::vector<std::pair<Component*, Component*>> components;
};

Ref<Node> Node::Copy(Ref<Node> under)
{
    return TreeCopier().Copy(*this, *under);
}

} // namespace engine

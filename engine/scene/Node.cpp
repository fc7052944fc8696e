/*
 * Keeps the scene's ownership tree: a parent holds its children and components by unique_ptr, and
 * callers get weak handles. Changes of parent or of active state, and destruction, go through
 * UpdateActivity, which settles the flags of the subtree and then notifies the affected
 * components. Their code may change the tree in turn, so those walks use lists of handles. A
 * destroyed node is detached and passed to the Scene's graveyard, which frees it later.
 */
#include "engine/scene/Node.h"

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

// Takes one item, which must be in the list, out of it. Moving it out before the erase keeps it
// from being deleted.
template <class T>
std::unique_ptr<T> Extract(std::vector<std::unique_ptr<T>>& list, const T* item)
{
    const auto place = std::ranges::find(list, item, &std::unique_ptr<T>::get);
    std::unique_ptr<T> owned = std::move(*place);
    list.erase(place);
    return owned;
}

} // namespace

Node::Node(std::string name) : name(std::move(name)) {}

Node::~Node() = default;

void Node::SetLayer(std::string layerName)
{
    layer = std::move(layerName);
    Scene::Current().NoteStructureChange();
}

void Node::SetActive(bool active)
{
    isActive = active;
    UpdateActivity();
}

// All flags settle before any component is called, so its code sees the final state. Children are
// assembled before their parents; CatchUp then runs parents first. Handles are tested each time,
// as an earlier call may have destroyed the component.
void Node::UpdateActivity()
{
    std::vector<Ref<Component>> affected;
    SpreadActivity(affected);
    if (isActiveInTree)
        for (auto component = affected.rbegin(); component != affected.rend(); ++component)
            if (*component && !(*component)->isCreated)
                (*component)->Call(&Component::OnAssemble);
    for (const Ref<Component>& component : affected)
        if (component)
            component->CatchUp();
}

void Node::SpreadActivity(std::vector<Ref<Component>>& affected)
{
    const bool active = isActive && !isDying && (!parent || static_cast<Node*>(parent)->isActiveInTree);
    // An unchanged node ends the walk, since nothing below it can change either. A child that is
    // itself switched off thus keeps its subtree out.
    if (std::exchange(isActiveInTree, active) == active)
        return;
    Scene::Current().NoteStructureChange();
    for (const auto& component : components)
        affected.push_back(component.get());
    for (const auto& child : children)
        child->SpreadActivity(affected);
}

void Node::SetParent(Ref<Node> newParent, Keep keep)
{
    if (newParent->IsWithin(this)) {
        LogError("{} cannot become a child of {}", Path(), newParent->Path());
        return;
    }
    if (newParent == Parent() || isDying)
        return;

    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec2 size = Size();
    Vec3 scale = WorldScale();

    // Detach searches the old parent's list, so it has to run before parent is overwritten.
    newParent->children.push_back(Detach());
    parent = newParent.Get();
    Invalidate();
    Scene::Current().NoteStructureChange();

    if (keep == Keep::WorldPose) {
        for (int axis = 0; axis < 3; ++axis) {
            const float above = newParent->WorldScale()[axis];
            // A world scale of 6 under a parent scaled by 3 becomes a local 2. Under a parent
            // scaled to 0 the division has no answer, and the local scale stays.
            scale[axis] = above != 0 ? scale[axis] / above : pose.scale[axis];
        }
        if (HasRect())
            SetSize(size);
        SetScale(scale);
        SetRotation(rotation);
        SetPosition(position);
    }
    // Comes last, so that the components it notifies find the node in its new place and pose.
    UpdateActivity();
}

bool Node::IsWithin(Ref<Node> ancestor) const
{
    return this == ancestor.Get() || (parent && Parent()->IsWithin(ancestor));
}

int Node::SiblingIndex() const
{
    const auto& siblings = Parent()->children;
    return std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin();
}

void Node::SetSiblingIndex(int index)
{
    auto& siblings = Parent()->children;
    std::unique_ptr<Node> self = Detach();
    // The clamp counts the list without this node: of three siblings two remain, so the 3 that
    // BringToFront passes becomes 2, the end.
    siblings.insert(siblings.begin() + std::clamp<int>(index, 0, siblings.size()), std::move(self));
    Scene::Current().NoteStructureChange();
}

Ref<Node> Node::AddChild(std::string childName, bool active)
{
    Node& child = *children.emplace_back(std::make_unique<Node>(std::move(childName)));
    child.parent = this;
    child.SetActive(active);
    return &child;
}

Ref<Node> Node::Child(int index) const
{
    return index >= 0 && index < ChildCount() ? children[index].get() : nullptr;
}

std::vector<Ref<Node>> Node::Children() const
{
    std::vector<Ref<Node>> list;
    for (const auto& child : children)
        list.push_back(child.get());
    return list;
}

std::vector<Ref<Node>> Node::Subtree()
{
    std::vector<Ref<Node>> list{this};
    for (const auto& child : children)
        std::ranges::copy(child->Subtree(), std::back_inserter(list));
    return list;
}

Ref<Node> Node::Find(std::string_view path)
{
    if (path.empty())
        return this;
    const std::string_view first = path.substr(0, path.find('/'));
    // For "a/b" the rest starts at 2 and is "b". For "a" alone the min stops at 1, and the empty
    // rest makes that child the result.
    const std::string_view rest = path.substr(std::min(first.size() + 1, path.size()));
    if (first == ".")
        return Find(rest);
    if (first == "..")
        return parent ? Parent()->Find(rest) : nullptr;
    // Names are not unique: a slot and its piece may share one, and only one of them has the child.
    for (const auto& child : children)
        if (child->name == first)
            if (const Ref<Node> found = child->Find(rest))
                return found;
    return {};
}

std::string Node::Path() const
{
    return parent && Parent()->parent ? Parent()->Path() + "/" + name : name;
}

void Node::Destroy(float delay)
{
    Scene::Current().Doom(delay, {this, [this] { DestroyNow(); }});
}

void Node::DestroyNow()
{
    // The root has no parent, so it is left alone. Repeated calls, also from callbacks during the
    // destruction, end here too.
    if (!parent || !Id().IsAlive() || std::exchange(isDying, true))
        return;
    UpdateActivity();
    for (const Ref<Component>& component : GetInSubtree<Component>())
        if (component)
            component->NotifyDestroy();
    // One of those calls may have destroyed an ancestor, and this node with it.
    if (!Id().IsAlive())
        return;

    // Detach needs the parent, which is therefore cleared afterwards. The graveyard now owns this
    // node, so its members stay usable below.
    Scene::Current().Bury(Detach());
    parent = nullptr;
    for (const Ref<Component>& component : GetInSubtree<Component>())
        component->Retire();
    for (const Ref<Node>& gone : Subtree())
        gone->Retire();
}

Component& Node::Add(Component::Factory factory)
{
    Component& component = *components.emplace_back(factory());
    component.node = this;
    component.factory = factory;
    if (isActiveInTree) {
        component.Call(&Component::OnAssemble);
        component.CatchUp();
    }
    return component;
}

void Node::InvalidateChildren()
{
    for (const auto& child : children)
        child->Invalidate();
}

std::unique_ptr<Node> Node::Detach()
{
    return Extract(Parent()->children, this);
}

void Node::Remove(Component& component)
{
    component.Retire();
    Scene::Current().Bury(Extract(components, &component));
}

} // namespace engine

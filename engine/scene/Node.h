#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace engine {

/// A thing in the scene: a name and a place, with components that give it abilities and with ordered children.
class Node final : public Transform {
public:
    enum class Keep { WorldPose, LocalPose };

    /// Nodes come from AddChild, Copy and templates.
    explicit Node(std::string name);
    ~Node() override;

    std::string name;
    std::string tag;
    /// The physics layer, by name.
    const std::string& Layer() const { return layer; }
    void SetLayer(std::string layerName);

    bool IsActive() const { return isActive; }
    /// Active, and so is everything above it.
    bool IsActiveInTree() const { return isActiveInTree; }
    void SetActive(bool active);

    Ref<Node> Parent() const { return static_cast<Node*>(parent); }
    /// Makes it the last child. A parent from its own subtree is refused with an error line.
    void SetParent(Ref<Node> newParent, Keep keep = Keep::WorldPose);
    /// Whether it is `ancestor` or lies below it.
    bool IsWithin(Ref<Node> ancestor) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void BringToFront() { SetSiblingIndex(Parent()->ChildCount()); }
    void SendToBack() { SetSiblingIndex(0); }

    Ref<Node> AddChild(std::string childName, bool active = true);
    int ChildCount() const { return static_cast<int>(children.size()); }
    /// Empty beyond the ends.
    Ref<Node> Child(int index) const;
    /// The children as they are now: safe to walk while the tree changes.
    std::vector<Ref<Node>> Children() const;
    /// Itself and everything below, parents first, inactive ones too.
    std::vector<Ref<Node>> Subtree();
    /// By a path of names, active or not; ".." is the parent. Empty when there is none.
    Ref<Node> Find(std::string_view path);
    std::string Path() const;

    /// A deep copy named name + "(Clone)", with the same local pose, as the last child of `under` or of its own parent.
    Ref<Node> Copy(Ref<Node> under);
    Ref<Node> Copy() { return Copy(Parent()); }
    /// At the end of the frame, or of the one that is `delay` seconds on. May be repeated.
    void Destroy(float delay = 0);
    void DestroyNow();

    template <class T>
    Ref<T> Add()
    {
        T& component = static_cast<T&>(Add(&MakeComponent<T>));
        return &component;
    }
    Component& Add(Component::Factory factory);

    /// Its first component that is a `T`, which may be a base class or an interface.
    template <class T>
    Ref<T> Get() const
    {
        for (const auto& component : components)
            if (T* match = component->template As<T>())
                return {match, component->Id()};
        return {};
    }

    /// The same of the node at `path`; empty when either is missing.
    template <class T>
    Ref<T> Get(std::string_view path)
    {
        const Ref<Node> found = Find(path);
        return found ? found->Get<T>() : Ref<T>();
    }

    template <class T>
    Ref<T> GetOrAdd()
    {
        return Get<T>() ? Get<T>() : Add<T>();
    }

    /// The nearest on itself or above.
    template <class T>
    Ref<T> GetAbove() const
    {
        const Ref<T> own = Get<T>();
        return own || !parent ? own : Parent()->GetAbove<T>();
    }

    template <class T>
    std::vector<Ref<T>> GetAll() const
    {
        std::vector<Ref<T>> found;
        Collect(found, 0);
        return found;
    }

    /// Those on its direct children, in their order.
    template <class T>
    std::vector<Ref<T>> GetInChildren() const
    {
        std::vector<Ref<T>> found;
        for (const auto& child : children)
            child->Collect(found, 0);
        return found;
    }

    /// Those on itself and everything below, parents first, inactive ones too.
    template <class T>
    std::vector<Ref<T>> GetInSubtree() const
    {
        std::vector<Ref<T>> found;
        Collect(found, -1);
        return found;
    }

    /// For the engine's own walks, during which no game code may run.
    const std::vector<std::unique_ptr<Node>>& RawChildren() const { return children; }
    const std::vector<std::unique_ptr<Component>>& RawComponents() const { return components; }

private:
    friend class Component;
    friend class Scene;
    friend class TreeCopier;

    template <class T>
    void Collect(std::vector<Ref<T>>& found, int depth) const
    {
        for (const auto& component : components)
            if (T* match = component->template As<T>())
                found.emplace_back(match, component->Id());
        if (depth != 0)
            for (const auto& child : children)
                child->Collect(found, depth - 1);
    }

    void InvalidateChildren() override;
    void UpdateActivity();
    void SpreadActivity(std::vector<Ref<Component>>& affected);
    std::unique_ptr<Node> Detach();
    void Remove(Component& component);

    std::string layer = "Default";
    std::vector<std::unique_ptr<Node>> children;
    std::vector<std::unique_ptr<Component>> components;
    bool isActive = true;
    bool isActiveInTree = false;
    bool isDying = false;
};

} // namespace engine

#pragma once

#include <memory>

#include "engine/scene/Callback.h"

namespace engine {

class Component;
class Node;

/// The moments at which modules run, in order. Components have their turn between them.
enum class Phase {
    BeginFrame,
    Step,      ///< each physics step, after OnPhysicsStep: solve, then report contacts
    AfterStep, ///< each physics step
    Input,
    Routines, ///< after OnUpdate
    Tweens,
    Animation,
    Layout, ///< after OnLateUpdate
    EndOfFrame,
    Sweep, ///< after destruction: forget what is gone
};

/// A part of the engine with state of its own in each scene, such as a physics world.
class SceneModule : public Object {
public:
    virtual void Run(Phase) {}
};

/// Everything that exists, and the order of a frame. There is one scene at a time.
class Scene {
public:
    /// Read through the functions of Time.h.
    struct Clock {
        std::int64_t frame = 0;
        std::int64_t step = 0;
        double now = 0;
        float delta = 0;
        float scale = 1;
    };

    Scene();
    ~Scene();
    static Scene& Current();

    /// The parent of all top-level nodes.
    Ref<Node> Root() const;
    /// Runs one frame.
    void Tick();
    /// Destroys every node at once.
    void Clear();

    /// The scene's one `T`, made on first use. Modules outlive all nodes.
    template <class T>
    T& Module()
    {
        static const std::size_t slot = NewModuleSlot();
        return static_cast<T&>(Module(slot, []() -> std::unique_ptr<SceneModule> { return std::make_unique<T>(); }));
    }

    /// Holds a subtree still, as a paused level is: until Thaw, its components get no updates or physics steps and the
    /// routines that they own wait. It is still drawn, and it still hears input.
    void Freeze(Ref<Node> node);
    void Thaw(Ref<Node> node);
    bool IsFrozen(const Node& node);

    /// Changes whenever a node or component comes, goes, moves in the tree, changes its layer or is switched.
    std::uint64_t StructureVersion() const { return structureVersion; }
    void NoteStructureChange() { ++structureVersion; }

    Clock clock;

private:
    friend class Component;
    friend class Node;

    struct Doomed {
        double due;
        Callback<> destroy;
    };

    static std::size_t NewModuleSlot();
    SceneModule& Module(std::size_t slot, std::unique_ptr<SceneModule> (*make)());

    void List(Component& component);
    void Doom(float delay, Callback<> destroy);
    void Bury(std::unique_ptr<Object> object);

    void StartNewcomers();
    void CallAll(void (Component::*moment)());
    void Run(Phase phase);
    void RunPhysicsSteps();
    void DestroyDoomed();
    void Sweep();

    std::vector<std::unique_ptr<SceneModule>> modules;
    std::vector<SceneModule*> modulesBySlot;
    std::unique_ptr<Node> root;
    std::vector<Ref<Component>> live;
    std::vector<Ref<Component>> newcomers;
    std::vector<Doomed> doomed;
    std::vector<Ref<Node>> frozen;
    /// Destroyed, but kept in memory until the frame ends, since their code may still be running.
    std::vector<std::unique_ptr<Object>> graveyard;
    std::uint64_t structureVersion = 0;
};

} // namespace engine

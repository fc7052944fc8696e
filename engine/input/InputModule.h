#pragma once

#include "engine/input/CanvasPointer.h"
#include "engine/input/Input.h"
#include "engine/input/InputQueue.h"
#include "engine/scene/Scene.h"

#include <bitset>
#include <map>
#include <optional>

namespace engine {

/// The state behind the Input functions. In each frame it takes events from the queue and hands them to the scene.
class InputModule final : public SceneModule {
public:
    /// The number of the finger that the right mouse button leaves on the screen.
    static constexpr int secondFinger = 100;

    using Keys = std::bitset<static_cast<size_t>(Key::Count)>;

    /// What polling sees.
    struct Polled {
        Vec2 position;
        std::vector<Touch> touches;
        /// With those kept.
        std::vector<Touch> everyTouch;
        Keys heldKeys, pressedKeys, releasedKeys;
    };

    static InputModule& Current() { return Scene::Current().Module<InputModule>(); }

    void Run(Phase phase) override;
    void SetFocus(Ref<Component> component);
    /// The subtree that should hear input now.
    Ref<Node> WantedScope();

    InputQueue queue;
    Polled polled;
    /// In the order they began; see Input::ConfineTo.
    std::vector<Ref<Node>> confinements;
    /// See Input::KeepPressesIn.
    std::vector<Ref<Node>> keepers;
    Ref<Component> focus;

private:
    struct Finger {
        Touch touch;
        /// Where and on what it landed; empty until its press is delivered.
        std::optional<CanvasPointer> canvas;
        PointerEvent colliderEvent;
        bool isCancelled = false;
        /// Its press was taken within a keeper, so polling does not see it.
        bool isKept = false;
    };

    bool IsConfined() const;
    void BeginFrame();
    void Apply(const InputEvent& event);
    void Press(int pointer, Vec2 position);
    void Move(int pointer, Vec2 position);
    void Release(int pointer, Vec2 position);
    void ApplyKey(const InputEvent& event);
    void ReleaseEverything();
    void Publish();
    /// Whether a press here would be taken within a keeper.
    bool IsKept(Vec2 position);
    void DeliverToCanvas(Finger& finger);
    void DeliverToCollider(Finger& finger);

    std::map<int, Finger> fingers;
    Vec2 mouse;
    /// The subtree that hears input: the confinement, or the whole scene.
    Ref<Node> scope = Scene::Current().Root();
    Ref<Node> dot;
};

} // namespace engine

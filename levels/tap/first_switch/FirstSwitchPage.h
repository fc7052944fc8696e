#pragma once

#include "engine/input/Handlers.h"
#include "framework/Framework.h"

namespace engine {
class Drawable;
class Image;
} // namespace engine

namespace game {

/// A bedroom at night. One tap on the switch by the door turns the ceiling light on, and the room wakes up.
class FirstSwitchPage : public UILevel {
public:
    /// The page's own picture, the room, dark until the light is on.
    Ref<Image> img;

    /// The switch has been pressed.
    void SwitchOn();

private:
    void OnCreate() override;
    /// What the light does to the rest of the room: the cat wakes, the moonlight and the night light pale.
    void LightUp();

    Ref<Node> off;
    Ref<Node> on;
    /// The pictures that are tinted with the room.
    std::vector<Ref<Drawable>> litThings;
};

/// The switch in its off position: a press on its collider switches the light on.
class OffMono : public Controller, public ColliderPointerHandler {
public:
    Ref<FirstSwitchPage> page;

    void OnColliderPress(const PointerEvent& event) override;
};

} // namespace game

#pragma once

#include "engine/core/Math.h"

#include <string>

namespace engine {

/// The keys that the game and its text fields know.
enum class Key {
    None,
    Space,
    Tab,
    Enter,
    Escape,
    Backspace,
    Delete,
    Home,
    End,
    Left,
    Right,
    Up,
    Down,
    W,
    A,
    S,
    D,
    Paste,
    Count
};

/// One thing the player did, as a window reports it or a script makes it up. Positions are logical pixels.
struct InputEvent {
    enum class Kind {
        Press,
        Move,
        Release,
        /// Leaves a finger at the position, or lifts the one that was left.
        ToggleSecondFinger,
        Wheel,
        KeyDown,
        KeyUp,
        Text,
        /// The text an input method is still working on; it replaces the previous one.
        Composition,
        FocusLost,
    };

    Kind kind = Kind::Move;
    Vec2 position{0};
    /// The mouse is pointer 0.
    int pointer = 0;
    /// Notches of the wheel; y is positive away from the player.
    Vec2 wheel{0};
    Key key = Key::None;
    std::string text;

    static InputEvent Press(Vec2 at, int pointer = 0) { return {Kind::Press, at, pointer}; }
    static InputEvent Move(Vec2 to, int pointer = 0) { return {Kind::Move, to, pointer}; }
    static InputEvent Release(Vec2 at, int pointer = 0) { return {Kind::Release, at, pointer}; }
    static InputEvent ToggleSecondFinger(Vec2 at) { return {Kind::ToggleSecondFinger, at}; }
    static InputEvent Wheel(Vec2 notches) { return {.kind = Kind::Wheel, .wheel = notches}; }
    static InputEvent KeyDown(Key key) { return {.kind = Kind::KeyDown, .key = key}; }
    static InputEvent KeyUp(Key key) { return {.kind = Kind::KeyUp, .key = key}; }
    static InputEvent Text(std::string text) { return {.kind = Kind::Text, .text = std::move(text)}; }
    static InputEvent Composition(std::string text) { return {.kind = Kind::Composition, .text = std::move(text)}; }
    static InputEvent FocusLost() { return {Kind::FocusLost}; }
};

} // namespace engine

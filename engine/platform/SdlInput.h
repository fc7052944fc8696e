#pragma once

#include "engine/input/InputEvent.h"

#include <cstdint>
#include <optional>
#include <vector>

union SDL_Event;

namespace engine {

/// Converts between a window's points (from the top left) and the logical screen that is fitted into it.
class WindowSpace {
public:
    explicit WindowSpace(glm::ivec2 size);

    Vec2 Size() const { return size; }
    Vec2 ToScreen(Vec2 point) const;
    Vec2 FromScreen(Vec2 position) const;

private:
    Vec2 size;
    Vec2 pointsPerPixel;
    Vec2 bottomLeft;
};

/// Turns SDL's events into the game's, giving each finger the lowest pointer number that is free.
class SdlInput {
public:
    std::optional<InputEvent> Translate(const SDL_Event& event, const WindowSpace& space);

private:
    std::optional<InputEvent> TranslateFinger(const SDL_Event& event, const WindowSpace& space);

    std::vector<std::optional<std::int64_t>> fingers;
};

} // namespace engine

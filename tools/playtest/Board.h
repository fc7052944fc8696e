#pragma once

#include <memory>
#include <span>
#include <string>

#include "engine/render/Texture.h"

namespace playtest {

using namespace engine;

/// A grid of pictures with captions and marks, to be saved as a PNG.
class Board {
public:
    Board(glm::ivec2 cellSize, int cellCount, int mostColumns);
    ~Board();

    /// Puts a picture, or a part of it, into the next cell.
    void Add(const Picture& picture, const std::string& caption);
    /// These draw over the last cell, in the coordinates of the logical screen.
    void Stroke(std::span<const Vec2> points, Color color, float width);
    void Dot(Vec2 centre, float radius, Color color);
    void Save(const std::string& file) const;

private:
    struct State;
    std::unique_ptr<State> state;
};

} // namespace playtest

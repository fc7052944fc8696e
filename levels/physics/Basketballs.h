#pragma once

#include <string_view>

namespace game {

/// What the two basketball levels share: the sounds of the ball.
struct Basketballs {
    /// Into the net.
    static constexpr std::string_view scored = "lanqiujinqiu";
    /// Off the rim or the board.
    static constexpr std::string_view missed = "lanqiujinqiushibai";

    /// One of the ball's bounces, unless one sounds already.
    static void Bounce();
};

} // namespace game

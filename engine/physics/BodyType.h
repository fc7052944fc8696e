#pragma once

namespace engine {

enum class BodyType {
    Dynamic,   ///< moved by gravity, impulses and collisions
    Kinematic, ///< moved by its velocity and by moves; pushes and is never pushed
    Static,    ///< moved only by writing its transform
};

} // namespace engine

/*
 * Copies vectors between the engine's type and the solver's, with units unchanged.
 */
#pragma once

#include <box2d/b2_math.h>

#include "engine/core/Math.h"

namespace engine {

inline b2Vec2 ToSolver(Vec2 v)
{
    return {v.x, v.y};
}
inline Vec2 FromSolver(b2Vec2 v)
{
    return {v.x, v.y};
}

} // namespace engine

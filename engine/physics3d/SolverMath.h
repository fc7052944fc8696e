/*
 * Converts vectors and rotations between the engine's types and Bullet's, component by component.
 */
#pragma once

#include <LinearMath/btTransform.h>

#include "engine/core/Math.h"

namespace engine {

inline btVector3 ToBullet(Vec3 v)
{
    return {v.x, v.y, v.z};
}
inline btQuaternion ToBullet(Quat q)
{
    return {q.x, q.y, q.z, q.w};
}
inline Vec3 FromBullet(const btVector3& v)
{
    return {v.x(), v.y(), v.z()};
}
inline Quat FromBullet(const btQuaternion& q)
{
    // Quat takes w first, Bullet takes it last.
    return {q.w(), q.x(), q.y(), q.z()};
}

} // namespace engine

// A cast shadow that leans: each point moves sideways by the tangent of _Skew degrees times its height above the feet,
// which stand on the node's pivot.
uniform float _Skew;

#ifdef VERTEX
vec3 Deform(vec3 position, vec2 uv)
{
    position.x += tan(radians(_Skew)) * position.y;
    return position;
}
#endif

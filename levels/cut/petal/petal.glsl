// A petal bent from its base, which stands at the origin with the petal along y. _MoveX swings its tip across, the
// opposite way to its sign; _MoveY stretches it outward (and, below zero, squeezes it), narrowing it a little as it
// stretches. _Length is its length in its node's units.
uniform float _MoveX;
uniform float _MoveY;
uniform float _Length;

#ifdef VERTEX
vec3 Deform(vec3 position, vec2 uv)
{
    float reach = clamp(position.y / max(_Length, 0.001), 0.0, 1.0);
    position.x *= 1.0 - 0.025 * _MoveY * reach;
    position.x -= _MoveX * 0.012 * _Length * reach * reach;
    position.y *= 1.0 + 0.03 * _MoveY * reach;
    return position;
}
#endif

// A plastic part bending at its gate, its top middle: the further from the gate, the further it gives.
uniform float _MoveX;
uniform float _MoveY;

#ifdef VERTEX
vec3 Deform(vec3 position, vec2 uv)
{
    float reach = 1.0 - uv.y;
    position.x += _MoveX * reach * reach;
    position.y += _MoveY * reach * 0.5;
    return position;
}
#endif

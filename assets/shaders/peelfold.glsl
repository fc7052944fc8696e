// A sheet peeled along the line v = _K * u + _B: the part on the corner's side of it is lifted off, and lies mirrored
// across the line, showing its paper back. The corner's side is below the line when _NeedReverse is negative.
uniform float _K;
uniform float _B;
uniform float _NeedReverse;
uniform vec4 _MaskColor;

#ifdef FRAGMENT
bool IsLifted(vec2 uv)
{
    float side = uv.y - (_K * uv.x + _B);
    return _NeedReverse < 0.0 ? side < 0.0 : side > 0.0;
}

vec4 Shade(vec2 uv)
{
    float span = length(vec2(_K, -1.0));
    vec2 normal = vec2(_K, -1.0) / span;
    float away = dot(uv, normal) + _B / span;
    vec2 mirrored = uv - 2.0 * away * normal;
    vec4 face = IsLifted(uv) ? vec4(0.0) : Picture(uv);
    vec4 back = vec4(0.0);
    if (!IsLifted(uv) && IsLifted(mirrored)) {
        float cover = Picture(mirrored).a;
        // The paper is shaded at the crease and light towards the lifted corner.
        float light = clamp(abs(away) * 5.0, 0.0, 1.0);
        vec3 paper = mix(vec3(0.83, 0.81, 0.80), vec3(1.0, 0.99, 0.96), light);
        back = vec4(paper * cover, cover);
    }
    return (back + face * (1.0 - back.a)) * _MaskColor;
}
#endif

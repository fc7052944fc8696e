// A wet sheet peeled from its top edge downward. _DeltaY is 1 while it lies flat and -1 once it hangs wholly folded
// below its lower edge; in between, the fold lies that share of the way down. Above the fold the sheet rolls over a
// curl towards the viewer and hangs down in front of itself, showing its pale back. _Height is the sheet's height in
// its node's units.
uniform float _DeltaY;
uniform float _Height;

const float pi = 3.14159265;

// How far down the fold has come, as a share of the height from the bottom.
float Fold() { return clamp((_DeltaY + 1.0) * 0.5, 0.0, 1.0); }

// The curl is tight while little is peeled, and opens up to its full size.
float Radius() { return clamp((1.0 - Fold()) * _Height * 0.12, 6.0, 64.0); }

#ifdef VERTEX
vec3 Deform(vec3 position, vec2 uv)
{
    float lifted = (uv.y - Fold()) * _Height;
    if (lifted <= 0.0)
        return position;
    float radius = Radius();
    float fold = position.y - lifted;
    float turn = lifted / radius;
    if (turn < pi)
        position.y = fold + radius * sin(turn);
    else
        position.y = fold - (lifted - pi * radius);
    // The hanging part falls away from the face a little, and so looks a shade narrower.
    position.x *= 1.0 - 0.035 * smoothstep(0.0, pi, turn);
    return position;
}
#endif

#ifdef FRAGMENT
vec4 Shade(vec2 uv)
{
    vec4 face = Picture(uv);
    float lifted = (uv.y - Fold()) * _Height;
    if (lifted <= 0.0) {
        // The curl shades the sheet just below it.
        float shade = 1.0 - 0.2 * smoothstep(-40.0, 0.0, lifted) * step(Fold(), 0.999);
        return vec4(face.rgb * shade, face.a);
    }
    float turn = lifted / Radius();
    if (turn < 0.5 * pi)
        return vec4(face.rgb * mix(1.0, 0.72, 1.0 - cos(turn)), face.a);
    // The back: cool and damp, darkest where it turns edge-on, with a wet shine along the curl. Its fibres show
    // through faintly.
    float light = turn < pi ? mix(0.78, 1.0, -cos(turn)) : 1.0 - 0.06 * smoothstep(0.0, 400.0, lifted - pi * Radius());
    float shine = 0.14 * exp(-8.0 * (turn - 2.4) * (turn - 2.4));
    vec3 fibres = face.a > 0.0 ? face.rgb / face.a : vec3(1.0);
    vec3 back = mix(vec3(0.9, 0.94, 0.97), fibres, 0.3) * light + shine;
    return vec4(min(back, 1.0) * face.a, face.a);
}
#endif

/*
 * Builds shader programs from fixed GLSL text, the material's own source and #define switches
 * taken from the draw state. Use looks up the pair of switches and source, links a program on a
 * miss, then sets the transform and the material's inputs. A failed link is kept as 0, so a broken
 * shader is compiled and logged once instead of at every draw.
 */
#include "engine/render/gl/Programs.h"

#include "engine/core/Log.h"

#include <GLES3/gl3.h>

namespace engine {
namespace {

// The fixed locations let one vertex layout serve every program, whatever its switches. The
// outputs must match the inputs in fragmentHead, with surface and coverage under the same LIT
// switch.
constexpr const char* vertexHead = R"(
#define VERTEX
uniform mat4 transform;
layout(location = 0) in vec3 inPosition;
layout(location = 1) in vec2 inUv;
layout(location = 2) in vec4 inColor;
layout(location = 3) in vec4 inSurface;
layout(location = 4) in float inCoverage;
out vec2 uv;
out vec4 tint;
#ifdef LIT
out vec4 surface;
out float coverage;
#endif
)";

// Deform runs before the transform, so it moves points in the space of the vertex data.
constexpr const char* vertexMain = R"(
void main()
{
    vec3 position = inPosition;
#ifdef DEFORM
    position = Deform(position, inUv);
#endif
    gl_Position = transform * vec4(position, 1.0);
    uv = inUv;
    tint = inColor;
#ifdef LIT
    surface = inSurface;
    coverage = inCoverage;
#endif
}
)";

// Picture maps 0 to 1 onto pictureRect, whose xy is the corner and zw the size: with (0.25, 0.5,
// 0.25, 0.25), the point (0.5, 0.5) reads (0.375, 0.625). Outside that range it gives
// transparency, so a shader that shifts its coordinates does not show the neighbours. In Light,
// the shine fades out below an alpha of 0.125, so that empty texels stay empty.
constexpr const char* fragmentHead = R"(
#define FRAGMENT
uniform sampler2D picture;
uniform sampler2D mask;
in vec2 uv;
in vec4 tint;
out vec4 result;

// Only one mipmap is read; the bias picks the sharper of the two nearest.
vec4 Sample(vec2 at) { return texture(picture, at, -0.4); }

#ifdef MATERIAL
uniform vec4 pictureRect;
vec4 Picture(vec2 at)
{
#ifdef TEXTURED
    vec4 color = Sample(pictureRect.xy + at * pictureRect.zw);
#else
    vec4 color = vec4(1.0);
#endif
    return at == clamp(at, 0.0, 1.0) ? color : vec4(0.0);
}
#endif

#ifdef LIT
in vec4 surface;
in float coverage;
// One soft light from the upper left with a cool shade, as in the drawn pictures.
vec4 Light(vec4 color)
{
    const vec3 toLight = vec3(-0.42, 0.64, -0.64);
    const vec3 halfway = vec3(-0.232, 0.353, -0.906);
    vec3 normal = normalize(surface.xyz);
    float gloss = surface.w;
    float facing = smoothstep(-0.45, 1.0, dot(normal, toLight));
    color.rgb *= mix(vec3(0.62, 0.58, 0.69), vec3(1.05, 1.04, 1.01), facing);

    float spot = dot(normal, halfway);
    float rim = 1.0 - abs(normal.z);
    float shine = gloss * (0.55 * smoothstep(0.955, 0.99, spot) + 0.12 * smoothstep(0.75, 1.0, spot));
    // Glass shows most where it turns away from the eye.
    shine += gloss * rim * rim * mix(0.9, 0.15, color.a);
    return mix(min(color, 1.0), vec4(1.0), shine * min(color.a * 8.0, 1.0));
}
#endif
)";

constexpr const char* fragmentMain = R"(
void main()
{
#if defined(SHADE)
    result = Shade(uv) * tint;
#elif defined(TEXTURED) && defined(MATERIAL)
    result = Picture(uv) * tint;
#elif defined(TEXTURED) && defined(LIT)
    result = Sample(uv);
    result = result * tint.a + tint * (1.0 - result.a);
#elif defined(TEXTURED)
    result = Sample(uv) * tint;
#else
    result = tint;
#endif
#ifdef LIT
    result = Light(result) * coverage;
#endif
#ifdef MASKED
    result *= texelFetch(mask, ivec2(gl_FragCoord.xy), 0).a;
#endif
}
)";

std::string Switches(const DrawState& state, const std::string& shader)
{
    std::string switches;
    const auto define = [&](const char* name, bool on) {
        if (on)
            switches.append("#define ").append(name).append("\n");
    };
    define("TEXTURED", state.texture != nullptr);
    define("MASKED", state.mask != DrawState::noMask);
    define("LIT", state.lit);
    define("MATERIAL", state.material.has_value());
    // The search is for the literal text, so a function spelled with other spacing is not found
    // and never called.
    define("SHADE", shader.find("vec4 Shade(") != std::string::npos);
    define("DEFORM", shader.find("vec3 Deform(") != std::string::npos);
    return switches;
}

void Attach(GLuint program, GLenum stage, const std::string& body)
{
    // The version directive has to come before everything else in the source, hence a part of its
    // own in front of the switches.
    const char* parts[] = {"#version 300 es\nprecision highp float;\n", body.c_str()};
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 2, parts, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    // A failure is only logged here; the link then fails as well, and that is what Link reports.
    if (!compiled) {
        char message[1024] = "";
        glGetShaderInfoLog(shader, sizeof message, nullptr, message);
        LogError("A shader does not compile: {}", message);
    }
    glAttachShader(program, shader);
    // This only marks the shader for deletion: it lives on while attached and goes with the
    // program.
    glDeleteShader(shader);
}

GLuint Link(const std::string& switches, const std::string& shader)
{
    const GLuint program = glCreateProgram();
    // The material's source goes into both stages, which it can tell apart by VERTEX and FRAGMENT.
    // It sits between head and main so that it can use the former and be called by the latter. The
    // #line makes error messages count from its own first line.
    Attach(program, GL_VERTEX_SHADER, switches + vertexHead + "#line 1\n" + shader + vertexMain);
    Attach(program, GL_FRAGMENT_SHADER, switches + fragmentHead + "#line 1\n" + shader + fragmentMain);
    glLinkProgram(program);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        LogError("A shader program does not link");
        glDeleteProgram(program);
        return 0;
    }
    glUseProgram(program);
    // Sampler units are stored in the program, so setting them once after linking is enough. A
    // sampler that the program does not use has location -1, which GL ignores.
    glUniform1i(glGetUniformLocation(program, "picture"), Programs::pictureUnit);
    glUniform1i(glGetUniformLocation(program, "mask"), Programs::maskUnit);
    return program;
}

/// Gives every input that the shader declares the material's value, so that none is left over from another material.
void SetInputs(GLuint program, const Material& material)
{
    GLint count = 0;
    glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
    for (GLint index = 0; index < count; ++index) {
        char name[64] = "";
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(program, index, sizeof name, nullptr, &size, &type, name);
        const GLint location = glGetUniformLocation(program, name);
        const Vec4 value = material.Vector(name);
        // Samplers and the transform matrix match none of these types and are left alone. The
        // pictureRect of fragmentHead is a vec4, so it comes from the material like a declared
        // input.
        if (type == GL_FLOAT)
            glUniform1fv(location, 1, &value.x);
        else if (type == GL_FLOAT_VEC2)
            glUniform2fv(location, 1, &value.x);
        else if (type == GL_FLOAT_VEC3)
            glUniform3fv(location, 1, &value.x);
        else if (type == GL_FLOAT_VEC4)
            glUniform4fv(location, 1, &value.x);
    }
}

} // namespace

Programs::~Programs()
{
    for (const auto& [source, program] : programs)
        glDeleteProgram(program);
}

bool Programs::Use(const DrawState& state)
{
    const std::string shader = state.material ? state.material->shader->source : std::string();
    const auto [entry, isNew] = programs.try_emplace({Switches(state, shader), shader});
    if (isNew)
        entry->second = Link(entry->first.first, shader);
    const GLuint program = entry->second;
    if (program == 0)
        return false;
    // Link leaves only a new program current, so one found in the map has to be selected before
    // its uniforms are set.
    glUseProgram(program);
    glUniformMatrix4fv(glGetUniformLocation(program, "transform"), 1, GL_FALSE, &state.transform[0][0]);
    if (state.material)
        SetInputs(program, *state.material);
    return true;
}

} // namespace engine

/*
 * Bends a share of time into a share of the way, with one "In" curve per family from which the
 * other forms are derived. Eased and ParseEase both rely on the numbering of Ease: Linear is 0,
 * then come three forms per family, so families and forms must keep the enumeration's order.
 */
#include "engine/core/Ease.h"

#include <string>

#include "engine/core/Math.h"

namespace engine {
namespace {

float InBounce(float t)
{
    // Four parabolas, counted from the far end.
    const float x = (1 - t) * 2.75f;
    const auto arc = [x](float middle, float top) { return 1 - ((x - middle) * (x - middle) + top); };
    // At t = 0.5, x is 1.375, which falls in the second arc: 1 - (0.125 * 0.125 + 0.75) =
    // 0.234375.
    return x < 1 ? arc(0, 0) : x < 2 ? arc(1.5f, 0.75f) : x < 2.5f ? arc(2.25f, 0.9375f) : arc(2.625f, 0.984375f);
}

/// The "In" form of each family, in the order of Ease; the other two forms are its mirror images.
struct Family {
    std::string_view name;
    float (*in)(float);
};

constexpr float overshoot = 1.70158f;
constexpr Family families[] = {
    {"Sine", [](float t) { return 1 - std::cos(t * pi / 2); }},
    {"Quad", [](float t) { return t * t; }},
    {"Cubic", [](float t) { return t * t * t; }},
    {"Quart", [](float t) { return t * t * t * t; }},
    {"Quint", [](float t) { return t * t * t * t * t; }},
    {"Expo", [](float t) { return std::exp2(10 * t - 10); }},
    {"Circ", [](float t) { return 1 - std::sqrt(1 - t * t); }},
    {"Elastic", [](float t) { return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * 2 * pi / 3); }},
    {"Back", [](float t) { return t * t * ((overshoot + 1) * t - overshoot); }},
    {"Bounce", InBounce},
};
constexpr std::string_view forms[] = {"In", "Out", "InOut"};

} // namespace

float Eased(Ease ease, float t)
{
    // The ends are answered here because not every curve meets them: Expo gives 2^-10 at 0, not 0.
    if (ease == Ease::Linear || t <= 0 || t >= 1)
        return Clamp01(t);
    // OutQuad is 5, so index is 4: family 1 (Quad), form 1 (Out). At t = 0.25 that gives 1 - 0.75
    // * 0.75 = 0.4375.
    const int index = static_cast<int>(ease) - 1;
    const auto in = families[index / 3].in;
    switch (index % 3) {
    case 0:
        return in(t);
    case 1:
        return 1 - in(1 - t);
    default:
        return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

std::optional<Ease> ParseEase(std::string_view name)
{
    if (name == "Linear")
        return Ease::Linear;
    for (int index = 0; index < std::ssize(families) * 3; ++index)
        if (name == std::string(forms[index % 3]).append(families[index / 3].name))
            return static_cast<Ease>(index + 1);
    return std::nullopt;
}

} // namespace engine

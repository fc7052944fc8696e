#pragma once

#include <optional>
#include <string_view>

namespace engine {

/// How a motion gathers and loses speed.
enum class Ease {
    Linear,
    // clang-format off
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
    // clang-format on
};

/// The share of the way at the share `t` of the time: exactly 0 and 1 at the ends.
float Eased(Ease ease, float t);
/// By the name in the enumeration.
std::optional<Ease> ParseEase(std::string_view name);

} // namespace engine

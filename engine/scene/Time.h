#pragma once

#include <cstdint>

/// The scene's clock. "Real" time ignores the time scale, but it too advances only with frames.
namespace engine::Time {

inline constexpr int framesPerSecond = 120;
inline constexpr float frameSeconds = 1.f / framesPerSecond;
inline constexpr float stepSeconds = 0.02f;

/// The scaled length of this frame or, inside a physics step, of the step.
float Delta();
double Now();
double RealNow();
std::int64_t Frame();
std::int64_t Step();
/// How much of the next physics step has gone by, from 0 to 1.
float StepShare();

float Scale();
void SetScale(float scale);

} // namespace engine::Time

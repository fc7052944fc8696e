#pragma once

namespace engine {

/// Turns the real time that passes into a whole number of fixed frames.
class FramePacer {
public:
    /// A longer hitch is not made up for: the game slows down rather than jumps.
    static constexpr int maxCatchUp = 12;

    explicit FramePacer(double frameSeconds) : frameSeconds(frameSeconds) {}

    /// How many frames are due after that much more time.
    int Advance(double seconds);

private:
    double frameSeconds;
    double owedFrames = 0;
};

} // namespace engine

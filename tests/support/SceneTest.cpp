/*
 * Drives a test scene by whole frames and turns the error lines left in the watch into test
 * failures when it is destroyed.
 */
#include "tests/support/SceneTest.h"

#include "engine/core/Random.h"
#include "engine/scene/Time.h"

namespace engine {

ErrorWatch::ErrorWatch()
    : hook([this](LogLevel level, std::string_view line) {
          if (level == LogLevel::Error)
              lines.emplace_back(line);
      })
{
    SetLogThreshold(LogLevel::Warning);
}

ErrorWatch::~ErrorWatch()
{
    for (const std::string& line : lines)
        ADD_FAILURE() << "logged an error: " << line;
}

SceneTest::SceneTest()
{
    Random::Seed(1);
}

void SceneTest::RunFrames(int count)
{
    for (int frame = 0; frame < count; ++frame)
        scene.Tick();
}

void SceneTest::RunSeconds(float seconds)
{
    RunFrames(std::lround(seconds * Time::framesPerSecond));
}

void SceneTest::RunSteps(int count)
{
    // Steps are counted by the step clock, because a frame need not hold exactly one; the last
    // frame may overshoot the target.
    for (const auto last = Time::Step() + count; Time::Step() < last;)
        scene.Tick();
}

} // namespace engine

#pragma once

#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace engine {

/// Fails the test for every error line that the test has not taken.
class ErrorWatch {
public:
    ErrorWatch();
    ~ErrorWatch();

    std::vector<std::string> Take() { return std::exchange(lines, {}); }

private:
    std::vector<std::string> lines;
    LogHook hook;
};

/// A test with an empty scene and a fixed seed.
class SceneTest : public testing::Test {
protected:
    SceneTest();

    void RunFrames(int count);
    void RunSeconds(float seconds);
    /// To the end of the frame that holds the last of these physics steps.
    void RunSteps(int count);

    ErrorWatch errors;
    Scene scene;
    Ref<Node> root = scene.Root();
};

} // namespace engine

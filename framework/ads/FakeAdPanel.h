#pragma once

#include "engine/scene/Node.h"

namespace VaskFramework {

using namespace engine;

/// A placeholder for a video: a countdown, and then a button that closes it. The game itself never opens it.
class FakeAdPanel : public Component {
    void OnCreate() override;
    void OnUpdate() override;

    float timer = 30;
};

} // namespace VaskFramework

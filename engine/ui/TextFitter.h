#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Keeps its node as high as the words of its Text, and as wide too when they do not wrap, from before any OnCreate.
class TextFitter : public Component {
protected:
    void OnAssemble() override { Fit(); }
    void OnUpdate() override { Fit(); }

private:
    void Fit();
};

} // namespace engine

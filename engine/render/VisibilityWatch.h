#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Tells when what its node draws has left the camera's view. It works whether or not anything is really drawn.
class VisibilityWatch : public Component {
public:
    Signal<> becameInvisible;

protected:
    void OnLateUpdate() override;

private:
    bool wasVisible = false;
};

} // namespace engine

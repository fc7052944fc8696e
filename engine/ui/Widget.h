#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A control that the player can operate unless it, or a Group above it, is switched off.
class Widget : public Component {
public:
    bool interactable = true;

    bool IsInteractable() const;
    void Describe(Fields& fields) override;
};

} // namespace engine

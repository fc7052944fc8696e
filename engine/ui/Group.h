#pragma once

#include "engine/render/DrawScope.h"

namespace engine {

/// Fades or switches off its node and everything below at once.
class Group : public DrawModifier {
public:
    float alpha = 1;
    /// When false, widgets do not answer; other pointer handlers still do.
    bool interactable = true;
    /// When false, the pointer goes through.
    bool blocksRays = true;

    /// False when a group on the node or above it is not interactable.
    static bool IsInteractable(Ref<Node> node);
    Tween FadeTo(float to, float seconds);

    void Modify(DrawScope& scope) const override;
    void Describe(Fields& fields) override;
};

} // namespace engine

#pragma once

#include "engine/render/Sorting.h"

namespace engine {

inline constexpr float canvasUnitsPerWorldUnit = 100;

/// The root of a user interface: it keeps its node at z = 0, sized and scaled to fill the main camera's view.
class Canvas : public Sorting {
public:
    /// Screen pixels per canvas unit.
    float ScaleFactor() const;
    /// Whether the reference size is matched by width (0) or by height (1).
    void SetMatch(float widthOrHeight);

    void Describe(Fields& fields) override;
    void Modify(DrawScope& scope) const override;

protected:
    void OnAssemble() override { Fit(); }
    void OnCreate() override;
    void OnLateUpdate() override { Fit(); }

private:
    void Fit();

    Vec2 referenceSize{1440, 2560};
    float match = 0;
};

/// The length of a canvas unit in a node's space: 1 on a canvas, a hundredth in the world.
float CanvasUnitAt(Ref<Node> node);

} // namespace engine

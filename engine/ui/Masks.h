#pragma once

#include "engine/render/Mask.h"

namespace engine {

/// Shows the nodes below its own only inside its rectangle.
class RectMask : public Mask {};

/// Shows the nodes below its own only where its node's graphic has ink, softly at the edges.
class ShapeMask : public Mask {
public:
    bool showGraphic = true;

    const Drawable* Shape() const override;
    bool ShowsShape() const override { return showGraphic; }
    bool Admits(Vec2 point) const override;
    void Describe(Fields& fields) override;
};

} // namespace engine

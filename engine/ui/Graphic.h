#pragma once

#include "engine/render/Drawable.h"

namespace engine {

/// Something drawn in its node's rectangle that can catch the pointer.
class Graphic : public Drawable {
public:
    bool catchesPointer = true;
    /// How far beyond its edge it still catches the pointer.
    float hitPadding = 0;

    /// Whether a point of its node's plane is on it.
    virtual bool Contains(Vec2 point) const;

    void Describe(Fields& fields) override;
};

} // namespace engine

#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

/// A window on a texture, shown in its node's rectangle. The window may run beyond a texture that repeats.
class RawImage : public Graphic {
public:
    /// Shown when there is no `texture`.
    SpritePtr sprite;
    TexturePtr texture;
    /// The window, as shares of the picture.
    Vec2 uvOffset;
    Vec2 uvSize{1};

    /// Gives the node the size of what the window shows.
    void SetNativeSize();

    void Draw(Painter& painter) const override;
    void Describe(Fields& fields) override;
};

} // namespace engine

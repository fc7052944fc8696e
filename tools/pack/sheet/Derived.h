#pragma once

#include "tools/pack/sheet/Sprite.h"

#include <optional>

namespace pack {

/// The shape of the sprite `base@kind`; nothing if there is no such kind.
std::optional<SpriteShape> DerivedShape(const SpriteShape& base, const std::string& kind);

/// Draws the sprite `base@kind`, of a kind that exists.
Sprite Derive(const Sprite& base, const std::string& kind);

} // namespace pack

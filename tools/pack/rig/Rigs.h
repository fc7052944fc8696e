#pragma once

#include "tools/pack/common/Asset.h"
#include "tools/pack/template/Catalog.h"

namespace pack {

/// One entry of a template's `rigs`; see docs/formats/rigs.md. In a world level, the lengths by which a rig without
/// bones moves nodes are given in world units.
Asset CompileRig(const Yaml& source, const std::string& path, Names& names, bool isWorld);

/// The box around all of a rig's sprites, with its first bone's pivot.
SpriteShape RigShape(const Yaml& source, const Names& names);

} // namespace pack

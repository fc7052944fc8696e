#pragma once

#include "tools/pack/common/Asset.h"
#include "tools/pack/template/Catalog.h"

namespace pack {

/// One entry of a template's `rigs`; see docs/formats/rigs.md.
Asset CompileRig(const Yaml& source, const std::string& path, Names& names);

/// The box around all of a rig's sprites, with its first bone's pivot.
SpriteShape RigShape(const Yaml& source, const Names& names);

} // namespace pack

#pragma once

#include "tools/pack/template/Catalog.h"

namespace pack {

/// The `model` asset of one entry under `models:`; see docs/formats/models.md.
Asset CompileModel(const Yaml& entry, const std::string& path, Names& names, bool isWorld);

} // namespace pack

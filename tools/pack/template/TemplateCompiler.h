#pragma once

#include "tools/pack/template/Catalog.h"

namespace pack {

/// The template of a file, under `path`, and the assets that its sections define.
Assets CompileTemplate(const Yaml& source, const std::string& path, Names& names, const Cache& cache);

} // namespace pack

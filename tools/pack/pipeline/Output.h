#pragma once

#include "tools/pack/common/Asset.h"

#include <set>

namespace pack {

/// The file of the templates that are needed before any bundle is. The manifest does not list it.
inline const std::string builtinBundle = "builtin";

/// For each bundle, those that its assets refer to.
using Dependencies = std::map<std::string, std::set<std::string>>;

/// Sorts the assets into bundles and writes those that changed, with the manifest. A refusal writes nothing.
void WriteBundles(Assets assets, const Dependencies& dependencies, const std::string& folder);

} // namespace pack

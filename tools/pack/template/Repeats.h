#pragma once

#include "tools/pack/common/Yaml.h"

namespace pack {

/// Replaces every `{for, do}` in any list by its repetitions. Patterns are matched against `spriteNames`.
Yaml ExpandRepeats(const Yaml& source, const std::vector<std::string>& spriteNames);

} // namespace pack

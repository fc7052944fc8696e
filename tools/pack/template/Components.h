#pragma once

#include "tools/pack/template/Plan.h"

namespace pack {

/// Whether a key of a node is a component's name: only those have a capital in them.
bool NamesComponent(const std::string& key);

/// The components of a node that is laid out: those that its short keys stand for, then those that it names.
Data CompileComponents(const Plan& plan, Names& names);

} // namespace pack

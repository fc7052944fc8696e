#pragma once

#include "tools/pack/template/Plan.h"

namespace pack {

/// A collider as a template gives it.
struct ColliderSource {
    /// The fields of Collider2D that make its form, in the node's own units.
    Data shape;
    /// A map of whatever else was written.
    Yaml otherFields;
};

/// Reads one value of `collider` or `trigger`.
ColliderSource CompileColliderShape(const Yaml& source, const Plan& plan, Names& names);

} // namespace pack

#pragma once

#include "tools/pack/template/Plan.h"

namespace pack {

/// Checks the values written for a node's components against their types, and turns them into what the game reads.
class FieldCompiler {
public:
    FieldCompiler(const Plan& plan, Names& names) : plan(plan), names(names) {}

    /// The entries of a map, by a schema of fields. `owner` is named in refusals.
    Data Struct(const Yaml& values, const Data& schema, const std::string& owner);
    Data Value(const Yaml& value, const Data& type);

private:
    Data Plain(const Yaml& value, const std::string& type);
    Data Vector(const Yaml& value, size_t size);
    Data Points(const Yaml& value);
    Data Untyped(const Yaml& value);
    /// A point of the sheet in the space that `value` asks for with its key `in`.
    Point Converted(Point onSheet, const Yaml& value) const;

    const Plan& plan;
    Names& names;
};

} // namespace pack

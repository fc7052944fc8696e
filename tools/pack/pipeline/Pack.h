#pragma once

#include <set>
#include <string>

namespace pack {

/// What `pack build` is asked to do.
struct PackOptions {
    /// The root of the source tree.
    std::string sources;
    std::string output;
    std::string cache;
    /// A JSON file of what DescribeComponents gives.
    std::string schema;
    /// The game's typeface; may be empty.
    std::string font;
    /// The level folders to pack; empty for all.
    std::set<std::string> levels;
    int jobs = 1;
};

/// Turns a source tree into bundles. A mistake in a source throws, and leaves the bundles as they were.
void Pack(const PackOptions& options);

} // namespace pack

#pragma once

#include "tools/pack/common/Asset.h"

namespace pack {

class Names;
struct Yaml;

/// A file of the source tree.
struct SourceFile {
    /// As it is opened and named in refusals.
    std::string path;
    /// From the root of the tree, such as "levels/puzzle/comb".
    std::string folder;
    std::string stem;
    std::string extension;
};

/// Assets that are made from a file alone.
struct FileKind {
    std::string extension;
    Assets (*compile)(const SourceFile& file, const std::string& text);
    /// If making them is slow: the packer's folder that does it, by whose digest they are cached.
    std::string cachedBy;
};
const std::vector<FileKind>& FileKinds();

/// Assets that a template defines for itself, one for each entry of a map at its top.
struct SectionKind {
    std::string key;
    std::string assetKind;
    /// `isWorld` for the sections of a world level's template.
    Asset (*compile)(const Yaml& entry, const std::string& path, Names& names, bool isWorld);
};
const std::vector<SectionKind>& SectionKinds();

} // namespace pack

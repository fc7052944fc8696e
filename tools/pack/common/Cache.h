#pragma once

#include "tools/pack/common/Asset.h"

#include <functional>

namespace pack {

/// A digest of the sources in one folder of the packer, which tells when that folder's results are out of date.
std::string_view ModuleDigest(std::string_view folder);

/// A digest of everything that a result depends on.
std::string KeyOf(std::initializer_list<std::string_view> inputs);

/// Results of slow steps by key. Several packers may share its folder, and anything in it may be deleted at any time.
class Cache {
public:
    explicit Cache(std::string folder) : folder(std::move(folder)) {}

    /// What is kept under the key, as having come from `sourceFile`; or else what `make` makes, which is then kept.
    Assets Get(const std::string& key, const std::string& sourceFile, const std::function<Assets()>& make) const;
    void Keep(const std::string& key, const Assets& assets) const;

private:
    std::optional<Assets> Find(const std::string& key, const std::string& sourceFile) const;

    std::string folder;
};

} // namespace pack

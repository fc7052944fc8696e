#pragma once

#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

/// What a bundle's index says of one asset.
struct BundleEntry {
    std::string name;
    std::string type;
    uint64_t fieldsSize = 0;
    uint64_t bytesSize = 0;
    /// Of the fields and bytes as they lie in the file. They are compressed if this is less than their sum.
    uint64_t storedSize = 0;
    uint64_t checksum = 0;
};

/// An asset unpacked: its fields as JSON text, and its bytes.
struct BundleContent {
    std::string fields;
    std::string bytes;
};

/// An asset in the form in which it lies in a file.
struct StoredAsset {
    BundleEntry entry;
    std::string stored;
};

/// A file of named assets. Opening reads its index alone; whatever is damaged or cut off yields nothing.
class Bundle {
public:
    static std::optional<Bundle> Open(const std::string& path);

    /// In the file's order.
    const std::vector<BundleEntry>& Entries() const { return entries; }
    const BundleEntry* Find(const std::string& name) const;
    std::optional<BundleContent> Read(const std::string& name) const;
    /// For copying into another bundle without unpacking.
    std::optional<StoredAsset> ReadStored(const std::string& name) const;

private:
    struct Position {
        size_t entry;
        uint64_t offset;
    };

    std::optional<std::string> ReadRange(uint64_t offset, uint64_t size) const;

    /// Stays open, so that a bundle replaced on disk goes on being read as it was.
    std::shared_ptr<std::FILE> file;
    uint64_t fileSize = 0;
    std::vector<BundleEntry> entries;
    std::map<std::string, Position> positions;
};

/// Packs an asset with this zstd level; 0 leaves it as it is.
StoredAsset StoreAsset(std::string name, std::string type, const BundleContent& content, int compression);
std::optional<BundleContent> UnpackAsset(StoredAsset asset);

/// Where the asset of a path lies: in the bundle named after its first folder in lower case, under its last name.
struct BundleAddress {
    std::string bundle;
    std::string name;

    auto operator<=>(const BundleAddress&) const = default;
};
BundleAddress AddressOf(std::string_view path);

/// The start of a bundle file. The stored assets follow it in the same order.
std::string BundleHead(const std::vector<BundleEntry>& entries);

} // namespace engine

/*
 * Stores single assets and joins stored ones into the bytes of a bundle: a head made from all the
 * entries, then the contents in the same order.
 */
#include "tools/pack/common/Asset.h"

#include <cmath>

namespace pack {

Asset::Asset(const Where& where, std::string path, std::string kind, const Data& fields, std::string bytes,
             Compression compression)
    : where(where), stored(engine::StoreAsset(std::move(path), std::move(kind), {fields.ToJson(), std::move(bytes)},
                                              int(compression)))
{
}

std::string BundleBytes(const std::vector<engine::StoredAsset>& assets)
{
    std::vector<engine::BundleEntry> entries;
    size_t size = 0;
    for (const engine::StoredAsset& asset : assets) {
        entries.push_back(asset.entry);
        size += asset.stored.size();
    }
    std::string bytes = engine::BundleHead(entries);
    bytes.reserve(bytes.size() + size);
    for (const engine::StoredAsset& asset : assets)
        bytes += asset.stored;
    return bytes;
}

Data Rounded(double number, int decimals)
{
    const double scale = std::pow(10, decimals);
    // Adding 0.0 turns a negative zero into a plain one: -0.00001 at 4 decimals rounds to -0.0 and
    // comes out as 0.
    return std::round(number * scale) / scale + 0.0;
}

} // namespace pack

/*
 * Finds an asset by splitting its path into a bundle and a name, then reads it from that bundle,
 * which stays open for later requests.
 */
#include "engine/assets/BundleSource.h"

namespace engine {

std::optional<AssetData> ReadAsset(const Bundle& bundle, std::string_view kind, const std::string& name)
try {
    const BundleEntry* entry = bundle.Find(name);
    auto content = entry && entry->type == kind ? bundle.Read(name) : std::nullopt;
    if (!content)
        return std::nullopt;
    // Shared ownership keeps the string in place, so the span stays valid as long as any copy of
    // the storage.
    const auto bytes = std::make_shared<const std::string>(std::move(content->bytes));
    return AssetData{
        Data::FromJson(content->fields), {reinterpret_cast<const uint8_t*>(bytes->data()), bytes->size()}, bytes};
} catch (const DataError&) {
    return std::nullopt;
}

std::optional<AssetData> BundleSource::Read(std::string_view kind, std::string_view path)
{
    const BundleAddress address = AddressOf(path);
    const auto [bundle, isNew] = bundles.try_emplace(address.bundle);
    // A failed opening is remembered as an empty entry and not tried again.
    if (isNew)
        bundle->second = Bundle::Open(folder + "/" + address.bundle);
    return bundle->second ? ReadAsset(*bundle->second, kind, address.name) : std::nullopt;
}

} // namespace engine

/*
 * Finds an asset by splitting its path into bundle and asset name, then reading from the bundle.
 * Bundles and the manifest of their dependencies are opened on demand and kept, failures included.
 */
#include "framework/resources/BundleLibrary.h"

#include "engine/assets/BundleSource.h"
#include "engine/core/Log.h"

namespace VaskFramework {

std::optional<AssetData> BundleLibrary::Read(std::string_view kind, std::string_view path)
{
    const BundleAddress address = AddressOf(path);
    if (address.name.empty())
        return {};
    const std::optional<Bundle>& bundle = Open(address.bundle);
    return bundle ? ReadAsset(*bundle, kind, address.name) : std::nullopt;
}

const std::optional<Bundle>& BundleLibrary::Open(const std::string& name)
{
    // The entry exists before the recursion, so bundles that depend on each other end instead of
    // looping. `std::map` keeps `entry` valid while dependencies are inserted.
    const auto [entry, isNew] = abDict.try_emplace(name);
    if (isNew) {
        for (const Data& dependency : Manifest()[name].Items()) {
            if (!abDict.contains(dependency.AsString()))
                Log("加载资源：{}/{}", folder, dependency.AsString());
            Open(dependency.AsString());
        }
        entry->second = Bundle::Open(folder + "/" + name);
    }
    return entry->second;
}

const Data& BundleLibrary::Manifest()
{
    if (!manifest) {
        const auto abMain = Bundle::Open(folder + "/StreamingAssets");
        const auto asset = abMain ? ReadAsset(*abMain, "manifest", "AssetBundleManifest") : std::nullopt;
        // An unreadable manifest becomes an empty map, so it is not looked for again.
        manifest = asset ? asset->fields : Data::Map();
    }
    return *manifest;
}

} // namespace VaskFramework

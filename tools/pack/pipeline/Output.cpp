#include "tools/pack/pipeline/Output.h"

#include "tools/pack/common/Files.h"

#include <filesystem>

namespace pack {
namespace {

namespace fs = std::filesystem;

const std::string mainBundle = "StreamingAssets";

using Bundles = std::map<std::string, std::vector<engine::StoredAsset>>;

Bundles Sorted(Assets assets)
{
    std::map<engine::BundleAddress, Asset*> byAddress;
    for (Asset& asset : assets) {
        const engine::BundleAddress address = engine::AddressOf(asset.Path());
        if (address.name.empty() || address.bundle.empty() ||
            address.bundle.find_first_not_of("abcdefghijklmnopqrstuvwxyz") != std::string::npos)
            throw SourceError(asset.where, "'" + asset.Path() + "' is no path of the form folder/name");
        if (const auto [first, isNew] = byAddress.emplace(address, &asset); !isNew)
            throw SourceError(asset.where, "the bundle '" + address.bundle + "' already has an asset '" + address.name +
                                               "', from " + first->second->where.Text());
    }
    Bundles bundles;
    for (const auto& [address, asset] : byAddress) {
        asset->stored.entry.name = address.name;
        bundles[address.bundle].push_back(std::move(asset->stored));
    }
    return bundles;
}

Asset Manifest(const Bundles& bundles, const Dependencies& dependencies)
{
    Data manifest = Data::Map();
    for (const auto& [name, assets] : bundles) {
        Data needed = Data::List();
        if (const auto found = dependencies.find(name); found != dependencies.end())
            for (const std::string& other : found->second)
                if (other != name && other != builtinBundle)
                    needed.Add(other);
        if (name != builtinBundle)
            manifest.Set(name, needed);
    }
    return {{}, "AssetBundleManifest", "manifest", manifest};
}

} // namespace

void WriteBundles(Assets assets, const Dependencies& dependencies, const std::string& folder)
{
    Bundles bundles = Sorted(std::move(assets));
    const Asset manifest = Manifest(bundles, dependencies);
    bundles[mainBundle] = {manifest.stored};

    for (const auto& [name, stored] : bundles) {
        const std::string path = folder + "/" + name, bytes = BundleBytes(stored);
        if (!fs::exists(path) || fs::file_size(path) != bytes.size() || ReadFile(path) != bytes)
            ReplaceFile(path, bytes);
    }
    for (const fs::directory_entry& file : fs::directory_iterator(folder))
        if (!bundles.contains(file.path().filename()) && engine::Bundle::Open(file.path()))
            fs::remove(file);
}

} // namespace pack

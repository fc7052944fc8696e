#pragma once

#include "engine/assets/Assets.h"
#include "engine/bundle/Bundle.h"

namespace engine {

/// Nothing when the asset is missing, of another kind or damaged.
std::optional<AssetData> ReadAsset(const Bundle& bundle, std::string_view kind, const std::string& name);

/// The assets of a folder of bundles. A bundle is opened when it is first needed, and only once.
class BundleSource : public AssetSource {
public:
    explicit BundleSource(std::string folder) : folder(std::move(folder)) {}

    std::optional<AssetData> Read(std::string_view kind, std::string_view path) override;

private:
    std::string folder;
    std::map<std::string, std::optional<Bundle>> bundles;
};

} // namespace engine

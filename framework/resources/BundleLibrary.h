#pragma once

#include "engine/assets/Assets.h"
#include "engine/bundle/Bundle.h"
#include "engine/scene/Scene.h"

namespace VaskFramework {

using namespace engine;

/// The game's bundles. Each is opened on first need, with those that it depends on, and never tried twice.
class BundleLibrary : public SceneModule, public AssetSource {
public:
    static BundleLibrary& Current() { return Scene::Current().Module<BundleLibrary>(); }

    std::string folder;

    std::optional<AssetData> Read(std::string_view kind, std::string_view path) override;
    /// False when it was not loaded.
    bool Unload(const std::string& name) { return abDict.erase(name) > 0; }

private:
    const std::optional<Bundle>& Open(const std::string& name);
    const Data& Manifest();

    std::map<std::string, std::optional<Bundle>> abDict;
    std::optional<Data> manifest;
};

} // namespace VaskFramework

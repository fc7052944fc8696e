#pragma once

#include "app/BuildSettings.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Scene.h"
#include "services/relay/LocalRelay.h"
#include "services/video/BuiltInVideoProvider.h"

namespace VaskFramework {

/// The folder "assets" beside the running program.
std::string DefaultAssetFolder();

/// What a game takes from outside. Whatever is pointed to must outlive it.
struct GameOptions {
    Settings settings = BuildSettings();
    std::string assetFolder = DefaultAssetFolder();
    /// Asked before the bundles.
    engine::AssetSource* extraAssets = nullptr;
    /// Null for the built-in videos.
    IVideoProvider* videoProvider = nullptr;
};

/// One launch of the whole game on the current Platform: the scene, started up. It needs no window or sound device,
/// and time passes in it only by ticks of the scene. There is one at a time.
class Game : private engine::AssetSource {
public:
    explicit Game(GameOptions options = {});

    engine::Scene& GetScene() { return scene; }
    void Tick() { scene.Tick(); }
    /// Start-up could not be finished.
    bool HasFailed() const;
    /// Null when the settings name a relay host.
    LocalRelay* Relay() { return localRelay.get(); }

private:
    std::optional<engine::AssetData> Read(std::string_view kind, std::string_view path) override;

    engine::AssetSource* extraAssets;
    BuiltInVideoProvider builtInVideos;
    std::unique_ptr<LocalRelay> localRelay;
    engine::Scene scene;
};

} // namespace VaskFramework

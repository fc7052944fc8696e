/*
 * Starts a launch: it points the scene at its assets, builds the first nodes and activates the
 * bootstrap. Order matters in the constructor, since the asset source and the relay address must
 * be in place before the bootstrap becomes active. From then on the scene reads its assets through
 * the game, and the local relay, if there is one, is polled from within the scene's ticks.
 */
#include "app/Game.h"

#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/scene/Time.h"
#include "framework/core/SceneLayout.h"
#include "framework/resources/BundleLibrary.h"
#include "framework/startup/Tovelgame.h"

#include <filesystem>

namespace VaskFramework {
namespace {

/// Gives the local relay its turn at the start of every frame.
struct RelayTurn : SceneModule {
    LocalRelay* relay = nullptr;

    void Run(Phase phase) override
    {
        if (phase == Phase::BeginFrame)
            relay->Poll(Time::frameSeconds);
    }
};

/// Returns the bootstrap, on a node that is not active yet.
Ref<Tovelgame> BuildFirstScene(Ref<Node> root)
{
    Camera::CreateMain(root);
    root->AddChild(std::string(levelWorldPath));
    root->AddChild(std::string(levelCanvasPath))->Add<Canvas>()->layer = SortingLayer::GameUI;
    // Created inactive, so that the constructor can hand over settings and video provider before
    // activation.
    const Ref<Node> bootstrap = root->AddChild(std::string(bootstrapPath), false);
    bootstrap->AddChild("GlobalUI")->Add<Canvas>()->layer = SortingLayer::GlobalUI;
    return bootstrap->Add<Tovelgame>();
}

} // namespace

std::string DefaultAssetFolder()
{
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets";
}

Game::Game(GameOptions options) : extraAssets(options.extraAssets)
{
    BundleLibrary::Current().folder = options.assetFolder;
    SetAssetSource(this);

    // Without a configured host the game runs its own relay and writes that relay's address into
    // the settings. RelayTurn gets its pointer right here, because Run uses it unchecked.
    if (options.settings.relay.host.empty()) {
        localRelay = std::make_unique<LocalRelay>();
        options.settings.relay = localRelay->Address();
        scene.Module<RelayTurn>().relay = localRelay.get();
    }

    const Ref<Tovelgame> bootstrap = BuildFirstScene(scene.Root());
    bootstrap->settings = std::move(options.settings);
    bootstrap->videoProvider = options.videoProvider ? options.videoProvider : &builtInVideos;
    bootstrap->node->SetActive(true);
}

bool Game::HasFailed() const
{
    return Tovelgame::Current()->HasFailed();
}

std::optional<AssetData> Game::Read(std::string_view kind, std::string_view path)
{
    // An extra asset hides a bundled one of the same kind and path.
    auto asset = extraAssets ? extraAssets->Read(kind, path) : std::nullopt;
    return asset ? asset : BundleLibrary::Current().Read(kind, path);
}

} // namespace VaskFramework

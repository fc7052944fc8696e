#include "engine/assets/Assets.h"

#include <map>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

struct AssetCache : SceneModule {
    AssetSource* source = nullptr;
    std::map<std::string, std::shared_ptr<void>> loaded;
};

AssetCache& Cache()
{
    return Scene::Current().Module<AssetCache>();
}

} // namespace

void SetAssetSource(AssetSource* source)
{
    Cache().source = source;
}

std::optional<AssetData> ReadAsset(std::string_view kind, std::string_view path)
{
    return Cache().source ? Cache().source->Read(kind, path) : std::nullopt;
}

void ReleaseUnusedAssets()
{
    // Releasing a sprite may leave its texture unused.
    while (std::erase_if(Cache().loaded, [](const auto& entry) { return entry.second.use_count() == 1; })) {
    }
#ifdef __GLIBC__
    // What a level leaves behind is freed in small pieces all over the heaps, where the allocator keeps it resident
    // for later; between levels it goes back to the system, or a long session holds ever more.
    malloc_trim(0);
#endif
}

std::shared_ptr<void> detail::LoadAsset(std::string_view kind, std::string_view path, AssetDecoder decode)
{
    const std::string key = fmt::format("{} {}", kind, path);
    auto& loaded = Cache().loaded;
    if (const auto found = loaded.find(key); found != loaded.end())
        return found->second;
    try {
        const auto data = ReadAsset(kind, path);
        if (auto asset = data ? decode(*data, path) : nullptr)
            return loaded[key] = std::move(asset);
        LogWarning("{}: {}", missingAssetWarning, key);
    } catch (const std::exception& error) {
        LogWarning("{}: {}: {}", missingAssetWarning, key, error.what());
    }
    return nullptr;
}

} // namespace engine

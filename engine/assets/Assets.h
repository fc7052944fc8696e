#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "engine/core/Data.h"

namespace engine {

/// An asset as it is stored. The bytes stay valid while a copy of `storage` lives.
struct AssetData {
    Data fields;
    std::span<const std::uint8_t> bytes;
    std::shared_ptr<const void> storage;
};

/// Where assets come from: the bundles, or a test's fixtures.
class AssetSource {
public:
    virtual ~AssetSource() = default;
    /// Nothing when it is missing, of another kind or damaged.
    virtual std::optional<AssetData> Read(std::string_view kind, std::string_view path) = 0;
};

/// Sets the scene's source, which must outlive its use.
void SetAssetSource(AssetSource* source);
/// Reads an asset afresh, past the cache.
std::optional<AssetData> ReadAsset(std::string_view kind, std::string_view path);
/// Forgets the loaded assets that nothing holds any more.
void ReleaseUnusedAssets();

namespace detail {
using AssetDecoder = std::shared_ptr<void> (*)(const AssetData&, std::string_view path);
std::shared_ptr<void> LoadAsset(std::string_view kind, std::string_view path, AssetDecoder decode);
} // namespace detail

/// The asset at `path`, shared with everyone who asks for it; or nothing, with a warning that starts with
/// `missingAssetWarning`. An asset type has `static constexpr std::string_view assetKind` and
/// `static std::shared_ptr<T> Decode(const AssetData&, std::string_view path)`, which may throw.
template <class T>
std::shared_ptr<T> LoadAsset(std::string_view path)
{
    const auto decode = [](const AssetData& data, std::string_view from) -> std::shared_ptr<void> {
        return T::Decode(data, from);
    };
    return std::static_pointer_cast<T>(detail::LoadAsset(T::assetKind, path, decode));
}

inline constexpr std::string_view missingAssetWarning = "missing asset";

} // namespace engine

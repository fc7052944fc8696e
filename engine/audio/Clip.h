#pragma once

#include <string>

#include "engine/assets/Assets.h"

namespace engine {

/// A sound as it is stored. It is decoded bit by bit while it plays, so loading one costs next to nothing.
class Clip {
public:
    static constexpr std::string_view assetKind = "clip";
    static std::shared_ptr<Clip> Decode(const AssetData& data, std::string_view path);

    /// A clip without bytes is silence of that length.
    Clip(std::string name, double seconds) : name(std::move(name)), seconds(seconds) {}

    /// The last part of its path.
    const std::string& Name() const { return name; }
    double Length() const { return seconds; }
    std::string_view Bytes() const { return bytes; }

private:
    std::string name;
    double seconds;
    std::string_view bytes;
    std::shared_ptr<const void> storage;
};

/// Clips that are played one after the other, without a gap. They must agree in channels and sample rate.
using Playlist = std::vector<std::shared_ptr<Clip>>;

} // namespace engine

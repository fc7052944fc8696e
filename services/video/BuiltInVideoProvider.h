#pragma once

#include "services/video/RewardedVideo.h"

namespace VaskFramework {

/// Stands in for an advertising network: every video loads at once and is the same built-in animation.
class BuiltInVideoProvider : public IVideoProvider {
public:
    void Start(const VideoConfiguration& configuration,
               std::function<void(bool, const std::string&)> onFinished) override;
    void Load(const VideoSlot& slot, VideoLoadListener listener) override;
};

} // namespace VaskFramework

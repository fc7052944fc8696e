#pragma once

#include "services/video/RewardedVideo.h"

#include <vector>

namespace VaskFramework {

/// A video provider that does only what the test tells it.
class ScriptedVideoProvider : public IVideoProvider {
public:
    /// Otherwise a request is never answered.
    bool loadsAtOnce = true;

    std::vector<VideoSlot> requests;
    int shown = 0;
    int disposed = 0;
    /// Those of the latest request and the latest showing.
    VideoLoadListener loading;
    VideoListener showing, showingAgain;

    void Report(VideoEvent event) const { showing.onEvent(event); }
    /// The video plays to its end, pays and is closed.
    void WatchToTheEnd() const;

    void Start(const VideoConfiguration&, std::function<void(bool, const std::string&)> onFinished) override
    {
        onFinished(true, "");
    }
    void Load(const VideoSlot& slot, VideoLoadListener listener) override;
};

} // namespace VaskFramework

#pragma once

#include <functional>
#include <memory>
#include <string>

namespace VaskFramework {

/// What a provider may read and do on the player's device.
struct VideoPrivacy {
    bool canReadPhoneState = false;
    bool canUseLocation = false;
    bool canRecordAudio = true;
    double latitude = 39.4; ///< A fixed place, reported instead of the real one.
    double longitude = 115.7;
    bool limitPersonalisedAds = false;
    bool programmaticRecommendation = false;
    bool forbidCaid = false;
    bool canUseOaid = false;
};

/// What a provider is started with.
struct VideoConfiguration {
    std::string appId;
    std::string appName;
    bool mediation = false;
    bool debug = false;
    bool multiProcess = false;
    VideoPrivacy privacy;
};

/// A request for one video.
struct VideoSlot {
    std::string slotId;
    std::string userId;
    bool vertical = true;
};

enum class VideoEvent { Shown, BarClicked, Closed, Completed, Skipped, Error };

/// A provider's word on whether a showing has earned its reward.
struct VideoReward {
    bool valid = false;
    int type = 0;
    std::string extraInfo;
};

/// Hears about one showing.
struct VideoListener {
    std::function<void(VideoEvent)> onEvent;
    std::function<void(const VideoReward&)> onReward;
};

/// A loaded video. Destroying it disposes of it, which a listener may do while it is being called.
class IRewardedVideo {
public:
    virtual ~IRewardedVideo() = default;

    /// `playAgain` hears about the second video that a provider may offer after the first.
    virtual void Show(VideoListener listener, VideoListener playAgain) = 0;
};

/// Hears about one request.
struct VideoLoadListener {
    std::function<void(int code, const std::string& message)> onError;
    std::function<void(std::unique_ptr<IRewardedVideo>)> onLoaded;
    std::function<void()> onCached;
};

/// A source of rewarded videos. It calls every listener on the main thread, and none after its own end.
class IVideoProvider {
public:
    virtual ~IVideoProvider() = default;

    virtual void Start(const VideoConfiguration& configuration,
                       std::function<void(bool success, const std::string& message)> onFinished) = 0;
    virtual void Load(const VideoSlot& slot, VideoLoadListener listener) = 0;
};

} // namespace VaskFramework

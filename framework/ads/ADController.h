#pragma once

#include "framework/core/Controller.h"
#include "services/video/RewardedVideo.h"

#include <array>
#include <thread>

namespace VaskFramework {

/// Does the ad service's work with the provider: it holds one loaded video of each kind and hears its events.
class ADController : public Controller {
public:
    enum class Kind { JumpLevel, Tips, PageLock };

    /// Must outlive this.
    IVideoProvider* provider = nullptr;

    void Load(Kind kind);
    void Show(Kind kind);

private:
    void OnStart() override;
    VideoListener Listen(Kind kind, bool isAgain);
    void OnEvent(Kind kind, bool isAgain, VideoEvent event);
    void OnReward(Kind kind, bool isAgain, const VideoReward& reward);
    void EndShowing();
    std::unique_ptr<IRewardedVideo>& Held(Kind kind) { return videos.at(static_cast<size_t>(kind)); }
    const char* IsMainThread() const;

    std::array<std::unique_ptr<IRewardedVideo>, 3> videos;
    const std::thread::id MainThreadId = std::this_thread::get_id();
};

} // namespace VaskFramework

#pragma once

#include "engine/scene/Node.h"
#include "services/video/RewardedVideo.h"

namespace VaskFramework {

using namespace engine;

/// Covers the game with a five-second balloon ride, on real time. It can be skipped until it has paid, then closed.
class BuiltInVideoPlayer : public Component {
public:
    void Play(VideoListener newListener);

private:
    void Animate();
    Routine CountDown();
    void Close();

    VideoListener listener;
};

} // namespace VaskFramework

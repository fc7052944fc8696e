/*
 * Stands in for a video service: it records requests, and a video that is shown hands its
 * listeners to the provider, through which the test then fires events.
 */
#include "tests/support/game/ScriptedVideoProvider.h"

namespace VaskFramework {
namespace {

class ScriptedVideo : public IRewardedVideo {
public:
    explicit ScriptedVideo(ScriptedVideoProvider& provider) : provider(provider) {}
    ~ScriptedVideo() override { ++provider.disposed; }

    void Show(VideoListener listener, VideoListener playAgain) override
    {
        ++provider.shown;
        // Stored before the report below, which goes to whatever `showing` holds.
        provider.showing = std::move(listener);
        provider.showingAgain = std::move(playAgain);
        provider.Report(VideoEvent::Shown);
    }

private:
    ScriptedVideoProvider& provider;
};

} // namespace

void ScriptedVideoProvider::Load(const VideoSlot& slot, VideoLoadListener listener)
{
    requests.push_back(slot);
    loading = std::move(listener);
    if (loadsAtOnce)
        loading.onLoaded(std::make_unique<ScriptedVideo>(*this));
}

void ScriptedVideoProvider::WatchToTheEnd() const
{
    Report(VideoEvent::Completed);
    // The reward comes between completion and closing; a video must have been shown first.
    showing.onReward({.valid = true});
    Report(VideoEvent::Closed);
}

} // namespace VaskFramework

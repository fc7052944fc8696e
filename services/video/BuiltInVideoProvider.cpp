#include "services/video/BuiltInVideoProvider.h"

#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "services/video/BuiltInVideoPlayer.h"

namespace VaskFramework {
namespace {

class BuiltInVideo : public IRewardedVideo {
public:
    ~BuiltInVideo() override
    {
        if (screen)
            screen->Destroy();
    }

    void Show(VideoListener listener, VideoListener) override
    {
        const auto source = LoadAsset<Template>("prefabs/ui/object/BuiltInVideo");
        if (!source)
            return listener.onEvent(VideoEvent::Error);
        screen = source->Create(Scene::Current().Root(), "BuiltInVideo");
        screen->Get<BuiltInVideoPlayer>()->Play(std::move(listener));
    }

private:
    Ref<Node> screen;
};

} // namespace

void BuiltInVideoProvider::Start(const VideoConfiguration&, std::function<void(bool, const std::string&)> onFinished)
{
    onFinished(true, "built-in videos");
}

void BuiltInVideoProvider::Load(const VideoSlot&, VideoLoadListener listener)
{
    listener.onLoaded(std::make_unique<BuiltInVideo>());
    listener.onCached();
}

} // namespace VaskFramework

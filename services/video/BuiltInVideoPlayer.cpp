#include "services/video/BuiltInVideoPlayer.h"

#include "engine/input/Input.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

namespace VaskFramework {
namespace {

constexpr int videoSeconds = 5;
constexpr float groundTravel = 600;
constexpr float cloudTravel = 420;
constexpr float climb = 760;
constexpr float swayDegrees = 5;

} // namespace

REGISTER_COMPONENT(BuiltInVideoPlayer);

void BuiltInVideoPlayer::Play(VideoListener newListener)
{
    listener = std::move(newListener);
    Input::ConfineTo(node);
    node->Get<Button>("BtnClose")->onClick.Add(this, [this] { Close(); });
    node->Get<Button>("BtnSkip")->onClick.Add(this, [this] {
        listener.onEvent(VideoEvent::Skipped);
        Close();
    });
    Animate();
    Start(CountDown());
    listener.onEvent(VideoEvent::Shown);
}

void BuiltInVideoPlayer::Animate()
{
    const auto drift = [this](const char* name, Vec2 offset) {
        node->Find(name)->ShiftBy({offset, 0}, videoSeconds, Space::Local).SetEase(Ease::InOutSine).Unscaled();
    };
    drift("hills", {-groundTravel, 0});
    drift("clouds", {-cloudTravel, 0});
    drift("balloon", {0, climb});

    const Ref<Node> balloon = node->Find("balloon");
    balloon->SetAngle(-swayDegrees);
    balloon->RotateTo(swayDegrees, 1.4f).SetEase(Ease::InOutSine).SetLoops(forever, Loop::Yoyo).Unscaled();
}

Routine BuiltInVideoPlayer::CountDown()
{
    const Ref<Text> status = node->Get<Text>("Status/Text");
    for (int left = videoSeconds; left > 0; --left) {
        status->text = fmt::format("{} 秒后获得奖励", left);
        co_await RealSeconds(1);
    }
    status->text = "已获得奖励";
    node->Find("BtnSkip")->SetActive(false);
    node->Find("BtnClose")->SetActive(true);
    listener.onEvent(VideoEvent::Completed);
    listener.onReward({.valid = true});
}

void BuiltInVideoPlayer::Close()
{
    StopRoutines();
    node->Destroy();
    listener.onEvent(VideoEvent::Closed);
}

} // namespace VaskFramework

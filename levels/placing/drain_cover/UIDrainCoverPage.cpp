#include "levels/placing/drain_cover/UIDrainCoverPage.h"

#include "engine/core/Random.h"
#include "engine/input/Input.h"

namespace game {
namespace {

constexpr float coverSpeed = 40;
/// Let go this near straight, the cover drops into its frame.
constexpr float dropWithin = 5;
constexpr float dropSeconds = 0.1f;
/// Less motion than this since the last event is a resting finger, in pixels.
constexpr float restingPixels = 2.5f;
/// The same for the sound check, in world units, and how often it looks.
constexpr float restingWorld = 0.1f;
constexpr float soundCheckSeconds = 0.2f;

} // namespace

REGISTER_COMPONENT(UIDrainCoverPage);

void UIDrainCoverPage::OnCreate()
{
    target = node->Find("frame/cover");
    // The cover lies near the canvas's origin, where canvas units and world units part ways: the quarter check works
    // in world units, and so do these.
    TakeEdgesOf(*target);
    speed = coverSpeed;
    spine_dust = node->Get<Skeleton>("frame/spine_dust");
    Start("SoundCheckCoroutine", SoundCheckCoroutine());
}

void UIDrainCoverPage::OnBeginDrag(const PointerEvent& event)
{
    // The last drag's pointer stays as the previous one: the first step of a drag is judged from there.
    if (!event.pressed || !event.pressed->IsWithin(target))
        return;
    allowDrag = true;
    Audio().CheckEff("jinggaixunhuan");
    PlayAnimation();
}

void UIDrainCoverPage::OnDrag(const PointerEvent& event)
{
    if (Distance(event.position, lastPos) < restingPixels) {
        Audio().StopEFF("jinggaixunhuan");
        return;
    }
    if (!allowDrag)
        return;
    Vibrate(15, 0, 1, Random::Float(0.1f, 0.4f));
    TurnAroundComponent::OnDrag(event);
}

void UIDrainCoverPage::OnEndDrag(const PointerEvent&)
{
    Audio().StopEFF("jinggaixunhuan");
    if (!allowDrag || IsWin)
        return;
    allowDrag = false;
    const float angle = Wrap(target->Angle(Space::Local), 360);
    if (angle > dropWithin && angle <= 360 - dropWithin)
        return;
    PlayAnimation();
    Audio().PlayEFF("heshangjinggai");
    target->RotateTo(Vec3(0), dropSeconds, Space::Local).OnComplete(this, [this] { Win(); });
}

void UIDrainCoverPage::PlayAnimation()
{
    if (IsPlayAnim)
        return;
    IsPlayAnim = true;
    spine_dust->node->SetActive(true);
    spine_dust->Play("animation", false, 0)->onComplete.Add(this, [this] {
        IsPlayAnim = false;
        spine_dust->node->SetActive(false);
    });
}

Routine UIDrainCoverPage::SoundCheckCoroutine()
{
    for (;;) {
        const Vec2 pointer = Input::WorldPosition();
        if (Distance(pointer, lastMousePos) < restingWorld)
            Audio().StopEFF("jinggaixunhuan");
        lastMousePos = pointer;
        co_await Seconds(soundCheckSeconds);
    }
}

} // namespace game

#include "levels/placing/turntable/TurntablePage.h"

#include <cmath>

namespace game {
namespace {

/// A ring turns by this share of the finger's way round.
constexpr float gearing = 0.7f;
/// A ring let go less than this far from its place settles in it.
constexpr float settleWithin = 3;
constexpr float settleSeconds = 0.1f;
/// Less motion than this a frame is a resting finger, and the grinding stops.
constexpr float stillDegrees = 0.15f;
/// A jump of more than this between two events is the finger crossing the line at 180 degrees.
constexpr float crossing = 300;

} // namespace

REGISTER_COMPONENT(TurntablePage);
REGISTER_COMPONENT(TurntableController);

void TurntablePage::OnCreate()
{
    large = node->Get<TurntableController>("large");
    big = node->Get<TurntableController>("big");
    normal = node->Get<TurntableController>("normal");
    diamonds = node->Get<Skeleton>("small/diamonds");
    diamonds->Play("animation", false, 0);
    diamonds->timeScale = 0;
}

void TurntablePage::OnUpdate()
{
    if (IsWin || !large->isOk || !big->isOk || !normal->isOk)
        return;
    diamonds->Play("animation", false, 0);
    diamonds->timeScale = 1;
    Win();
}

void TurntableController::OnCreate()
{
    page = node->GetAbove<TurntablePage>();
    vfx = page->node->Find(node->name + "vfx");
}

float TurntableController::PointerAngle(const PointerEvent& event) const
{
    // The rings lie round the world's origin.
    return AngleOf(event.WorldPosition());
}

void TurntableController::OnPointerDown(const PointerEvent& event)
{
    if (page->IsWin || IsGameLevelPaused())
        return;
    Audio().StopEFF("shitoufangxia");
    startAngle = PointerAngle(event);
    basicRotate = node->Angles(Space::Local);
}

void TurntableController::OnDrag(const PointerEvent& event)
{
    if (page->IsWin || IsGameLevelPaused())
        return;
    const float angle = PointerAngle(event);
    float delta = angle - startAngle;
    startAngle = angle;
    if (delta > crossing)
        delta -= 360;
    else if (delta < -crossing)
        delta += 360;
    basicRotate.z += gearing * delta;
    node->SetAngles(basicRotate, Space::Local);
    if (std::abs(delta) <= stillDegrees) {
        Audio().StopEFF("shitouyidong");
        return;
    }
    Audio().CheckEff("shitouyidong");
    Vibrate(10, 0, 0.4f, 0.2f);
    PlayDust();
}

void TurntableController::PlayDust()
{
    if (!isAnimEnd)
        return;
    isAnimEnd = false;
    vfx->SetActive(true);
    const Ref<Skeleton> dust = vfx->Get<Skeleton>();
    dust->Play("animation", false, 0)->onComplete.Add(this, [this, dust] {
        vfx->SetActive(false);
        dust->ClearTrack(0);
        isAnimEnd = true;
    });
}

void TurntableController::OnPointerUp(const PointerEvent&)
{
    if (page->IsWin || IsGameLevelPaused())
        return;
    Audio().StopEFF("shitouyidong");
    const float z = Wrap(node->Angle(Space::Local), 360);
    isOk = z < settleWithin || z > 360 - settleWithin;
    if (!isOk)
        return;
    node->KillTweens();
    node->RotateTo(Vec3(0), settleSeconds, Space::Local);
    Audio().PlayEFF("shitoufangxia");
    node->Timer(settleSeconds).OnComplete(this, [] { Audio().PlayEFF("shitouhonglong"); });
}

} // namespace game

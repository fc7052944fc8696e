/*
 * Counts kernels pulled from the cob and lets husk leaves fall once they snap. A pressed kernel
 * trembles in place, harder the further the finger pulls, until the pull exceeds its own
 * outDistance; then it pops out and follows the finger. Releasing it hands it to physics and
 * raises the page's cornCount, which the page checks on every update. The flags isDown, isOut and
 * isOk carry a kernel through these stages.
 */
#include "levels/cut/corn_husking/CornHaskingPage.h"

#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/scene/Fields.h"
#include "toolkit/drag/Reach.h"

namespace game {
namespace {

/// Kernels that must be out: one more than this.
constexpr int cornsToLeave = 54;
/// What has dropped has left the screen by then.
constexpr float fallenSeconds = 3;
/// A finger that has stood still this long silences the pulling sound.
constexpr float stillSeconds = 0.1f;
constexpr float stillPixels = 0.01f;
constexpr int restOrder = 20, outOrder = 30;

} // namespace

REGISTER_COMPONENT(CornHaskingPage);
REGISTER_COMPONENT(CornHaskingLeafController);
REGISTER_COMPONENT(CornHaskingCornController);

// The page

void CornHaskingPage::OnUpdate()
{
    // The 55th kernel wins. The count stays above the limit afterwards, so IsWin keeps Win from
    // being called on later updates.
    if (!IsWin && cornCount > cornsToLeave)
        Win();
}

// A husk leaf

void CornHaskingLeafController::Describe(Fields& fields)
{
    // The base describes its own fields first; without this call they would be left out.
    SwingSnap::Describe(fields);
    fields("isToLeft", isToLeft);
}

float CornHaskingLeafController::DrawFallAngle() const
{
    return float(Random::Int(35, 39));
}

void CornHaskingLeafController::OnSnapped()
{
    // Leaves do not touch cornCount, so husking alone cannot win.
    node->Destroy(fallenSeconds);
}

// A kernel

void CornHaskingCornController::Describe(Fields& fields)
{
    fields("outSprite", outSprite);
}

void CornHaskingCornController::OnCreate()
{
    // Drawn for each kernel, so some come out sooner than others. It is compared with distances
    // between pointer event positions, not world positions.
    outDistance = float(Random::Int(230, 299));
    img = node->Get<Image>();
    page = node->GetAbove<CornHaskingPage>();
    rb = node->Get<Body2D>();
    // Tremble scatters the kernel around this point, and a release too early puts it back here.
    originPos = node->Position();
    uIDepth = node->Add<UIDepth>();
}

void CornHaskingCornController::OnStart()
{
    uIDepth->SetOrder(SortingLayer::GameUI, restOrder);
}

void CornHaskingCornController::OnPointerDown(const PointerEvent& event)
{
    if (isOk || IsGameLevelPaused())
        return;
    posDelta = Vec2(node->Position()) - event.WorldPosition();
    startPos = event.position;
    lastMousePos = event.position;
    isDown = true;
    timer = 0;
}

void CornHaskingCornController::OnUpdate()
{
    if (!isDown)
        return;
    const Vec2 pointer = Input::Position();
    if (Distance(pointer, lastMousePos) < stillPixels) {
        timer += Time::Delta();
        if (timer > stillSeconds)
            Audio().StopEFF("zizi");
    }
    lastMousePos = pointer;
}

void CornHaskingCornController::OnDrag(const PointerEvent& event)
{
    if (isOk || !isDown || IsGameLevelPaused())
        return;
    const float distance = Distance(startPos, event.position);
    // Drag events keep coming during a pull, so the flag starts the sound once per press;
    // OnPointerUp clears it.
    if (!playOneceSFX) {
        Audio().PlayEFF("zizi");
        playOneceSFX = true;
    }
    // The pull is the straight distance from where the press began, not the length of the finger's
    // path. Popping out comes before the test below, so the same event already brings the kernel
    // to the finger.
    if (distance > outDistance && !isOut)
        PopOut();
    if (isOut)
        node->SetPosition(Reach::Nearest(node, posDelta + event.WorldPosition()));
    else
        Tremble(distance);
}

void CornHaskingCornController::PopOut()
{
    // Never cleared, so moving the finger back does not put the kernel in again.
    isOut = true;
    img->sprite = outSprite;
    img->SetNativeSize();
    uIDepth->SetOrder(SortingLayer::GameUI, outOrder);
    Vibrate(3, 0, 1, 1);
    Audio().StopEFF("zizi");
    Audio().CheckEff("bo0" + std::to_string(Random::Int(1, 3)));
}

void CornHaskingCornController::Tremble(float distance)
{
    // With an outDistance of 250, a pull of 125 gives 0.5: the angle falls between -2.5 and 12.5
    // degrees, and the kernel shifts by up to 0.02 along each axis.
    shakeStrength = Clamp01(distance / outDistance);
    const float s = shakeStrength;
    node->SetAngle(Random::Float(5 - 15 * s, 5 + 15 * s));
    const float reach = 0.01f + 0.02f * s;
    // Starts from originPos each time; adding to the current position would let the kernel wander
    // off.
    node->SetPosition(originPos + Vec2(Random::Float(-reach, reach), Random::Float(-reach, reach)));
    Vibrate(3, 0, 0.4f + 0.4f * s, 0.4f);
}

void CornHaskingCornController::OnPointerUp(const PointerEvent&)
{
    if (isOk)
        return;
    isDown = false;
    if (isOut) {
        rb->type = BodyType::Dynamic;
        // Set on release, not on popping out. It shuts out further presses, drags and releases
        // while the kernel falls, so it is counted once.
        isOk = true;
        ++page->cornCount;
        node->Destroy(fallenSeconds);
    } else {
        node->SetAngle(0);
        node->SetPosition(originPos);
    }
    Audio().StopEFF("zizi");
    playOneceSFX = false;
}

} // namespace game

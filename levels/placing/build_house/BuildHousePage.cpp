/*
 * Builds the house as a chain in which each magnet that settles brings up the next outline. A
 * magnet tests on contact whether it lies loose and upright on an outline it fits; if so it hides
 * that outline and calls ShowNext, which wins after the last one. The flags isDown and isOk settle
 * what may move a magnet: its idle turning, the finger or the settling move.
 */
#include "levels/placing/build_house/BuildHousePage.h"

#include "engine/core/Random.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "toolkit/drag/Reach.h"

namespace game {
namespace {

/// Degrees a frame that a loose magnet turns.
constexpr float spinStep = 0.3f;
constexpr float uprightSeconds = 0.3f;
/// How near its outline's middle a magnet settles, in world units, and how near upright, in degrees.
constexpr float settleDistance = 0.5f;
constexpr float settleAngle = 1;
constexpr float settleSeconds = 0.1f;

} // namespace

REGISTER_COMPONENT(BuildHousePage);
REGISTER_COMPONENT(BuildHousePieceController);

void BuildHousePage::ShowNext()
{
    // The index starts at -1, so the first call shows child 0. With six outlines it stops at 5,
    // and the call after that wins.
    if (currentIndex < triggers->ChildCount() - 1) {
        ++currentIndex;
        const Ref<Node> outline = triggers->Children()[currentIndex];
        outline->SetActive(true);
        Start(ShowVirtualCoroutine(outline->Get<Image>()));
        return;
    }
    Audio().PlayEFF("Win_04");
    Win();
}

Routine BuildHousePage::ShowVirtualCoroutine(Ref<Image> img)
{
    const Color from = img->color;
    if (from.a >= 1)
        co_return;
    for (float t = 0;;) {
        t += Time::Delta();
        // The cap holds the colour at its end value once t has passed 1.
        img->color = Mix(from, Color(), std::min(t, 1.f));
        co_await NextFrame();
    }
}

void BuildHousePieceController::OnCreate()
{
    page = node->GetAbove<BuildHousePage>();
    sign = Random::Float() < 0.5f ? -1.f : 1.f;
}

void BuildHousePieceController::OnUpdate()
{
    if (isDown || isOk || IsGameLevelPaused())
        return;
    node->SetAngle(node->Angle() + sign * spinStep);
}

Vec2 BuildHousePieceController::PointerWorld(const PointerEvent& event) const
{
    return Camera::Main()->ScreenToWorld(event.position);
}

void BuildHousePieceController::OnColliderPress(const PointerEvent& event)
{
    if (isOk || IsGameLevelPaused())
        return;
    isDown = true;
    node->KillTweens();
    Audio().PlayEFF("suliaoka");
    node->RotateTo(0.f, uprightSeconds);
    posDelta = node->Position() - Vec3(PointerWorld(event), 0);
}

void BuildHousePieceController::OnColliderDrag(const PointerEvent& event)
{
    if (isOk || IsGameLevelPaused())
        return;
    const Vec2 wanted = PointerWorld(event) + Vec2(posDelta);
    node->SetPosition(Vec3(Reach::Nearest(node, wanted), node->Position().z));
}

void BuildHousePieceController::OnColliderRelease(const PointerEvent&)
{
    // A pause is not asked about here, so a magnet let go during one does not stay held.
    if (isOk)
        return;
    Audio().PlayEFF("suliaokala");
    // Letting go before the upright turn is over stops it part way, and OnUpdate turns the magnet
    // on from that angle.
    node->KillTweens();
    isDown = false;
}

bool BuildHousePieceController::Fits(const std::string& outline) const
{
    const std::string& own = node->name;
    return outline == own || (own == "3" && outline == "5") || (own == "5" && outline == "3");
}

void BuildHousePieceController::OnTriggerStay(const Contact2D& contact)
{
    const Ref<Node> area = contact.node;
    if (!Fits(area->name) || isOk || isDown)
        return;
    const Vec3 offset = area->Position() - node->Position();
    const float angle = node->Angle();
    // Upright lies on both sides of the wrap at 360: 359.5 and 0.5 degrees settle, 5 does not.
    if (Length(Vec2(offset)) >= settleDistance || (angle <= 360 - settleAngle && angle >= settleAngle))
        return;
    // Set before anything else, so that further contacts return early and one magnet brings up
    // only one outline.
    isOk = true;
    node->SetAngle(0);
    // Must come before MoveTo, or it would stop the settling move as well.
    node->KillTweens();
    node->MoveTo(Vec2(area->Position()), settleSeconds);
    area->SetActive(false);
    page->ShowNext();
    UIDepth::Of(node)->SetOrder(SortingLayer::GameUI, 1);
    node->Get<Collider2D>()->SetEnabled(false);
    Vibrate(18, 0, 1, 1);
}

} // namespace game

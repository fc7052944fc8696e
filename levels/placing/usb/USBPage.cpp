/*
 * Splits one held pointer into two movements: its x slides the drive as drag events arrive, and
 * its y sets the flip angle in OnUpdate. The angle decides which face is up, and the face decides
 * both how far the slide may go and what the port's triggers do. Touching "holeUp" with the front
 * up freezes the flip, and touching "Site" that way wins.
 */
#include "levels/placing/usb/USBPage.h"

namespace game {
namespace {

/// Degrees of flip for each world unit that the finger moves up.
constexpr float degreesPerUnit = 30;
/// Within this of a face, the drive lies on that face.
constexpr float faceTolerance = 3;
/// The drive's x in the world: from the far left to the port's mouth, or inside it face up.
constexpr float leftmost = -5;
constexpr float atTheMouth = 0.5f;
constexpr float inThePort = 1.5f;
constexpr float blinkSeconds = 0.15f;
constexpr int blinkSwaps = 4;

} // namespace

REGISTER_COMPONENT(USBPage);
REGISTER_COMPONENT(USBController);

void USBController::OnCreate()
{
    page = node->GetAbove<USBPage>();
    node->SetAngles(currentRotate);
    shadow = node->Parent()->Find("shadow");
    shadowShift = shadow->Position().x - node->Position().x;
}

void USBController::OnLateUpdate()
{
    // Done in the late update, so the shadow follows where the drive has ended up in this frame.
    shadow->SetX(node->Position().x + shadowShift);
}

void USBController::OnColliderPress(const PointerEvent& event)
{
    if (page->IsGameLevelPaused())
        return;
    isKeeping = true;
    startPosition = event.WorldPosition();
    pointer = startPosition;
    deltaPos = Vec2(node->Position()) - startPosition;
}

void USBController::OnColliderDrag(const PointerEvent& event)
{
    if (isWin || page->IsGameLevelPaused())
        return;
    pointer = event.WorldPosition();
    // Back and a half-finished flip share the nearer limit: with the pointer asking for x 2, the
    // drive stops at 0.5, and at 1.5 once the front is up.
    const float rightmost = usbDir == USBDir::Front ? inThePort : atTheMouth;
    node->SetX(glm::clamp(pointer.x + deltaPos.x, leftmost, rightmost));
}

void USBController::OnColliderRelease(const PointerEvent&)
{
    isKeeping = false;
    // The next hold turns on from this angle, so the drive does not jump when it is taken again.
    angles = currentRotate;
}

void USBController::OnUpdate()
{
    if (isWin || page->IsGameLevelPaused())
        return;
    if (isKeeping && !isInHole) {
        // Worked out from the press and not added up by frame. Starting at 180, a finger 2 units
        // lower gives 120, and 6 units lower gives 0, where the clamp holds it.
        currentRotate = {glm::clamp(angles.x + (pointer.y - startPosition.y) * degreesPerUnit, 0.0f, 180.0f), 0, 0};
        node->SetAngles(currentRotate);
    }
    USBDir face;
    if (currentRotate.x > 180 - faceTolerance)
        face = USBDir::Back;
    else if (currentRotate.x < faceTolerance)
        face = USBDir::Front;
    else {
        // Between the faces there is no click. Clearing currentDir as well makes the drive click
        // again even if it falls back onto the face it just left.
        usbDir = currentDir = USBDir::None;
        return;
    }
    usbDir = face;
    if (usbDir != currentDir) {
        Audio().PlayEFF("so");
        currentDir = usbDir;
    }
}

void USBController::OnTriggerBegin(const Contact3D& other)
{
    if (other.node->name == "Site" && usbDir == USBDir::Front && !isWin) {
        // Set before anything else, so further drags, flips and a second touch of the site do
        // nothing.
        isWin = true;
        Vibrate(20, 0, 1, 0.8f);
        Audio().PlayEFF("kaiji");
        Start("LightCoroutine", LightCoroutine());
        page->Win();
    } else if (other.node->name == "holeUp") {
        // The wrong face, or a drive still between faces, only knocks; isInHole stays unset and it
        // can go on turning.
        if (usbDir == USBDir::Front) {
            isInHole = true;
        } else {
            Audio().PlayEFF("chatou");
            Vibrate(18, 0, 0.8f, 0.5f);
        }
    }
}

void USBController::OnTriggerEnd(const Contact3D& other)
{
    if (other.node->name == "holeUp")
        isInHole = false;
}

Routine USBController::LightCoroutine()
{
    const Ref<Node> on = node->Find("flat1");
    const Ref<Node> off = node->Find("flat1_an");
    on->SetActive(true);
    off->SetActive(false);
    // Begins lit and swaps four times, to off, on, off and on, ending lit after 0.6 seconds. The
    // number of swaps must stay even for the light to end on.
    for (int swap = 0; swap < blinkSwaps; ++swap) {
        co_await Seconds(blinkSeconds);
        on->SetActive(!on->IsActive());
        off->SetActive(!off->IsActive());
    }
}

} // namespace game

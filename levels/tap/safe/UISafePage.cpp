/*
 * Handles the drags on the safe's page: the note, the lever and, through a second controller that
 * OnCreate adds to the password node, the dial. The dial checks a number at each release and,
 * after the third right one, calls the page's CheckWin, which sets WillWin. From then on the dial
 * is locked and a press on the lever may turn it. Turning it past the opening angle sets waitWin
 * and starts OpenDoor, which wins once the door's animation has ended.
 */
#include "levels/tap/safe/UISafePage.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/ui/Picking.h"
#include "engine/ui/Text.h"
#include "toolkit/rotators/Pointing.h"

namespace game {
namespace {

constexpr float notch = 36;
constexpr float cardTravel = 300;
constexpr float openingAngle = 25;
constexpr Color unset = Color::Rgb(0x3D3547);
constexpr Color entered = Color::Rgb(0xD8453B);

/// The number under the mark at a dial angle of 0..360; exactly half way it is the lower one.
int NumberAt(float angle)
{
    // At 54 degrees x is 1.5, which stays at 1; at 350 it is 9.72, which rounds up to 10 and wraps
    // to 0.
    const float x = angle / notch;
    const float whole = std::floor(x);
    const int number = static_cast<int>(whole) + (x - whole > 0.5f ? 1 : 0);
    return number % 10;
}

} // namespace

REGISTER_COMPONENT(UISafePage);

void UISafePage::OnCreate()
{
    const Ref<Node> door = node->Find("safe/spine_door");
    spine_door = door->Get<Skeleton>();
    password = door->Find("password");
    spine_diamond = door->Find("spine_diamond");
    tipsRect = node->Find("tips");
    handleRect = door->Find("handle");
    handleshadow = door->Find("handleShadow");
    originTipsPos = tipsRect->AnchoredPosition();
    password->Add<Safe_PasswordController>();
}

void UISafePage::OnBeginDrag(const PointerEvent& event)
{
    if (IsGameLevelPaused())
        return;
    allowDrag = false;
    lastPos = event.position;
    for (const Ref<Graphic>& graphic : GraphicsAt(event.position)) {
        const std::string& name = graphic->node->name;
        if (name == "tips") {
            tipsRect->KillTweens();
            Audio().PlayEFF("tishizhi");
            isTips = true;
            break;
        }
        if (name == "handle") {
            Audio().PlayEFF("bashou");
            // Without the combination allowDrag stays false for the whole drag, and the lever just
            // rattles.
            if (WillWin)
                allowDrag = true;
            else
                handleRect->ShakeRotation(0.5f, {.strength = {0, 0, 5}, .vibrato = 10, .randomness = 90});
        }
    }
}

void UISafePage::OnDrag(const PointerEvent& event)
{
    if (IsGameLevelPaused() || waitWin)
        return;
    if (isTips) {
        const float y = std::clamp(tipsRect->AnchoredPosition().y + event.position.y - lastPos.y,
                                   originTipsPos.y - cardTravel, originTipsPos.y);
        tipsRect->SetAnchoredPosition({0, y});
    }
    lastPos = event.position;
    if (!WillWin || !allowDrag)
        return;
    const float angle = PointUpAxis(*handleRect, event.position);
    if (angle < 0)
        handleRect->SetAngles({0, 0, 0}, Space::Local);
    if (angle > openingAngle) {
        // Set before the routine starts, so that further drag events stop at the top of OnDrag and
        // the door opens once.
        waitWin = true;
        handleRect->SetAngles({0, 0, openingAngle}, Space::Local);
        Start(OpenDoor());
    }
}

void UISafePage::OnEndDrag(const PointerEvent&)
{
    tipsRect->MoveYTo(originTipsPos.y, 0.5f, Space::Anchored);
    isTips = false;
    if (!waitWin)
        handleRect->RotateTo(Vec3(0), 0.2f, Space::Local);
}

Routine UISafePage::OpenDoor()
{
    password->SetActive(false);
    handleRect->SetActive(false);
    handleshadow->SetActive(false);
    spine_diamond->SetActive(true);
    const Ref<Skeleton> diamond = spine_diamond->Get<Skeleton>();
    diamond->Play("appear");
    diamond->Queue("shine", true);
    // The diamond's animations run alongside the door's, as the door's alone is waited for.
    co_await spine_door->Play("door");
    Audio().PlayEFF("xingxing");
    Win();
}

// The dial

void UISafePage::Safe_PasswordController::OnCreate()
{
    page = node->GetAbove<UISafePage>();
}

void UISafePage::Safe_PasswordController::OnDrag(const PointerEvent& event)
{
    if (IsGameLevelPaused() || page->WillWin)
        return;
    STurnAroundComponent::OnDrag(event);
    // The base class has to turn the dial first, as the number is read from the node's new angle.
    const int number = NumberAt(node->Angle(Space::Local));
    if (number != lastnum) {
        lastnum = number;
        Audio().PlayEFF("mimasuo" + std::to_string(Random::Int(1, 4)));
        Vibrate(18, 0, 0.9f, 1);
    }
}

void UISafePage::Safe_PasswordController::OnEndDrag(const PointerEvent&)
{
    if (page->WillWin || IsGameLevelPaused())
        return;
    node->RotateTo(Vec3(0, 0, lastnum * notch), 0.2f, Space::Local);
    // Count picks the number that is due: 5, then 0, then 1. Any other number clears the whole
    // entry: releasing on 5 a second time finds Count at 1, so Count goes back to 0 and 5 must be
    // entered anew.
    if ((lastnum == 5 && Count == 0) || (lastnum == 0 && Count == 1) || (lastnum == 1 && Count == 2)) {
        Colour(lastnum, entered);
        if (++Count == 3) {
            Audio().PlayEFF("kaisuo1");
            page->CheckWin();
        }
        return;
    }
    Count = 0;
    for (const int number : {5, 0, 1})
        Colour(number, unset);
}

void UISafePage::Safe_PasswordController::Colour(int number, Color color)
{
    node->Find(std::to_string(number))->Get<Text>()->color = color;
}

} // namespace game

/*
 * Turns sweeps of a broom into the glide of a curling stone by scrolling the ice under it.
 * SwabController passes its trigger contacts to the page, where the end of a contact scrolls the
 * sheet on and the physics step spins the stone while running is set. Contact with endPoint sets
 * WillWin, after which further contacts are ignored and one last scroll leads to Win.
 */
#include "levels/wipe/ui_curling/UICurlingPage.h"

#include "engine/core/Random.h"
#include "engine/scene/Fields.h"

namespace game {
namespace {

constexpr float scrollSeconds = 0.5f;
/// The sheet never scrolls past this.
constexpr float lowestSheetY = -16710;

} // namespace

REGISTER_COMPONENT(UICurlingPage);
REGISTER_COMPONENT(SwabController);

// The page

void UICurlingPage::Describe(Fields& fields)
{
    DragCheckComponent::Describe(fields);
    fields("distance", distance);
    fields("speed", speed);
}

void UICurlingPage::OnCreate()
{
    target = node->Find("swab");
    background = node->Find("bg");
    curling = node->Find("curling");
    endPoint = background->Find("endPoint");
}

void UICurlingPage::OnStart()
{
    DragCheckComponent::OnStart();
    // Sideways only, from the middle of the screen to where the broom stands.
    const Vec2 at = target->AnchoredPosition();
    SetBoundary(0, at.x, at.y, at.y);
}

// With a sheet 9000 high, endPoint at -1000 and a stone at 300 that is 200 high, the result is
// -9000 + 1000 + 300 + 200 = -7500.
float UICurlingPage::FinalY() const
{
    return -background->Size().y - endPoint->AnchoredPosition().y + curling->AnchoredPosition().y + curling->Size().y;
}

void UICurlingPage::ScrollToEnd()
{
    background->KillTweens();
    background->MoveYTo(FinalY(), scrollSeconds, Space::Anchored).OnComplete(this, [this] {
        running = false;
        Win();
    });
}

void UICurlingPage::SetEnterTrigger(Ref<Node> other)
{
    if (WillWin)
        return;
    Audio().StopEFF("ca");
    Audio().CheckEff("ca", 1.1f, 1);
    if (other->name == "endPoint") {
        // Set before the scroll starts, because the moving sheet can cause more contacts, and a
        // sweep among them would kill the last scroll.
        WillWin = true;
        ScrollToEnd();
    }
}

void UICurlingPage::SetExitTrigger(Ref<Node> other)
{
    if (WillWin)
        return;
    Audio().StopEFF("ca");
    Audio().CheckEff("ca", 0.9f, 1);
    if (other->name == "endPoint") {
        running = false;
        WillWin = true;
    }
    // A sweep during a scroll starts afresh from where the sheet is now. With distance at 800, a
    // scroll from 0 that is cut off at -300 goes on to -1100, not -1600.
    background->KillTweens();
    if (WillWin) {
        ScrollToEnd();
        return;
    }
    running = true;
    background->MoveYTo(background->AnchoredPosition().y - distance, scrollSeconds, Space::Anchored)
        .OnComplete(this, [this] { running = false; });
}

void UICurlingPage::OnPhysicsStep()
{
    if (WillWin)
        return;
    if (running)
        curling->SetAngle(curling->Angle(Space::Local) + speed, Space::Local);
    // A sweep's target is not limited when it is set: from -16500 it would be -17300, and this
    // holds the sheet at -16710. The last scroll is exempt, as WillWin returns above.
    if (background->AnchoredPosition().y < lowestSheetY)
        background->SetAnchoredPosition({background->AnchoredPosition().x, lowestSheetY});
}

// The broom

void SwabController::OnCreate()
{
    page = node->GetAbove<UICurlingPage>();
}

void SwabController::OnTriggerBegin(const Contact2D& contact)
{
    page->SetEnterTrigger(contact.node);
    Vibrate(15, 0, 0.8f, Random::Float(0.2f, 0.4f));
}

void SwabController::OnTriggerEnd(const Contact2D& contact)
{
    page->SetExitTrigger(contact.node);
    Vibrate(15, 0, 0.8f, Random::Float(0.2f, 0.8f));
}

} // namespace game

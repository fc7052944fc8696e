/*
 * Turns drags on the two ends of a straw into its length, and plays the drinking once it is fully
 * stretched. Each end has a DuctController that reads the first touch itself; the two agree
 * through the page's curDrag, isUp and willWin on who holds the finger. At full length one of them
 * calls CheckWin, whose animation leads into Drink, which empties the glass, drops the straw and
 * wins.
 */
#include "levels/tap/drink/UIDrinkPage.h"

#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/physics2d/Body2D.h"
#include "engine/render/Camera.h"

namespace game {
namespace {

/// A touch farther than this from where an end began is not for it.
constexpr float reach = 1000;
/// Every step of a drag stretches the straw by this much more than the finger moved.
constexpr float stepExtra = 1;
constexpr float sip = 0.01f;
constexpr float sipSeconds = 0.02f;
constexpr float fallingGravity = 3;

} // namespace

REGISTER_COMPONENT(UIDrinkPage);
REGISTER_COMPONENT(DuctController);

void UIDrinkPage::OnCreate()
{
    spine_up = node->Find("spine_up")->Get<Skeleton>();
    spine_down = node->Find("spine_down")->Get<Skeleton>();
    water = node->Find("Juice/water")->Get<Image>();
    component = node->Find("duct")->Get<DuctComponent>();
    spine_up->node->SetActive(false);
    component->OnIndexChanged.Add(this, [this] { OnIndexChanged(); });
    spine_down->Play("idle", true);
}

void UIDrinkPage::OnIndexChanged()
{
    Audio().PlayEFF("xiguanda" + std::to_string(Random::Int(1, 3)));
    Vibrate(15, 0, 0.8f, 0.6f);
}

void UIDrinkPage::CheckWin()
{
    // Stops both ends from handling touches, and keeps the second end from calling CheckWin again.
    willWin = true;
    spine_down->Reset();
    spine_up->node->SetActive(true);
    spine_up->Play("xi");
    spine_down->Play("xi2")->onComplete.Add(this, [this] {
        spine_down->timeScale = 0;
        // Lets the draining start only once, however often the callback runs.
        if (!isDrinking) {
            isDrinking = true;
            Start(Drink());
        }
    });
}

Routine UIDrinkPage::Drink()
{
    if (IsWin)
        co_return;
    Audio().PlayEFF("xiguanzi");
    willWin = true;
    while (water->fillAmount > 0) {
        // A full glass with fillAmount 1 takes about 100 sips, some two seconds. The clamp at zero
        // ends the loop cleanly when the last sip is larger than what is left.
        water->fillAmount = std::max(water->fillAmount - sip, 0.f);
        co_await Seconds(sipSeconds);
    }
    spine_up->node->SetActive(false);
    // The body is added only now, so the straw does not fall while the player stretches it or
    // during the drinking.
    node->Find("duct")->Add<Body2D>()->gravityScale = fallingGravity;
    spine_down->timeScale = 1;
    spine_down->Reset();
    spine_down->Play("smile");
    Audio().StopEFF("xiguanzi");
    Audio().PlayEFF("haohe");
    Win();
}

// An end of the straw

void DuctController::OnStart()
{
    Component = node->GetAbove<DuctComponent>();
    page = node->GetAbove<UIDrinkPage>();
    IsUpDuct = node->name == "up";
    other = node->Parent()->Find(IsUpDuct ? "down" : "up")->Get<DuctController>();
    // Taken once: reach is measured from this starting point, while the choice between the ends
    // uses their present centres.
    centerPoint = ScreenCentre();
}

Vec2 DuctController::ScreenCentre() const
{
    return Camera::Main()->WorldToScreen(node->ToWorld(node->LocalRect().Centre()));
}

bool DuctController::IsNearerThanTheOther(Vec2 point) const
{
    // At equal distance both ends say yes; the one that updates first then sets curDrag, which
    // turns the other away.
    return !other || Distance(point, ScreenCentre()) <= Distance(point, other->ScreenCentre());
}

void DuctController::OnUpdate()
{
    if (page->willWin || IsGameLevelPaused())
        return;
    // Stands ahead of the touch handling, so full length is noticed even after the finger has left
    // the screen.
    if (Component->MaxHeight == Component->CurHeight && !willWin) {
        willWin = true;
        page->CheckWin();
    }
    const std::vector<Touch>& touches = Input::Touches();
    if (touches.empty() || willWin || page->willWin)
        return;
    const Touch& touch = touches.front();
    // A release always lets go of the end that was held, wherever the finger has gone.
    const bool lettingGo = touch.phase == TouchPhase::Ended && IsDrag;
    if (!lettingGo && Distance(touch.position, centerPoint) >= reach)
        return;
    if (!page->curDrag.empty() && page->curDrag != node->name)
        return;
    switch (touch.phase) {
    case TouchPhase::Began:
        if (!IsNearerThanTheOther(touch.position))
            return;
        page->isUp = false;
        IsDrag = true;
        page->curDrag = node->name;
        lastAnchorPos = touch.position;
        break;
    case TouchPhase::Moved: {
        if (!IsDrag)
            return;
        // Positive when the end is pulled outwards. For the lower end, a finger going from y 400
        // to 380 gives 20, and the straw grows by 21; going back by 5 shortens it by 4.
        const float delta = IsUpDuct ? touch.position.y - lastAnchorPos.y : lastAnchorPos.y - touch.position.y;
        lastAnchorPos = touch.position;
        Component->SetDuctHeight(delta + stepExtra + Component->CurHeight);
        break;
    }
    case TouchPhase::Ended:
        // Once the held end has cleared curDrag, the other can get this far with the same release;
        // isUp makes it do nothing.
        if (!page->isUp) {
            IsDrag = false;
            page->isUp = true;
            page->curDrag.clear();
        }
        break;
    case TouchPhase::Still:
        break;
    }
}

} // namespace game

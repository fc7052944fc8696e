/*
 * Fills the page with copies of one bean and lets a finger push a hand up and down through them
 * until its trigger meets the lower boundary. The drag handlers keep allowDrag, which decides both
 * whether the hand moves and whether its knocks make a sound. The hand's controller adds the
 * trigger's component, and that component calls Win on the page.
 */
#include "levels/physics/soybean/SoybeanPage.h"

#include "engine/core/Random.h"
#include "engine/ui/Picking.h"
#include "toolkit/drag/Reach.h"

namespace game {
namespace {

constexpr int beanCount = 80;
/// The beans keep this far from the sides of the page, and from its top.
constexpr float sideMargin = 250;
constexpr float topMargin = 300;
constexpr int rattleVariants = 5;

} // namespace

REGISTER_COMPONENT(UISoybeanPage);
REGISTER_COMPONENT(Hand_SoybeanController);
// The flag itself is not read; its initializer is there to register the nested class.
[[maybe_unused]] static const bool isTriggerMonoRegistered =
    RegisterComponent("Hand_SoybeanTriggerMono", &MakeComponent<Hand_SoybeanController::TriggerMono>);

void UISoybeanPage::OnCreate()
{
    parent = node->Find("parent");
    child = parent->Children().front();
    self_rect = node;
    hand = node->Find("hand");
}

void UISoybeanPage::OnStart()
{
    Start(Scatter());
}

Routine UISoybeanPage::Scatter()
{
    const Vec2 size = self_rect->Size();
    // One copy is made per frame, so the bowl fills over 80 frames.
    for (int made = 0; made < beanCount; ++made) {
        const Ref<Node> bean = child->Copy(parent);
        co_await NextFrame();
        if (!bean)
            continue;
        // Measured from the middle: on a page 1440 wide, x runs from 250 - 720 = -470 to 470.
        bean->SetAnchoredPosition({Random::Float(sideMargin - size.x / 2, size.x / 2 - sideMargin),
                                   Random::Float(-size.y / 2, size.y / 2 - topMargin)});
    }
}

void UISoybeanPage::OnBeginDrag(const PointerEvent& event)
{
    if (IsGameLevelPaused())
        return;
    lastPos = event.position;
    allowDrag = false;
    // One match anywhere in the list is enough, so a bean listed before the hand does not block
    // the grip.
    for (const Ref<Graphic>& graphic : GraphicsAt(event.position))
        allowDrag |= graphic->node->name == "hand";
}

void UISoybeanPage::OnDrag(const PointerEvent& event)
{
    if (IsWin || IsGameLevelPaused())
        return;
    const float dy = event.position.y - lastPos.y;
    lastPos = event.position;
    if (!allowDrag)
        return;
    // Up and down by the finger's pixels; kept where a finger can still take it.
    const Vec2 wanted = hand->AnchoredPosition() + Vec2(0, dy);
    hand->SetAnchoredPosition(Reach::Nearest(hand, wanted, Space::Anchored));
}

void UISoybeanPage::OnEndDrag(const PointerEvent& event)
{
    if (IsGameLevelPaused())
        return;
    allowDrag = false;
    lastPos = event.position;
}

void Hand_SoybeanController::OnCreate()
{
    page = node->GetAbove<UISoybeanPage>();
    node->Find("Trigger")->Add<TriggerMono>();
}

void Hand_SoybeanController::OnCollisionBegin(const Contact2D&)
{
    // Without the allowDrag test, beans falling onto an untouched hand would rattle too.
    if (page && page->allowDrag)
        Audio().CheckEff("huangdoupengzhuang" + std::to_string(Random::Int(1, rattleVariants + 1)));
}

void Hand_SoybeanController::TriggerMono::OnTriggerBegin(const Contact2D& contact)
{
    if (contact.node->name != "downBoundary")
        return;
    Audio().PlayEFF("shuang");
    if (const Ref<UISoybeanPage> page = node->GetAbove<UISoybeanPage>())
        page->Win();
}

} // namespace game

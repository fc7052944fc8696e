/*
 * Trades pots between holders by drag and drop, and wins once the pot in each holder bears that
 * holder's name. A drag takes a pot off its shadow, and the drop looks under the pointer for
 * another pot. If there is one, the two exchange parents and slide into place, and the end of that
 * slide calls Check; otherwise the pot slides home. isDragging and isAnimEnd decide which drag
 * events count.
 */
#include "levels/placing/pigment/UIPigmentPage.h"

#include "engine/ui/Image.h"
#include "engine/ui/Picking.h"

namespace game {
namespace {

constexpr int heldOrder = 170;
constexpr int restingOrder = 160;
constexpr float settleSeconds = 0.1f;
constexpr float tradeSeconds = 0.2f;
constexpr float homeSeconds = 0.3f;
constexpr std::string_view potTag = "pigment";

} // namespace

REGISTER_COMPONENT(UIPigmentPage);
REGISTER_COMPONENT(PigmentController);

void UIPigmentPage::OnStart()
{
    parentNode = node->Find("parent");
}

void UIPigmentPage::Check()
{
    for (const Ref<Node>& holder : parentNode->Children()) {
        const Ref<Node> shadow = holder->Find("shadow");
        // The empty test comes first, so Child(0) is asked only of a shadow that holds something;
        // a holder without a pot keeps the level open.
        if (shadow->ChildCount() == 0 || shadow->Child(0)->name != holder->name)
            return;
    }
    Win();
}

void PigmentController::Describe(Fields& fields)
{
    DragComponent::Describe(fields);
    fields("pigmentLocalPos", pigmentLocalPos);
    fields("page", page);
}

void PigmentController::OnCreate()
{
    if (!page)
        page = node->GetAbove<UIPigmentPage>();
    uidepth = UIDepth::Of(node);
    target = node;
}

void PigmentController::SetOrder(int order)
{
    uidepth->SetOrder(uidepth->layer, order);
}

void PigmentController::ShowShadow(bool shown)
{
    // The parent is whichever shadow the pot stands in now, so a call before SetParent and one
    // after it reach different pictures.
    node->Parent()->Get<Image>()->SetEnabled(shown);
}

void PigmentController::OnPointerDown(const PointerEvent&)
{
    Vibrate(15, 0, 0.8f, 0.8f);
}

void PigmentController::OnPointerUp(const PointerEvent&)
{
    Vibrate(15, 0, 0.8f, 0.4f);
}

void PigmentController::OnBeginDrag(const PointerEvent& event)
{
    if (page->IsWin || !isAnimEnd || IsGameLevelPaused())
        return;
    isDragging = true;
    ShowShadow(false);
    SetOrder(heldOrder);
    DragComponent::OnBeginDrag(event);
}

void PigmentController::OnDrag(const PointerEvent& event)
{
    if (!isDragging || page->IsWin || !isAnimEnd)
        return;
    DragComponent::OnDrag(event);
}

void PigmentController::OnEndDrag(const PointerEvent& event)
{
    DragComponent::OnEndDrag(event);
    if (!isDragging || page->IsWin || !isAnimEnd || IsGameLevelPaused())
        return;
    isDragging = false;
    Ref<Node> other;
    // The held pot can lie under the pointer too, so it is passed over.
    for (const Ref<Graphic>& hit : GraphicsAt(event.position))
        if (hit->node->tag == potTag && hit->node != node) {
            other = hit->node;
            break;
        }
    node->KillTweens();
    node->ScaleTo(1, settleSeconds);
    if (!other) {
        isAnimEnd = false;
        node->MoveTo(pigmentLocalPos, homeSeconds, Space::Local).OnComplete(this, [this] {
            isAnimEnd = true;
            ShowShadow(true);
            SetOrder(restingOrder);
        });
        return;
    }
    Vibrate(15, 0, 0.5f, 0.5f);
    Audio().PlayEFF("guajianyidong");
    other->Get<Image>()->catchesPointer = false;
    // Read before SetParent, after which node->Parent() is already the other pot's shadow.
    const Ref<Node> ownShadow = node->Parent();
    node->SetParent(other->Parent());
    other->SetParent(ownShadow);
    node->MoveTo(pigmentLocalPos, settleSeconds, Space::Local);
    // Check waits for the longer slide, 0.2 s against 0.1 s, so the displaced pot has arrived
    // before the win is judged.
    other->MoveTo(pigmentLocalPos, tradeSeconds, Space::Local).OnComplete(this, [this, other] {
        other->Get<Image>()->catchesPointer = true;
        other->Parent()->Get<Image>()->SetEnabled(true);
        // The pot may be in the hand again already; then its shadow waits for it.
        if (!isDragging) {
            ShowShadow(true);
            SetOrder(restingOrder);
        }
        page->Check();
    });
}

} // namespace game

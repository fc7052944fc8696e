/*
 * Moves ice cream bars between slots, each bar either free under the finger or limited to the
 * vertical line of one slot. While a bar is free, CheckRange looks for a slot mouth near it, hands
 * the bar that slot's limits and, when it is close enough, switches it to limited; pulling it up
 * to maxY sets it free again. Slot names carry the holder after an underscore, and both the search
 * and the win check read them. The page's currentIce allows one held bar at a time.
 */
#include "levels/placing/insert_ice_cream/InsertIceCreamPage.h"

#include "engine/core/Log.h"
#include "toolkit/drag/Reach.h"

namespace game {
namespace {

/// The bar's middle stands this far above the bottom of a slot, less half its height, at the slot's mouth.
constexpr float mouthHeight = 325;
// Both windows are measured from the mouth to either side: inside the wide one a bar takes the
// slot as its target, inside the narrow one it also enters.
constexpr Vec2 wideWindow{120, 100};
constexpr Vec2 narrowWindow{60, 10};
constexpr float dropSeconds = 0.3f;
constexpr int pulledOrder = 50;

bool IsFree(const Ref<Node>& slot)
{
    return slot->name.find('_') == std::string::npos;
}

} // namespace

REGISTER_COMPONENT(InsertIceCreamPage);
REGISTER_COMPONENT(InsertIceCreamController);

void InsertIceCreamPage::OnCreate()
{
    for (const Ref<Node>& child : node->Children())
        if (child->name.find("Slot") != std::string::npos)
            slots.push_back(child);
}

void InsertIceCreamPage::CheckRange(InsertIceCreamController& bar)
{
    const Vec2 at = bar.node->AnchoredPosition();
    const float half = bar.node->Size().y / 2;
    for (const Ref<Node>& slot : slots) {
        // A slot held by another bar is skipped, but the bar's own slot stays open to it.
        if (!IsFree(slot) && !slot->name.ends_with("_" + bar.node->name))
            continue;
        const Vec2 place = slot->AnchoredPosition();
        // A slot 200 high at y 0 and a bar 300 high give -100 + 325 + 150 = 375; the bar then
        // moves between 385 at the top and 100 at rest.
        const float mouth = place.y - slot->Size().y / 2 + mouthHeight + half;
        const Vec2 off = glm::abs(at - Vec2(place.x, mouth));
        if (off.x < wideWindow.x && off.y < wideWindow.y)
            bar.SetLimit(place.x, mouth + 10, place.y + slot->Size().y / 2, slot);
        // The narrow window lies within the wide one, so the limits switched on here are the ones
        // just set for this slot. Its height of 10 matches the 10 added to maxY, so a bar that
        // enters is still below the point where it would leave.
        if (off.x < narrowWindow.x && off.y < narrowWindow.y) {
            Log("位置刚好");
            bar.EnabledLimit(UIDepth::Of(slot)->order + 1);
            return;
        }
    }
}

void InsertIceCreamPage::CheckWin()
{
    bool isAllRight = true;
    for (const Ref<Node>& child : node->Children())
        if (const Ref<InsertIceCreamController> bar = child->Get<InsertIceCreamController>()) {
            // Every bar is looked at, even after a wrong one, so that each isOk is up to date.
            bar->isOk = bar->IsRight();
            isAllRight = isAllRight && bar->isOk;
        }
    if (isAllRight && !IsWin)
        Win();
}

bool InsertIceCreamController::IsRight() const
{
    // Its slot is named after the flavour that belongs there, and then after the bar that holds it.
    return currentSlot && currentSlot->name.ends_with("_" + node->name) && currentSlot->name.starts_with(node->name);
}

void InsertIceCreamController::OnStart()
{
    page = node->GetAbove<InsertIceCreamPage>();
    uIDepth = UIDepth::Of(node);
    // Every bar starts all the way down in the slot that catches it.
    page->CheckRange(*this);
    node->SetAnchoredPosition({fixedX, minY});
}

void InsertIceCreamController::SetLimit(float newFixedX, float newMaxY, float newMinY, Ref<Node> slot)
{
    // The old slot has to be released before currentSlot changes, or it would keep this bar's name
    // and stay taken. When the slot is the same, its name is stripped and put back.
    Free();
    currentSlot = slot;
    Claim();
    fixedX = newFixedX;
    maxY = newMaxY;
    minY = newMinY;
}

void InsertIceCreamController::EnabledLimit(int order)
{
    uIDepth->SetOrder(SortingLayer::GameUI, order);
    isLimit = true;
}

void InsertIceCreamController::Claim()
{
    if (currentSlot && IsFree(currentSlot))
        currentSlot->name += "_" + node->name;
}

void InsertIceCreamController::Free()
{
    if (currentSlot && !IsFree(currentSlot))
        currentSlot->name = currentSlot->name.substr(0, currentSlot->name.find('_'));
}

void InsertIceCreamController::OnPointerDown(const PointerEvent& event)
{
    // While one bar is held, presses on the others are ignored, so no other bar can claim the slot
    // that the held one has just left.
    if (page->currentIce || page->IsWin || IsGameLevelPaused())
        return;
    page->currentIce = this;
    node->KillTweens();
    posDelta = Vec2(node->Position()) - event.WorldPosition();
    Vibrate(15, 0, 0.8f, 0.8f);
}

void InsertIceCreamController::OnBeginDrag(const PointerEvent&)
{
    Audio().StopEFF("choutihua");
    Audio().PlayEFF("choutilachu");
}

void InsertIceCreamController::OnDrag(const PointerEvent& event)
{
    if (page->currentIce != this || page->IsWin || IsGameLevelPaused())
        return;
    node->SetPosition(event.WorldPosition() + posDelta);
    Vec2 at = node->AnchoredPosition();
    if (isLimit) {
        // Inside a slot the finger's sideways movement is ignored and only the height follows it.
        at = {fixedX, std::clamp(at.y, minY, maxY)};
        if (at.y >= maxY) {
            // Out over the mouth: the slot is free again.
            isLimit = false;
            uIDepth->SetOrder(SortingLayer::GameUI, pulledOrder);
            // Only the name is given up; currentSlot and the limits stay, so a release away from
            // any slot still has somewhere to return to.
            Free();
            Audio().StopEFF("choutilachu");
        }
        if (at.y <= minY && !playOneceSFX01) {
            playOneceSFX01 = true;
            Audio().StopEFF("choutilachu");
            Audio().PlayEFF("choutida");
        }
        // The sound of reaching the bottom is armed again only 10 above it, so small movements at
        // the bottom do not repeat it.
        if (at.y >= minY + 10)
            playOneceSFX01 = false;
        node->SetAnchoredPosition(at);
    } else {
        node->SetAnchoredPosition(Reach::Nearest(node, at, Space::Anchored));
        page->CheckRange(*this);
    }
}

void InsertIceCreamController::OnPointerUp(const PointerEvent&)
{
    if (page->currentIce != this || page->IsWin)
        return;
    page->currentIce = nullptr;
    Audio().StopEFF("choutilachu");
    if (isLimit) {
        Audio().PlayEFF("choutihua");
        node->MoveTo(Vec2(fixedX, minY), dropSeconds, Space::Anchored).OnComplete(this, [this] {
            Vibrate(15, 0, 0.8f, 0.7f);
            Land();
        });
    } else if (currentSlot) {
        // Back over the mouth of the slot that caught it last, and down.
        node->MoveTo(Vec2(fixedX, maxY), dropSeconds, Space::Anchored).OnComplete(this, [this] {
            // Limited only once it is over the mouth; until then a new press would still carry it
            // freely.
            isLimit = true;
            Audio().PlayEFF("choutihua");
            uIDepth->SetOrder(SortingLayer::GameUI, UIDepth::Of(currentSlot)->order);
            SlideDown();
        });
    }
    // It holds its slot from the release on, and is judged with the others by the slots they hold.
    Claim();
    page->CheckWin();
}

void InsertIceCreamController::SlideDown()
{
    node->MoveTo(Vec2(fixedX, minY), dropSeconds, Space::Anchored).OnComplete(this, [this] {
        Land();
        Vibrate(15, 0, 0.8f, 0.7f);
    });
}

void InsertIceCreamController::Land()
{
    Audio().StopEFF("choutihua");
    Audio().PlayEFF("choutida");
    // Marks the bottom as already heard, so pressing down on a resting bar stays silent.
    playOneceSFX01 = true;
}

} // namespace game

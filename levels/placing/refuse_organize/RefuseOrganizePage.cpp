/*
 * Sorts rubbish into three bins by the start of each item's name, and wins when no item is left.
 * The page's currentObj lets one item be held at a time: a press claims it, drags are heeded for
 * that item alone, and the release clears it and asks the page whether a bin catches the item. A
 * matching item jumps in and is destroyed, after which the page looks for others; a wrong one hops
 * back out and can be tried again.
 */
#include "levels/placing/refuse_organize/RefuseOrganizePage.h"

#include "engine/core/Random.h"
#include "toolkit/drag/Reach.h"

namespace game {
namespace {

/// The bins catch what is let go this far above their tops.
constexpr float catchAbove = 306;
// Held items lie over resting ones, and those over items dropping into a bin.
constexpr int heldOrder = 100;
constexpr int restingOrder = 11;
constexpr int inBinOrder = 5;
constexpr float orderDelay = 0.15f;
constexpr int mostTilt = 15;
constexpr Vec2 liftedItem{0, 40};
constexpr Vec2 restingShadow{-5, -8};

} // namespace

REGISTER_COMPONENT(RefuseOrganizePage);
REGISTER_COMPONENT(RefuseOrganizeController);

void RefuseOrganizePage::OnCreate()
{
    for (const char* name : {"BlueGarbageBin", "GreenGarbageBin", "BrownGarbageBin"})
        garbageBins.push_back(node->Find(name));
}

bool RefuseOrganizePage::CheckInArea(Ref<Node> rt)
{
    const Vec2 at = rt->AnchoredPosition();
    const auto bin = std::ranges::find_if(garbageBins, [&](const Ref<Node>& bin) {
        const Vec2 middle = bin->AnchoredPosition(), half = bin->Size() / 2.f;
        // The catching zone reaches further up than the bin. For a middle at y 0 and a half height
        // of 100 it runs from -100 to 406, edges excluded.
        return middle.x - half.x < at.x && at.x < middle.x + half.x && middle.y - half.y < at.y &&
               at.y < middle.y + half.y + catchAbove;
    });
    if (bin == garbageBins.end())
        return false;

    rt->KillTweens();
    const Ref<UIDepth> depth = UIDepth::Of(rt);
    // The item keeps its resting order for the first 0.15 seconds of the jump.
    Tween::Timer(rt, orderDelay).OnComplete(rt, [depth] { depth->SetOrder(SortingLayer::GameUI, inBinOrder); });
    const Tween jumpIn = rt->JumpTo((*bin)->AnchoredPosition(), 350, 1, 0.5f, Space::Anchored);
    // Four letters are enough to tell the bins apart: "Blue", "Gree" and "Brow".
    if ((*bin)->name.starts_with(rt->name.substr(0, 4))) {
        Audio().PlayEFF("renglaji");
        jumpIn.OnComplete(this, [this, rt] {
            // Destroyed before the check, which would otherwise still find this item among the
            // children.
            rt->DestroyNow();
            CheckWin();
        });
    } else {
        jumpIn.OnComplete(rt, [rt, depth] {
            Audio().PlayEFF("so");
            const Vec2 landing(Random::Int(-400, 400), Random::Int(0, -700));
            rt->JumpTo(landing, 700, 1, 0.8f, Space::Anchored);
            Tween::Timer(rt, orderDelay).OnComplete(rt, [depth] {
                depth->SetOrder(SortingLayer::GameUI, restingOrder);
            });
        });
    }
    // True for a wrong bin as well: the item was caught, and the jump brings its own sound.
    return true;
}

void RefuseOrganizePage::CheckWin()
{
    for (const Ref<Node>& child : node->Children())
        if (child->Get<RefuseOrganizeController>())
            return;
    Win();
}

void RefuseOrganizeController::OnCreate()
{
    page = node->GetAbove<RefuseOrganizePage>();
    itemRt = node->Find("Item");
    shadowRt = node->Find("Shadow");
    shadowImg = shadowRt->Get<Drawable>();
    uIDepth = UIDepth::Of(node);
    shadowPos = shadowRt->AnchoredPosition();
}

void RefuseOrganizeController::OnStart()
{
    // One angle for both, so that the shadow matches the item's outline.
    const float angle = static_cast<float>(Random::Int(-mostTilt, mostTilt));
    shadowRt->SetAngle(angle);
    itemRt->SetAngle(angle);
}

void RefuseOrganizeController::OnPointerDown(const PointerEvent& event)
{
    if (page->currentObj || IsGameLevelPaused())
        return;
    page->currentObj = node;
    uIDepth->SetOrder(SortingLayer::GameUI, heldOrder);
    StopTweens();
    node->ScaleTo(1.1f, 0.1f);
    itemRt->RotateTo(0, 0.1f);
    shadowRt->RotateTo(0, 0.1f);
    itemRt->MoveTo(liftedItem, 0.1f, Space::Anchored);
    // Pushes the shadow out to a length of 20 in the direction it was laid out with; an offset of
    // (-5, -8) would become about (-10.6, -17).
    shadowRt->MoveTo(Normalized(shadowPos) * 20.f, 0.1f, Space::Anchored);
    shadowImg->FadeTo(0.5f, 0.1f);
    posDelta = Vec2(node->Position()) - event.WorldPosition();
    Vibrate(15, 0, 0.8f, 0.8f);
    PlaySound();
}

void RefuseOrganizeController::OnDrag(const PointerEvent& event)
{
    if (page->currentObj != node || IsGameLevelPaused())
        return;
    node->SetPosition(Vec3(event.WorldPosition() + posDelta, 0));
    Reach::Keep(node);
}

void RefuseOrganizeController::OnPointerUp(const PointerEvent&)
{
    // Pause is not tested, since a claim left standing would block every later press.
    if (page->currentObj != node)
        return;
    page->currentObj = nullptr;
    uIDepth->SetOrder(SortingLayer::GameUI, restingOrder);
    // Has to come before CheckInArea, whose jump it would otherwise stop. The scaling back comes
    // after, because CheckInArea kills the node's tweens too.
    StopTweens();
    if (!page->CheckInArea(node))
        PlaySound();
    node->ScaleTo(1, 0.2f);
    const float angle = static_cast<float>(Random::Int(-mostTilt, mostTilt));
    itemRt->RotateTo(angle, 0.1f);
    shadowRt->RotateTo(angle, 0.1f);
    itemRt->MoveTo(Vec2(0, 0), 0.2f, Space::Anchored);
    shadowRt->MoveTo(restingShadow, 0.2f, Space::Anchored);
    shadowImg->FadeTo(1, 0.2f);
    Vibrate(15, 0, 0.8f, 0.4f);
}

void RefuseOrganizeController::StopTweens()
{
    // The effects run on four separate targets, so each has to be stopped for itself.
    node->KillTweens();
    itemRt->KillTweens();
    shadowRt->KillTweens();
    shadowImg->KillTweens();
}

void RefuseOrganizeController::PlaySound()
{
    // Heard on picking up and on a drop outside the bins; a name with none of these beginnings
    // stays silent.
    const std::string& name = node->name;
    if (name.starts_with("Blue"))
        Audio().PlayEFF("suliaokala");
    else if (name.starts_with("Green"))
        Audio().PlayEFF("fanqie");
    else if (name.starts_with("Brown"))
        Audio().PlayRandomEFF({"jinshubeizi", "zhibeikala"});
}

} // namespace game

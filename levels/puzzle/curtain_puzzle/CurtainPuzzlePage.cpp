/*
 * Blinds are dragged up to uncover items, which are then carried to outlines of the same name.
 * Each frame a blind switches on the colliders of the sibling items its lower edge has cleared. An
 * item's first grab also needs targetRt to stand above targetPosY. A held item is weightless and
 * passes through things; once let go it falls, and contact with its outline while it is not held
 * places it and triggers the win check.
 */
#include "levels/puzzle/curtain_puzzle/CurtainPuzzlePage.h"

#include <cmath>
#include <map>

#include "engine/core/Random.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/ui/Image.h"
#include "toolkit/drag/Reach.h"

namespace game {
namespace {

/// A blind moves between these heights, and rolls up for good when let go above the threshold.
constexpr float lowest = -30;
constexpr float highest = 570;
constexpr float rollThreshold = 200;
constexpr float rollSeconds = 0.3f;
/// It clatters every time it has moved this far.
constexpr float clatterStep = 10;
/// How far the lower edge may hang over a thing before that thing is switched off.
constexpr float edgeOverlap = 70;

/// An item counts as on its outline closer than this, in world units.
constexpr float snapDistance = 0.5f;
constexpr float fallGravity = 8;
constexpr int placedOrder = 5;

} // namespace

REGISTER_COMPONENT(CurtainPuzzlePage);
REGISTER_COMPONENT(CurtainPuzzleCurtainController);
REGISTER_COMPONENT(CurtainPuzzleItemController);

void CurtainPuzzlePage::CheckWin()
{
    for (const auto& item : node->GetInChildren<CurtainPuzzleItemController>())
        if (!item->isOk)
            return;
    Win();
}

void CurtainPuzzleCurtainController::OnCreate()
{
    page = node->GetAbove<CurtainPuzzlePage>();
    img = node->Get<Image>();
    rt = node;
    // Gathered once, by name, so an item must be a sibling of the blind from the start to be
    // switched by it.
    for (const auto& sibling : node->Parent()->Children())
        if (sibling->name.find("Item") != std::string::npos)
            triggers.push_back(sibling);
    startPos = rt->AnchoredPosition();
}

void CurtainPuzzleCurtainController::OnPointerDown(const PointerEvent& event)
{
    if (page->IsWin || IsGameLevelPaused() || isOk)
        return;
    posDelta = Vec2(rt->Position()) - event.WorldPosition();
}

void CurtainPuzzleCurtainController::OnDrag(const PointerEvent& event)
{
    if (page->IsWin || IsGameLevelPaused() || isOk)
        return;
    rt->SetPosition(event.WorldPosition() + posDelta);
    // The pointer works in world space and the limits in anchored space, so the blind is moved
    // first, then read back, clamped and put back on its centre line.
    const float height = std::clamp(rt->AnchoredPosition().y, lowest, highest);
    rt->SetAnchoredPosition({0, height});
    SetRatio(height);
}

void CurtainPuzzleCurtainController::OnPointerUp(const PointerEvent&)
{
    // A blind let go at or below the threshold stays where it is and can be dragged again.
    if (page->IsWin || isOk || rt->AnchoredPosition().y <= rollThreshold)
        return;
    isOk = true;
    img->catchesPointer = false;
    rt->MoveTo(Vec2(0, highest), rollSeconds, Space::Anchored);
    // SetRatio runs only during a drag, so the fill needs its own tween to keep pace with the
    // roll.
    img->FillTo(0, rollSeconds);
}

void CurtainPuzzleCurtainController::SetRatio(float currentY)
{
    // Full at -30, half at 270 and empty at 570.
    img->fillAmount = 1 - std::clamp((currentY - lowest) / (highest - lowest), 0.f, 1.f);
}

void CurtainPuzzleCurtainController::OnUpdate()
{
    // startPos is where the blind last clattered. Checking per frame and not per drag makes the
    // final roll clatter too.
    if (Distance(rt->AnchoredPosition(), startPos) > clatterStep) {
        startPos = rt->AnchoredPosition();
        Audio().PlayEFF("baiyechuang" + std::to_string(Random::Int(1, 4)), 1, 0.6f);
        Vibrate(10, 0, 0.5f, 0.5f);
    }
    const float lowerEdge = rt->AnchoredPosition().y - rt->Size().y / 2;
    for (const auto& thing : triggers)
        if (const Ref<Collider2D> box = thing->Get<Collider2D>())
            box->SetEnabled(lowerEdge + edgeOverlap > thing->AnchoredPosition().y + thing->Size().y / 2);
}

void CurtainPuzzleItemController::Describe(Fields& fields)
{
    fields("targetRt", targetRt);
    fields("targetPosY", targetPosY);
}

void CurtainPuzzleItemController::OnCreate()
{
    page = node->GetAbove<CurtainPuzzlePage>();
    rt = node;
    rb = node->Get<Body2D>();
    coll = node->Get<Collider2D>();
    uIDepth = UIDepth::Of(node);
    downBoundary = page->node->Find("Boundary/Down");
}

void CurtainPuzzleItemController::OnPointerDown(const PointerEvent& event)
{
    if (page->IsWin || IsGameLevelPaused())
        return;
    PlaySFX();
    isDown = true;
    // Lifting a placed item takes it off its outline again, so it has to be placed anew.
    isOk = false;
    // The height test guards only the first grab; once out, an item can be picked up whatever
    // targetRt does.
    if (!isOut) {
        if (targetRt->AnchoredPosition().y <= targetPosY)
            return;
        isOut = true;
    }
    uIDepth->SetOrder(SortingLayer::GameUI, page->sortNum++);
    posDelta = Vec2(rt->Position()) - event.WorldPosition();
    coll->isTrigger = true;
    rb->gravityScale = 0;
    rb->velocity = {};
    rb->angularVelocity = 0;
    // Drops whole turns, so that an item that has tumbled to 765 degrees turns back from 45 and
    // does not spin through the rest.
    rb->SetRotation(std::fmod(rb->Rotation(), 360.f));
    rb->KillTweens();
    rb->RotateTo(0, 0.1f).OnComplete(this, [this] {
        rb->SetRotation(0);
        rb->FreezeAll();
    });
    Vibrate(15, 0, 0.8f, 0.8f);
}

void CurtainPuzzleItemController::OnDrag(const PointerEvent& event)
{
    if (page->IsWin || IsGameLevelPaused() || !isOut || !isDown)
        return;
    rt->SetPosition(event.WorldPosition() + posDelta);
    // The lowest centre that keeps the item above the boundary: with the boundary at -900 and 100
    // high, an item 200 high stops at -900 + 50 + 100 = -750.
    const float floor = downBoundary->AnchoredPosition().y + downBoundary->Size().y / 2 + rt->Size().y / 2;
    const Vec2 position = rt->AnchoredPosition();
    rt->SetAnchoredPosition(Reach::Nearest(rt, {position.x, std::max(position.y, floor)}, Space::Anchored));
}

void CurtainPuzzleItemController::OnPointerUp(const PointerEvent&)
{
    if (page->IsWin || !isOut || !isDown)
        return;
    PlaySFX();
    Vibrate(15, 0, 0.8f, 0.2f);
    isDown = false;
    // An item let go within 0.1 seconds is still being straightened, and the end of that turn
    // would freeze it in mid-air after Unfreeze.
    rb->KillTweens();
    rb->gravityScale = fallGravity;
    coll->isTrigger = false;
    rb->Unfreeze();
}

void CurtainPuzzleItemController::OnTriggerStay(const Contact2D& other)
{
    // Carrying an item across its outline does not place it; it must have been let go.
    if (isDown || other.node->name != node->name)
        return;
    if (Distance(Vec2(other.node->Position()), Vec2(rt->Position())) < snapDistance) {
        // The contact keeps reporting while the item rests there, so the snap and the win check
        // run once per placement.
        if (isOk)
            return;
        uIDepth->SetOrder(SortingLayer::GameUI, placedOrder);
        isOk = true;
        Vibrate(15, 0, 1, 1);
        rb->MoveTo(other.node->Position(), 0.1f);
        page->CheckWin();
    } else {
        isOk = false;
    }
}

void CurtainPuzzleItemController::OnTriggerEnd(const Contact2D& other)
{
    if (other.node->name == node->name)
        isOk = false;
}

void CurtainPuzzleItemController::PlaySFX()
{
    static const std::map<std::string_view, std::string_view> clips{
        {"Item01", "qiaoguanzidongdong"}, {"Item02", "qiaoguanzidongdong"}, {"Item03", "suliaokala"},
        {"Item04", "zhibeikala"},         {"Item05", "qiaoguanzidongdong"}, {"Item06", "maojiao"},
        {"Item07", "suliaokala"},         {"Item08", "qiaoguanzidongdong"}, {"Item09", "huapingda"},
        {"Item10", "suliaokala"},
    };
    // An item whose name is not in the table stays silent.
    if (const auto found = clips.find(node->name); found != clips.end())
        Audio().PlayEFF(found->second);
}

} // namespace game

/*
 * Lets loose fries be dragged into a carton and arranged there in a row. A loose fry is a physics
 * body that drops when let go; lifted high enough it goes in for good, loses its body and joins
 * the page's list. Each completed drop lays the row out again and then checks its order, so the
 * win comes on a release and not in the middle of a drag.
 */
#include "levels/placing/french_fries/FrenchFriesPage.h"

#include <fmt/format.h>

#include "engine/core/Random.h"
#include "engine/physics2d/Collider2D.h"
#include "toolkit/drag/Reach.h"

namespace game {
namespace {

constexpr int fryCount = 9;
/// A fry in the carton stands this high above its floor, and keeps this far from its sides.
constexpr float standHeight = 200;
constexpr float sideMargin = 25;
/// A loose fry goes in once its foot is carried above this depth below the carton's top.
constexpr float entryDepth = 300;
constexpr float floorMargin = 250;
constexpr int heldOrder = 20;
constexpr int restingOrder = 10;
constexpr float dropGravity = 5;
constexpr int mostTilt = 10;

} // namespace

REGISTER_COMPONENT(FrenchFriesPage);
REGISTER_COMPONENT(FrenchFiresController);

void FrenchFriesPage::OnCreate()
{
    frontRt = node->Find("Front");
    downLimit = node->Find("Boundary/Down")->AnchoredPosition().y + floorMargin;
    pieces.byChangedRank = false;
}

void FrenchFriesPage::AddToList(const Ref<FrenchFiresController>& fry)
{
    // A fry may stand in the row only once: a duplicate would widen the row and upset the count in
    // CheckWin.
    if (std::ranges::find(pieces.items, fry) == pieces.items.end())
        pieces.items.push_back(fry);
}

void FrenchFriesPage::Sorting()
{
    // The row is centred; a held fry keeps its place in it but does not slide.
    float left = 0;
    // Starts the row at minus half its total width. Widths 40, 60 and 50 give -75, and so centres
    // at -55, -5 and 50.
    for (const Ref<FrenchFiresController>& fry : pieces.items)
        left -= fry->node->Size().x / 2;
    // Measured from the carton's middle: in a carton 800 high the floor lies at 200 - 400 = -200,
    // and a fry 600 high is centred at 100.
    const float floorY = standHeight - frontRt->Size().y / 2;
    pieces.Resort([](const FrenchFiresController& fry) { return fry.isDown; },
                  [&](int index, FrenchFiresController& fry) {
                      float x = left;
                      for (int i = 0; i < index; ++i)
                          x += pieces.items[i]->node->Size().x;
                      const Vec2 size = fry.node->Size();
                      return Vec2(x + size.x / 2, floorY + size.y / 2);
                  });
    CheckWin();
}

void FrenchFriesPage::CheckWin()
{
    if (pieces.items.size() != fryCount)
        return;
    // Each place takes its own fry or the mirrored one: place 1 takes Piece01 or Piece09, place 5
    // only Piece05. Places are tested separately, so swapping just the two outer fries of a
    // finished row still wins.
    for (int place = 1; place <= fryCount; ++place) {
        const std::string& name = pieces.items[place - 1]->node->name;
        if (name != fmt::format("Piece0{}", place) && name != fmt::format("Piece0{}", fryCount + 1 - place))
            return;
    }
    Win();
}

void FrenchFiresController::OnCreate()
{
    RowItem::OnCreate();
    page = node->GetAbove<FrenchFriesPage>();
    rb = node->Get<Body2D>();
    shiftBuzz.reset();
}

void FrenchFiresController::OnSlid()
{
    // Sounds once for each time playSFX is set, which happens on a press inside the carton and on
    // going in.
    if (!playSFX)
        return;
    Audio().CheckEff("tuodongdong");
    playSFX = false;
}

void FrenchFiresController::OnPointerDown(const PointerEvent& event)
{
    if (page->IsWin || IsGameLevelPaused())
        return;
    node->KillTweens();
    // A fry in the carton has no body any more, so rb may be used only in the other branch.
    if (isIn) {
        uIDepth->SetOrder(SortingLayer::GameUI, heldOrder);
        playSFX = true;
    } else {
        rb->KillTweens();
        rb->gravityScale = 0;
        rb->Halt();
        rb->SetRotation(0);
        // The drag sets the node's position itself, so physics must not move the held fry as well.
        rb->FreezeAll();
    }
    Grab(event, uIDepth->order, "hualagua");
    isDown = true;
}

void FrenchFiresController::OnDrag(const PointerEvent& event)
{
    if (page->IsWin || IsGameLevelPaused() || !Follow(event))
        return;
    const Vec2 front = page->frontRt->Size();
    const Vec2 size = node->Size();
    const Vec2 at = node->AnchoredPosition();
    if (isIn) {
        // The carton is taken as centred on the page.
        const float x = std::clamp(at.x, size.x / 2 - front.x / 2 + sideMargin, front.x / 2 - size.x / 2 - sideMargin);
        // Keeps the foot between the floor and the carton's top, so a fry that is in cannot be
        // pulled out. With a carton 800 high and a fry 600 high, y runs from 100 to 700.
        const float y = std::clamp(at.y, size.y / 2 - front.y / 2 + standHeight, front.y / 2 + size.y / 2);
        node->SetAnchoredPosition(Reach::Nearest(node, {x, y}, Space::Anchored));
        return;
    }
    node->SetAnchoredPosition(
        Reach::Nearest(node, {at.x, std::max(at.y, page->downLimit + size.y / 2)}, Space::Anchored));
    const float top = page->frontRt->AnchoredPosition().y + front.y / 2;
    // Only the height of the foot counts, read after the move has been limited. With the carton's
    // top at 400, the fry goes in once its foot is above 100; the next drag event brings it
    // between the sides.
    if (node->AnchoredPosition().y - size.y / 2 > top - entryDepth)
        GoIn();
}

void FrenchFiresController::GoIn()
{
    isIn = true;
    page->AddToList(this);
    playSFX = true;
    uIDepth->SetOrder(SortingLayer::GameUI, heldOrder);
    node->SetAngle(0);
    // It never falls again.
    if (const Ref<ReturnToReach> returning = node->Get<ReturnToReach>())
        returning->Destroy();
    node->Get<Collider2D>()->Destroy();
    rb->Destroy();
    // From here on isIn stands for "no body", and press and release test it before touching rb.
    rb = nullptr;
}

void FrenchFiresController::OnPointerUp(const PointerEvent& event)
{
    if (page->IsWin)
        return;
    const int order = isIn ? restingOrder : uIDepth->order;
    if (!Drop(event, order, "", "mutoudongdong", {15, 0, 0.8f, 0.3f}))
        return;
    // Cleared before Sorting, which treats a fry with isDown set as held and would not slide it
    // into its place.
    isDown = false;
    if (!isIn) {
        rb->KillTweens();
        rb->gravityScale = dropGravity;
        rb->RotateTo(static_cast<float>(Random::Int(-mostTilt, mostTilt)), 0.1f);
        rb->Unfreeze();
    }
    page->Sorting();
}

} // namespace game

#include "levels/cut/tear_ticket/TearTicketPage.h"

#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "toolkit/peel/FoldPeel.h"

namespace game {
namespace {

/// The pull point runs so many times as far as the finger.
constexpr float pullReach = 4.2f;
/// World units by which the pull point stays inside the corner.
constexpr float pullInset = 0.1f;
/// Pixels that the finger must travel, towards the lower left, for the next rip.
constexpr float ripStep = 10;
/// A fold line above the stub: nothing folded.
constexpr float flatK = 3, flatB = 3;
/// Folded away below the stub as it falls, at so many shares of the way a second.
constexpr float awayB = -0.7f;
constexpr float awayRate = 5;
constexpr float bodySeconds = 3;

} // namespace

REGISTER_COMPONENT(TearTicketPage);
REGISTER_COMPONENT(TearTicketPieceController);

// The page

void TearTicketPage::OnStart()
{
    for (const Ref<Node>& child : node->Children())
        if (child->name.starts_with("Piece"))
            ticketsList.push_back(child->Get<TearTicketPieceController>());
}

void TearTicketPage::CheckWin()
{
    if (std::ranges::all_of(ticketsList, [](const auto& piece) { return piece->isOk; }))
        Win();
}

// A stub

void TearTicketPieceController::Describe(Fields& fields)
{
    fields("dragDistance", dragDistance);
    fields("collList", collList);
    fields("startWithLeftTop", startWithLeftTop);
    fields("startWithRightTop", startWithRightTop);
    fields("startWithLeftBottom", startWithLeftBottom);
    fields("startWithRightBottom", startWithRightBottom);
}

void TearTicketPieceController::OnCreate()
{
    rt = node;
    image = node->Get<Image>();
    rb = node->Get<Body2D>();
    page = node->GetAbove<TearTicketPage>();
}

void TearTicketPieceController::OnStart()
{
    image->material.Set("_K", flatK);
    image->material.Set("_B", flatB);
}

void TearTicketPieceController::OnColliderPress(const PointerEvent& event)
{
    startLocalPoint = ScreenToLocal(rt, event.position);
    point4SFX = event.position;
    lastFrameTemp = lastTemp;
}

void TearTicketPieceController::OnColliderDrag(const PointerEvent& event)
{
    if (isOk || IsGameLevelPaused())
        return;
    Rip(event.position);
    temp = ScreenToLocal(rt, event.position) - startLocalPoint + lastTemp;
    const Vec2 corner = Corner();
    const Vec2 anchor = rt->ToWorld(corner);
    Vec2 pull = rt->ToWorld(corner + pullReach * temp);
    Vibrate(Random::Int(7, 13), 0, Random::Float(0.4f, 0.8f), Random::Float(0.6f, 1));
    // The limits come before the test, so that a pull away from the stub cannot tear it unpeeled.
    LimitPull(anchor, pull);
    lastFrameTemp = temp;
    if (Distance(anchor, pull) > dragDistance)
        TearOff();
    FoldBetween(image, anchor, pull);
}

void TearTicketPieceController::OnColliderRelease(const PointerEvent&)
{
    if (!IsGameLevelPaused())
        lastTemp = temp;
}

Vec2 TearTicketPieceController::Corner() const
{
    const Rect rect = rt->LocalRect();
    const float xMin = rect.min.x, yMin = rect.min.y;
    Vec2 corner{xMin, -yMin};
    if (startWithLeftBottom)
        corner = {xMin, yMin};
    if (startWithLeftTop)
        corner = {xMin, -yMin};
    if (startWithRightBottom)
        corner = {-xMin, yMin};
    if (startWithRightTop)
        corner = {-xMin, -yMin};
    return corner;
}

void TearTicketPieceController::LimitPull(Vec2 anchor, Vec2& pull)
{
    // The first flag set in this order decides.
    bool isLeft = false, isBottom = false;
    if (startWithLeftBottom)
        isLeft = isBottom = true;
    else if (startWithLeftTop)
        isLeft = true;
    else if (startWithRightBottom)
        isBottom = true;
    else if (!startWithRightTop)
        return;
    const float side = isLeft ? 1 : -1;
    if ((pull.x - anchor.x) * side <= pullInset) {
        pull.x = anchor.x + side * pullInset;
        temp.x = lastFrameTemp.x;
    }
    const float end = isBottom ? 1 : -1;
    if ((pull.y - anchor.y) * end <= pullInset) {
        pull.y = anchor.y + end * pullInset;
        temp.y = lastFrameTemp.y;
    }
}

void TearTicketPieceController::Rip(Vec2 pointer)
{
    if (Distance(pointer, point4SFX) > ripStep && pointer.x < point4SFX.x + ripStep &&
        pointer.y < point4SFX.y + ripStep) {
        // One rip at a time, each a sound of its own.
        if (ripping.empty()) {
            ripping = "fadansi" + std::to_string(Random::Int(1, 6));
            Audio().PlayEFF(ripping, {this, [this] { ripping.clear(); }});
        }
        point4SFX = pointer;
    } else if (pointer.x > point4SFX.x || pointer.y > point4SFX.y) {
        point4SFX = pointer;
    }
}

void TearTicketPieceController::TearOff()
{
    if (!ripping.empty())
        Audio().StopEFF(std::exchange(ripping, ""));
    Audio().PlayEFF("fadansikai" + std::to_string(Random::Int(1, 3)));
    Vibrate(18, 0, 1, 0.4f);
    rb->type = BodyType::Dynamic;
    Start(FoldTowards(image, std::nullopt, awayB, awayRate));
    isOk = true;
    for (const Ref<Collider2D>& collider : collList)
        collider->SetEnabled(true);
    node->Get<Collider2D>()->Destroy();
    rb->Destroy(bodySeconds);
    page->CheckWin();
}

} // namespace game

#include "levels/puzzle/porcelain/PorcelainPage.h"

#include "engine/physics2d/Body2D.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Convex.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/scene/Node.h"
#include "toolkit/drag/Reach.h"

namespace game {
namespace {

constexpr int shardCount = 16;
constexpr int shardsABatch = 3;
constexpr int heldOrder = 101;
/// A held shard goes in within this of its outline.
constexpr float fitDistance = 0.5f;
constexpr float settleSeconds = 0.1f;
constexpr float probeRadius = 0.1f;
/// A held shard keeps its middle above this, in world units, besides staying in reach.
constexpr float leastY = -12;
/// A shard let go on the vase falls again from here.
constexpr float dropHeight = 15;
/// Below this, a shard let go lies on the floor, among the loose ones; above it, it falls onto the vase.
constexpr float floorHeight = -6;
/// Shards near the floor and in the hand pass through the vase; those above it, and those put back, make it up.
const char* const looseLayer = "Shard";
const char* const vaseLayer = "Vase";
const std::vector<std::string> pickClips{"taocida", "taocida2"};

} // namespace

REGISTER_COMPONENT(PorcelainPage);
REGISTER_COMPONENT(PorcelainPieceController);

void PorcelainPage::OnCreate()
{
    pieces = node->Find("pieces");
    for (int i = 0; i < std::min(pieces->ChildCount(), shardCount - shardsABatch); ++i)
        pieceStack.push(pieces->Child(i));
}

void PorcelainPage::OnUpdate()
{
    if (count == shardCount && !IsWin)
        Win();
}

void PorcelainPage::PopPiece()
{
    if (pieceStack.empty())
        return;
    const Ref<Node> shard = pieceStack.top();
    pieceStack.pop();
    shard->SetActive(true);
}

void PorcelainPieceController::Describe(Fields& fields)
{
    fields("pieces", pieces);
}

void PorcelainPieceController::OnCreate()
{
    rb = node->Get<Body2D>();
    uIDepth = UIDepth::Of(node);
    originalOrder = uIDepth->order;
    page = node->GetAbove<PorcelainPage>();
    coll = node->Get<Collider2D>();
    // One that comes back lands on the floor, among the loose shards.
    if (const auto back = node->Get<ReturnToReach>())
        back->returned.Add(this, [this] { node->SetLayer(looseLayer); });
}

void PorcelainPieceController::OnColliderPress(const PointerEvent& event)
{
    if (isOk || IsGameLevelPaused())
        return;
    Vibrate(15, 0, 0.8f, 0.8f);
    coll->isTrigger = true;
    Audio().PlayRandomEFF(pickClips);
    uIDepth->SetOrder(SortingLayer::GameUI, heldOrder);
    node->SetLayer(looseLayer);
    posDelta = Vec2(node->Position()) - event.WorldPosition();
    rb->gravityScale = 0;
}

void PorcelainPieceController::OnColliderDrag(const PointerEvent& event)
{
    if (isOk || IsGameLevelPaused())
        return;
    rb->velocity = {};
    rb->angularVelocity = 0;
    const Vec2 to = event.WorldPosition() + posDelta;
    rb->MovePosition(Reach::Nearest(node, {to.x, std::max(to.y, leastY)}));
    rb->SetRotation(0);
}

void PorcelainPieceController::OnColliderRelease(const PointerEvent&)
{
    if (isOk)
        return;
    const LayerFilter vase{.only = {vaseLayer}};
    const auto under = Physics2D::Overlapping(Convex::Circle(Vec2(node->Position()), probeRadius), vase);
    if (!under.empty()) {
        const Ref<Node> found = under.front()->node;
        const auto shard = found->Get<PorcelainPieceController>();
        if ((shard && shard->isOk) || found->name == "porcelain")
            node->SetY(dropHeight);
    }
    Vibrate(15, 0, 0.8f, 0.4f);
    coll->isTrigger = false;
    node->SetLayer(node->Position().y < floorHeight ? looseLayer : vaseLayer);
    rb->gravityScale = 2;
}

void PorcelainPieceController::OnTriggerStay(const Contact2D& other)
{
    if (isOk || other.node->name != node->name)
        return;
    for (const auto& below : pieces)
        if (!below->isOk)
            return;
    if (Distance(Vec2(node->Position()), Vec2(other.node->Position())) >= fitDistance)
        return;
    rb->DestroyNow();
    coll->isTrigger = false;
    node->SetLayer(vaseLayer);
    node->KillTweens();
    node->MoveTo(Vec2(other.node->Position()), settleSeconds);
    node->SetAngle(0);
    isOk = true;
    if (++page->count % shardsABatch == 0)
        for (int i = 0; i < shardsABatch; ++i)
            page->PopPiece();
    Audio().PlayEFF("taocifangxia");
    Vibrate(15, 0, 1, 1);
    uIDepth->SetOrder(SortingLayer::GameUI, originalOrder);
}

void PorcelainPieceController::OnCollisionBegin(const Contact2D&)
{
    if (isOk)
        return;
    uIDepth->SetOrder(SortingLayer::GameUI, originalOrder);
    Audio().PlayRandomEFF(pickClips);
}

} // namespace game

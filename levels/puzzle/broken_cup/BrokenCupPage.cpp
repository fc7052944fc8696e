/*
 * Runs a turning vase and the loose shards that mend it. MaskMono shifts both halves of the
 * painting with the drag, and an AreaMono on each half brings it round to the other side. A shard
 * remembers its hole while it is held over the belly, and settles once it has been let go there.
 * Settling shows the hole's picture and destroys the shard; the page wins when it finds no shard
 * left among its children.
 */
#include "levels/puzzle/broken_cup/BrokenCupPage.h"

#include "engine/core/Random.h"
#include "engine/physics2d/Body2D.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "toolkit/drag/Reach.h"

namespace game {
namespace {

/// Each half of the painting is this wide; together they go once round the vase.
constexpr float areaWidth = 1188;
// The greatest distance, in the world, between a held shard and its hole for the hole to count.
constexpr float reach = 0.5f;
constexpr float poseSeconds = 0.1f;
constexpr float heldScale = 1.05f;
constexpr float mostSpin = 90;
const char* const turnClip = "huapingyidongchixu";

} // namespace

/// The belly: a drag turns the painting sideways.
class BrokenCupPage::MaskMono : public Controller, public DragHandler {
    void OnCreate() override
    {
        area01RT = node->Find("Area01");
        area02RT = node->Find("Area02");
    }

    void OnDrag(const PointerEvent& event) override
    {
        if (IsGameLevelPaused())
            return;
        // Both halves take the same step, so they stay one width apart, which the wrapping in
        // AreaMono relies on.
        for (const auto& area : {area01RT, area02RT})
            area->SetAnchoredPosition(area->AnchoredPosition() + Vec2(event.delta.x, 0));
        // Drag events keep coming, so the flag starts the clip once and not on each of them.
        if (!isPlayEff) {
            isPlayEff = true;
            Audio().PlayEFF(turnClip);
        }
        Vibrate(Random::Int(10, 15), 0, Random::Float(0.4f, 0.8f), Random::Float(0.2f, 0.8f));
    }

    void OnEndDrag(const PointerEvent&) override
    {
        if (IsGameLevelPaused())
            return;
        isPlayEff = false;
        Audio().StopEFF(turnClip);
    }

    Ref<Node> area01RT;
    Ref<Node> area02RT;
    bool isPlayEff = false;
};

/// One half of the painting. Once it has gone a whole width aside it comes round beside the other half, so that the
/// belly turns without end.
class BrokenCupPage::AreaMono : public Controller {
public:
    Ref<Node> area;

private:
    void OnUpdate() override
    {
        const Vec2 at = node->AnchoredPosition();
        // With this half at 1200 and the other at 12, it goes to 12 - 1188 = -1176. Placing it
        // from the other half, not from its own position, keeps the seam closed however far one
        // drag went.
        if (at.x > areaWidth)
            node->SetAnchoredPosition({area->AnchoredPosition().x - areaWidth, at.y});
        else if (at.x < -areaWidth)
            node->SetAnchoredPosition({area->AnchoredPosition().x + areaWidth, at.y});
    }
};

REGISTER_COMPONENT(BrokenCupPage);
REGISTER_COMPONENT(BrokenCupPieceController);

void BrokenCupPage::OnCreate()
{
    const Ref<Node> mask = node->Find("Mask");
    mask->Add<MaskMono>();
    const Ref<Node> area01 = mask->Find("Area01"), area02 = mask->Find("Area02");
    area01->Add<AreaMono>()->area = area02;
    area02->Add<AreaMono>()->area = area01;
}

void BrokenCupPage::OnUpdate()
{
    if (IsWin)
        return;
    // A settling shard remains a child until its tween ends, so the win waits for the last one to
    // reach its hole.
    for (const auto& child : node->Children())
        if (child->name.starts_with("Piece"))
            return;
    Win();
}

void BrokenCupPieceController::OnCreate()
{
    uIDepth = UIDepth::Of(node);
    page = node->GetAbove<BrokenCupPage>();
    rb = node->Get<Body2D>();
    maskImage = page->node->Get<Image>("Mask");
}

void BrokenCupPieceController::OnColliderPress(const PointerEvent& event)
{
    if (isOk || IsGameLevelPaused())
        return;
    isDown = true;
    // While a shard is held the belly does not catch the pointer; the release gives this back.
    maskImage->catchesPointer = false;
    rb->velocity = {};
    rb->angularVelocity = 0;
    rb->FreezeOnlyRotation();
    node->KillTweens();
    node->RotateTo(0, poseSeconds);
    node->ScaleTo(heldScale, poseSeconds);
    posDelta = Vec2(node->Position()) - event.WorldPosition();
    // Each pick takes the next number, 11, then 12, so the latest shard has the highest order.
    uIDepth->SetOrder(SortingLayer::GameUI, page->sortID++);
    Audio().PlayEFF(Random::Int(0, 2) == 0 ? "huapingyidong1" : "huapingyidong2");
}

void BrokenCupPieceController::OnColliderDrag(const PointerEvent& event)
{
    if (isOk || IsGameLevelPaused())
        return;
    // Held, the shard is carried, not dropped: gravity gathers no speed to be let loose on release.
    rb->velocity = {};
    rb->MovePosition(Reach::Nearest(node, event.WorldPosition() + posDelta));
}

void BrokenCupPieceController::OnColliderRelease(const PointerEvent&)
{
    if (isOk)
        return;
    // Done even while paused, so that a shard let go then does not stay frozen or keep the belly
    // from catching the pointer.
    rb->Unfreeze();
    isDown = false;
    maskImage->catchesPointer = true;
    node->KillTweens();
    rb->angularVelocity = Random::Float(-mostSpin, mostSpin);
    node->ScaleTo(1, poseSeconds);
}

void BrokenCupPieceController::OnTriggerStay(const Contact2D& other)
{
    if (isOk)
        return;
    // A hole bears the name of its shard. Other holes are reported to the slot as well, but as not
    // in reach.
    const bool isOwn = other.node->name == node->name;
    if (other.node->name == "Mask")
        isEnterMask = true;
    else if (isEnterMask && isDown)
        hole.Touch(other.node, isOwn && Distance(Vec2(node->Position()), Vec2(other.node->Position())) < reach);
    // The slot changes only while the shard is held over the belly, so the first contact after the
    // release finds the hole chosen last.
    if (isOwn && !isDown && hole.Get() == other.node)
        Settle(other.node);
}

void BrokenCupPieceController::OnTriggerEnd(const Contact2D& other)
{
    if (other.node->name == "Mask")
        isEnterMask = false;
    hole.Leave(other.node);
}

void BrokenCupPieceController::Settle(Ref<Node> target)
{
    // Set first: from here on the pointer and contact handlers leave the shard alone while it
    // slides home.
    isOk = true;
    // Kinematic, so gravity does not pull against the tween.
    rb->type = BodyType::Kinematic;
    rb->velocity = {};
    rb->angularVelocity = 0;
    node->RotateTo(0, poseSeconds);
    node->MoveTo(Vec2(target->Position()), poseSeconds).OnComplete(this, [this, target] {
        Audio().PlayEFF("huapengzhengque");
        Vibrate(18, 0, 0.8f, 0.6f);
        // The hole's picture takes the shard's place and, lying within a half of the painting,
        // turns with it.
        if (target)
            target->Get<Image>()->SetEnabled(true);
        node->Destroy();
    });
}

} // namespace game

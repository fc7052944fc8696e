/*
 * Moves two slippers over a floor as physics bodies and wins once both touch their own feet.
 * Pointer events move a body by the offset taken at the press, while contacts on the slipper's
 * first child set and clear its isOk. The physics step reads that flag and asks the page for the
 * win, so contact is enough even while the slipper is still held.
 */
#include "levels/placing/slipper/SlipperPage.h"

#include "engine/render/TextLayout.h"

namespace game {
namespace {

/// The box, in the world, that a slipper's position stays in.
constexpr Vec2 leastPosition{-5, -10};
constexpr Vec2 mostPosition{5, 10};
constexpr float quietSeconds = 0.3f;

} // namespace

REGISTER_COMPONENT(SlipperPage);
REGISTER_COMPONENT(SlipperController);

void SlipperPage::OnCreate()
{
    slipper1 = node->Get<SlipperController>("左鞋底");
    slipper2 = node->Get<SlipperController>("右鞋底");
}

void SlipperPage::CheckWin()
{
    if (!IsWin && slipper1->isOk && slipper2->isOk)
        Win();
}

void SlipperPage::OnExit()
{
    // The slippers' sounds end with the level.
    Audio().StopEFF("yifu2");
    Audio().StopEFF("kapian");
    GameLevel::OnExit();
}

void SlipperController::OnCreate()
{
    page = node->GetAbove<SlipperPage>();
    rb = node->Get<Body2D>();
    node->Child(0)->Add<SlipperLine>();
    node->Child(1)->Add<SoundTrigger>();
}

void SlipperController::OnColliderPress(const PointerEvent& event)
{
    isDrag = true;
    posDelta = rb->Position() - event.WorldPosition();
    Vibrate(15, 0, 0.8f, 0.8f);
}

void SlipperController::OnColliderDrag(const PointerEvent& event)
{
    if (page->IsWin)
        return;
    rb->MovePosition(glm::clamp(event.WorldPosition() + posDelta, leastPosition, mostPosition));
}

void SlipperController::OnColliderRelease(const PointerEvent&)
{
    isDrag = false;
    Vibrate(15, 0, 0.8f, 0.4f);
}

void SlipperController::OnPhysicsStep()
{
    if (page->IsWin) {
        rb->velocity = {};
        return;
    }
    if (isOk) {
        page->CheckWin();
        rb->velocity = {};
    }
    if (isDrag)
        return;
    // Drops any speed left over from the drag or a push, so that a slipper let go stays put.
    rb->velocity = {};
    const Vec2 at = rb->Position();
    if (const Vec2 kept = glm::clamp(at, leastPosition, mostPosition); kept != at)
        rb->SetPosition(kept);
}

// Both names are decoded first, because these characters take three bytes each in UTF-8 and substr
// on the raw text would count bytes. A line whose name begins with 左脚 answers to the node named
// exactly 左脚, not to 右脚.
bool SlipperController::SlipperLine::IsOwnFoot(const Ref<Node>& other) const
{
    // The line's name begins with its foot's, two characters.
    return DecodeUtf8(other->name) == DecodeUtf8(node->name).substr(0, 2);
}

void SlipperController::SlipperLine::OnTriggerBegin(const Contact2D& other)
{
    if (!IsOwnFoot(other.node))
        return;
    node->Parent()->Get<SlipperController>()->isOk = true;
    Vibrate(15, 0, 0.5f, 0.4f);
}

void SlipperController::SlipperLine::OnTriggerEnd(const Contact2D& other)
{
    // The other foot leaving the line does not clear the flag.
    if (IsOwnFoot(other.node))
        node->Parent()->Get<SlipperController>()->isOk = false;
}

void SlipperController::SoundTrigger::OnCreate()
{
    // Contacts reported in the first moments of the level, before any play, stay silent.
    Tween::Timer(node, quietSeconds).OnComplete(this, [this] { canTrigger = true; });
}

void SlipperController::SoundTrigger::Sound(const Contact2D& other, const char* clip) const
{
    const bool isFoot = other.node->name == "左脚" || other.node->name == "右脚";
    // A round collider, such as a heel's, makes no sound.
    if (canTrigger && isFoot && other.collider->circle <= 0)
        Audio().CheckEff(clip);
}

} // namespace game

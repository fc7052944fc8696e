/*
 * Runs the boarding loop of the wheel. Trigger contacts keep the seat that a carried passenger
 * hovers near in targetTr; letting go glides it there, and Judge then keeps it or flings it out. A
 * kept passenger sets its seat's flag on the cabin, which polls both flags each frame and asks the
 * page to turn. The page opens the next cabin's seats only once the turn has ended, so boarding
 * and turning alternate until the last cabin is full.
 */
#include "levels/placing/ferris_wheel/FerrisWheelPage.h"

#include <fmt/format.h>

#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "toolkit/drag/Reach.h"

namespace game {
namespace {

constexpr int cabinCount = 12;
/// Degrees that the wheel turns from one cabin to the next, clockwise.
constexpr float cabinTurn = -30;
constexpr float turnSeconds = 0.5f;
/// Largest distance, in world units, between a passenger and a seat that takes it.
constexpr float seatReach = 1;
constexpr float looseGravity = 3;
constexpr int heldOrder = 20;
constexpr int looseOrder = 10;
constexpr int seatedOrder = 5;

} // namespace

REGISTER_COMPONENT(FerrisWheelPage);
REGISTER_COMPONENT(FerrisWheelSiteController);
REGISTER_COMPONENT(FerrisWheelEmojiController);

void FerrisWheelPage::OnCreate()
{
    ferrisWheelRt = node->Find("Fence/FerrisWheel");
}

void FerrisWheelPage::OnUpdate()
{
    // A developer's short cut past a cabin; players turn the wheel only by filling it.
    if (IsDeveloperKeyDown(Key::Space))
        FerrisWheelRotate();
}

void FerrisWheelPage::FerrisWheelRotate()
{
    // isRotateOk drops requests made during a turn, which would otherwise skip a cabin. It stays
    // false after the win, so the finale starts once.
    if (!isRotateOk || IsWin)
        return;
    isRotateOk = false;
    ++siteIndex;
    Audio().PlayEFF("ding");
    // siteIndex already names the next cabin here: 2 to 12 turn the wheel, and 13, reached when
    // the twelfth cabin is full, falls through to the win.
    if (siteIndex <= cabinCount) {
        ferrisWheelRt->TurnBy(Vec3(0, 0, cabinTurn), turnSeconds, Space::Local).OnComplete(this, [this] {
            isRotateOk = true;
            // Padded to two digits, because Judge matches the end of this name with a passenger's
            // two-character number: 7 gives "Site07".
            const std::string site = fmt::format("Site{:02d}", siteIndex);
            for (const char* seat : {"/Pos01", "/Pos02"})
                if (const Ref<Node> found = ferrisWheelRt->Find(site + seat))
                    found->SetActive(true);
        });
        return;
    }
    Win();
    const Ref<Node> fence = node->Find("Fence");
    fence->ScaleTo(0.5f, 3).SetEase(Ease::OutExpo);
    fence->ShiftBy(Vec3(0, -800, 0), 3, Space::Local).SetEase(Ease::OutExpo);
    // The wheel hangs under the fence, so it shrinks and shifts along with it; this spin adds to
    // that, in the same sense as the turns between cabins.
    ferrisWheelRt->SpinTo(-360, 20, Space::Local).SetDelay(0.5f);
}

void FerrisWheelSiteController::OnCreate()
{
    page = node->GetAbove<FerrisWheelPage>();
}

void FerrisWheelSiteController::OnUpdate()
{
    // Set anew each frame, because the turning wheel carries its cabins round with it.
    node->SetAngles(Vec3(0));
    if (!isOk && isPos01Ok && isPos02Ok) {
        // Set before the call, so that a full cabin asks for a single turn although both seat
        // flags stay true.
        isOk = true;
        page->FerrisWheelRotate();
    }
}

void FerrisWheelEmojiController::OnCreate()
{
    emojiRt = node->Find("Face");
    rb = node->Get<Body2D>();
    coll = node->Get<Collider2D>();
    uIDepth = UIDepth::Of(node);
    page = node->GetAbove<FerrisWheelPage>();
}

std::string FerrisWheelEmojiController::Number() const
{
    // "Emoji07" gives "07". A name shorter than five characters would make substr throw.
    return node->name.substr(5, 2);
}

void FerrisWheelEmojiController::OnColliderPress(const PointerEvent& event)
{
    if (isOk || IsGameLevelPaused())
        return;
    node->KillTweens();
    node->SetParent(page->node);
    coll->SetEnabled(true);
    targetTr = nullptr;
    // Keeps the gap between finger and passenger, so that one gripped off its middle does not jump
    // under the finger.
    posDelta = Vec2(node->Position()) - event.WorldPosition();
    node->SetLayer("UI");
    rb->type = BodyType::Dynamic;
    rb->gravityScale = 0;
    rb->Halt();
    rb->SetRotation(0);
    rb->freezeRotation = true;
    emojiRt->KillTweens();
    emojiRt->ScaleTo(1.1f, 0.1f);
    uIDepth->SetOrder(SortingLayer::GameUI, heldOrder);
    Vibrate(15, 0, 0.8f, 0.8f);
    Audio().PlayEFF("binggannaqi");
}

void FerrisWheelEmojiController::OnColliderDrag(const PointerEvent& event)
{
    if (isOk || IsGameLevelPaused())
        return;
    rb->MovePosition(Reach::Nearest(node, event.WorldPosition() + posDelta));
}

// Works during a pause too, unlike press and drag, so a passenger held when the pause begins is
// still let go.
void FerrisWheelEmojiController::OnColliderRelease(const PointerEvent&)
{
    if (isOk)
        return;
    emojiRt->KillTweens();
    emojiRt->ScaleTo(1, 0.2f);
    Vibrate(15, 0, 0.8f, 0.4f);
    if (const Ref<Node> seat = targetTr) {
        targetTr = nullptr;
        // With the collider off and the body static, neither contacts nor gravity disturb the
        // passenger during its glide of 0.1 seconds.
        coll->SetEnabled(false);
        rb->Halt();
        rb->type = BodyType::Static;
        // Becoming the seat's child before the verdict already reserves the seat, since Takes
        // accepts only a seat without children.
        node->SetParent(seat);
        node->MoveTo(Vec2(0), 0.1f, Space::Local).OnComplete(this, [this, seat] { Judge(seat); });
        return;
    }
    node->SetLayer("OnlyIgnoreUI");
    rb->gravityScale = looseGravity;
    rb->Unfreeze();
    uIDepth->SetOrder(SortingLayer::GameUI, looseOrder);
    Audio().PlayEFF(fmt::format("bingganfangxia{}", Random::Int(1, 3)));
}

void FerrisWheelEmojiController::Judge(const Ref<Node>& seat)
{
    const Ref<Node> cabin = seat->Parent();
    if (cabin->name.ends_with(Number())) {
        JumpAnim();
        isOk = true;
        if (const Ref<FerrisWheelSiteController> site = cabin->Get<FerrisWheelSiteController>())
            (seat->name == "Pos01" ? site->isPos01Ok : site->isPos02Ok) = true;
        uIDepth->SetOrder(SortingLayer::GameUI, seatedOrder);
    } else {
        node->SetParent(page->node);
        node->SetLayer("OnlyIgnoreUI");
        // The body must be dynamic again before the impulse, as a static one does not respond to
        // it.
        rb->type = BodyType::Dynamic;
        rb->gravityScale = looseGravity;
        rb->Unfreeze();
        rb->AddImpulse(Vec2(static_cast<float>(Random::Int(-25, 25)), static_cast<float>(Random::Int(20, 30))));
        coll->SetEnabled(true);
        uIDepth->SetOrder(SortingLayer::GameUI, looseOrder);
        Audio().PlayEFF("tanhuang");
    }
    targetTr = nullptr;
}

void FerrisWheelEmojiController::JumpAnim()
{
    // Only the face moves, so the passenger itself stays on its seat. Turn and jump share one
    // duration, so both are over when the next hop begins.
    emojiRt->KillTweens();
    const float seconds = Random::Float(0.4f, 0.6f);
    emojiRt->RotateTo(static_cast<float>(Random::Int(-10, 10)), seconds, Space::Local);
    emojiRt->JumpTo(Vec2(0), static_cast<float>(Random::Int(10, 20)), 1, seconds, Space::Local)
        .OnComplete(this, [this] { JumpAnim(); });
}

bool FerrisWheelEmojiController::Takes(const Ref<Node>& area) const
{
    const Ref<Node> parent = area->Parent();
    return parent && parent->name.starts_with("Site") && area->ChildCount() == 0 &&
           Distance(Vec2(area->Position()), Vec2(node->Position())) < seatReach;
}

void FerrisWheelEmojiController::OnTriggerStay(const Contact2D& other)
{
    // Only the seat that it is over, or one that it comes near, changes where it goes: the other seat of the cabin,
    // taken or too far, says nothing.
    if (Takes(other.node))
        targetTr = other.node;
    else if (other.node == targetTr)
        targetTr = nullptr;
}

void FerrisWheelEmojiController::OnTriggerEnd(const Contact2D& other)
{
    // Leaving some other area, such as the cabin's second seat, must not clear the target.
    if (other.node == targetTr)
        targetTr = nullptr;
}

} // namespace game

/*
 * Swings a beam to random angles and sends a grabber to where the player clicks. LightRound calls
 * itself again at the end of each sweep. A click starts MoveToPosition, and on the way back
 * OnTriggerStay hands loot within reach to Steal, which carries it down, counts it and checks for
 * the win. Touching the beam leads to Caught, which raises the alarm, drops a held piece and sends
 * the grabber home. While isMoving is set, further clicks are ignored.
 */
#include "levels/tap/steal_money/StealMoneyPage.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

namespace game {
namespace {

constexpr float beamLimit = 27;
constexpr float beamSpan = 54;
constexpr float beamSweepSeconds = 1.3f;
/// How near, in world units, a piece must be to be snatched.
constexpr float grabReach = 3;
/// How far below its rest the grabber drops with its haul, in world units.
constexpr float haulDrop = 10;
constexpr float alarmStep = 0.1f;
const Color beamRed{1, 0.3f, 0.3f, 1};
const Color beamPink{1, 0.7f, 0.7f, 1};
const Color roomRed{0.874f, 0.411f, 0.411f, 1};
const Color roomDim{0.568f, 0.568f, 0.568f, 1};

bool IsBeam(const Contact2D& contact)
{
    return contact.node->name == "Warning";
}

/// Only the loot is for taking: the chest's walls and floor, the room and the beam are not.
bool IsLoot(const Contact2D& contact)
{
    return contact.node->tag == "loot" && contact.body;
}

/// A piece in the grabber's hold goes where the grabber goes and shoves nothing aside on the way.
void SetHeld(Ref<Node> item, bool held)
{
    if (const Ref<Body2D> body = item->Get<Body2D>()) {
        body->Halt();
        body->type = held ? BodyType::Kinematic : BodyType::Dynamic;
    }
    if (const Ref<Collider2D> collider = item->Get<Collider2D>())
        collider->isTrigger = held;
}

} // namespace

REGISTER_COMPONENT(StealMoneyPage);
REGISTER_COMPONENT(StealMoneyHandController);

void StealMoneyPage::OnCreate()
{
    warningRt = node->Find("Light/Warning")->Get<Body2D>();
    handController = node->Find("hand")->Get<StealMoneyHandController>();
}

void StealMoneyPage::OnStart()
{
    LightRound();
}

void StealMoneyPage::LightRound()
{
    const Ref<Node> beam = warningRt->node;
    beam->KillTweens();
    const float v = Random::Float();
    const float r = warningRt->Rotation();
    // p is 0 at -27 degrees and 1 at 27, so the further the beam leans to one side, the likelier
    // it turns back: at 13.5 p is 0.75, which leaves one chance in four of going further up.
    const float p = std::clamp((r + beamLimit) / beamSpan, 0.0f, 1.0f);
    int from = 0;
    int to = 0;
    if (v > p) {
        // Random::Int leaves out its upper bound: from 5 degrees the range is 15 to 28, so the
        // target is 15 to 27.
        from = static_cast<int>(std::trunc(r + 10));
        to = static_cast<int>(beamLimit) + 1;
    } else {
        from = -static_cast<int>(beamLimit);
        to = static_cast<int>(std::trunc(r - 10));
    }
    // Standing too far to one side for a sweep of ten degrees that way, it swings to the other side instead.
    if (from >= to) {
        // At 20 degrees the upper range would run from 30 to 28 and is empty, so the range becomes
        // -27 to 10.
        if (v > p) {
            from = -static_cast<int>(beamLimit);
            to = static_cast<int>(std::trunc(r - 10));
        } else {
            from = static_cast<int>(std::trunc(r + 10));
            to = static_cast<int>(beamLimit) + 1;
        }
    }
    const float target = static_cast<float>(Random::Int(from, to));
    // A swing of the full 54 degrees takes 1.3 seconds, one of 27 takes 0.65.
    const float seconds = std::clamp(std::abs(r - target) / beamSpan, 0.0f, 1.0f) * beamSweepSeconds;
    warningRt->RotateTo(target, seconds)
        .SetDelay(Random::Float(0.2f, 1))
        .OnStart(this, [] { Audio().PlayEFF("jixiebi"); })
        .OnComplete(this, [this] {
            // The next sweep waits at least 0.2 seconds before its sound starts, so the stop below
            // ends the sound of the finished one.
            LightRound();
            Audio().StopEFF("jixiebi");
        });
}

void StealMoneyPage::Waining()
{
    const Ref<Image> w = warningRt->node->Get<Image>();
    const Ref<Image> m = node->Find("Light/Mask")->Get<Image>();
    // An alarm still running is cut off first, so that two chains don't pull at the same colours.
    // The beam then goes red and pink by turns, with the siren at each red, and ends white after
    // six steps, 0.6 seconds; the room stays red until the last step.
    w->KillTweens();
    m->KillTweens();
    m->ColorTo(roomRed, alarmStep);
    Audio().PlayEFF("jingbao1");
    w->ColorTo(beamRed, alarmStep).OnComplete(this, [this, w, m] {
        w->ColorTo(beamPink, alarmStep).OnComplete(this, [this, w, m] {
            Audio().PlayEFF("jingbao1");
            w->ColorTo(beamRed, alarmStep).OnComplete(this, [this, w, m] {
                w->ColorTo(beamPink, alarmStep).OnComplete(this, [this, w, m] {
                    Audio().PlayEFF("jingbao1");
                    w->ColorTo(beamRed, alarmStep).OnComplete(this, [w, m] {
                        w->ColorTo(Color(1, 1, 1, 1), alarmStep);
                        m->ColorTo(roomDim, alarmStep);
                    });
                });
            });
        });
    });
}

void StealMoneyPage::CheckWin()
{
    if (stealCount > 11)
        Win();
}

void StealMoneyPage::OnPointerClick(const PointerEvent& event)
{
    if (IsWin || IsGameLevelPaused())
        return;
    handController->MoveToPosition(Vec3(event.WorldPosition(), 0));
}

void StealMoneyHandController::OnCreate()
{
    page = node->Parent()->GetAbove<StealMoneyPage>();
    rb = node->Get<Body2D>();
    originPos = node->Position();
}

void StealMoneyHandController::MoveToPosition(Vec3 targetPos)
{
    if (isMoving)
        return;
    Audio().CheckEff("so");
    isMoving = true;
    node->KillTweens();
    node->MoveTo(Vec3(targetPos.x, targetPos.y, originPos.z), 0.3f).OnComplete(this, [this] {
        // The grabber takes nothing on its way out; it can take a piece from here until it is
        // home.
        canSteal = true;
        node->MoveTo(originPos, 0.3f).OnComplete(this, [this] {
            isMoving = false;
            canSteal = false;
        });
    });
}

void StealMoneyHandController::OnTriggerStay(const Contact2D& contact)
{
    // Checked for as long as the overlap lasts, as a piece may be touched on the way out, while
    // canSteal is still false.
    if (!canSteal || !IsLoot(contact))
        return;
    if (Distance(Vec2(node->Position()), Vec2(contact.node->Position())) < grabReach)
        Steal(contact.node);
}

void StealMoneyHandController::Steal(Ref<Node> item)
{
    // Cleared first, so that one trip takes one piece.
    canSteal = false;
    isStealing = true;
    Vibrate(15, 0, 1, 0.4f);
    if (item->name == "zz")
        Audio().PlayEFF("buling");
    else if (item->name == "yb")
        Audio().PlayEFF("yingbi");
    else if (item->name == "qian")
        Audio().PlayEFF("zhi");
    heldItem = item;
    item->SetParent(node);
    SetHeld(item, true);
    // This drops the trip home, whose end would clear isMoving while the haul is still going down.
    node->KillTweens();
    const Vec3 at = node->Position();
    node->MoveTo(Vec3(at.x, originPos.y - haulDrop, originPos.z), 0.3f).OnComplete(this, [this] {
        if (heldItem)
            heldItem->Destroy();
        heldItem = nullptr;
        ++page->stealCount;
        page->CheckWin();
        ReturnHome(0.2f);
    });
}

void StealMoneyHandController::OnTriggerBegin(const Contact2D& contact)
{
    if (IsBeam(contact))
        Caught();
}

void StealMoneyHandController::Caught()
{
    Vibrate(15, 0, 1, 1);
    page->Waining();
    // Killing the haul's move also drops its ending, so a piece caught on the way down isn't
    // counted.
    node->KillTweens();
    canSteal = false;
    // Only a piece still in the grabber's hold falls back; one already taken away is counted and gone.
    if (isStealing && heldItem && heldItem->Parent() == node) {
        heldItem->SetParent(page->node->Find("Box"));
        SetHeld(heldItem, false);
    }
    heldItem = nullptr;
    ReturnHome(0.2f);
}

void StealMoneyHandController::ReturnHome(float seconds)
{
    node->MoveTo(originPos, seconds).OnComplete(this, [this] {
        isMoving = false;
        canSteal = false;
        isStealing = false;
    });
}

void StealMoneyHandController::OnTriggerEnd(const Contact2D& contact)
{
    if (IsBeam(contact) || !IsLoot(contact) || contact.node == heldItem)
        return;
    const Vec2 hand = Vec2(node->Position());
    const Vec2 item = Vec2(contact.node->Position());
    // A gap of 2.5 units gives 0.5, so a spin of 7.5 and half the impulse; from 5 units on both
    // are full.
    const float a = std::clamp(Distance(hand, item) / 5, 0.0f, 1.0f);
    contact.body->angularVelocity = hand.x < item.x ? 15 * a : -15 * a;
    const Vec2 towards = hand - item;
    if (Length(towards) > 0)
        contact.body->AddImpulse(a * Normalized(towards));
}

} // namespace game

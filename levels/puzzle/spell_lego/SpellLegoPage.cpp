/*
 * Drives bricks through three states kept in isOutFromUp and isSpell: stuck under the plate,
 * loose, and pressed on. OnDrag picks the action for the state: DragOut frees a brick, SpellTo
 * fixes a loose one over a brick it touches, and LiftOff loosens it again. Collision callbacks
 * gather the bricks that can be pressed onto, and trigger callbacks keep isOK up to date from the
 * marks. The page reads isOK every frame and wins when no brick lacks it.
 */
#include "levels/puzzle/spell_lego/SpellLegoPage.h"

#include "engine/core/Random.h"
#include "engine/physics2d/Body2D.h"
#include "engine/scene/Node.h"
#include "toolkit/drag/Reach.h"

namespace game {
namespace {

constexpr float wideBrick = 200;
/// A brick sits this far down over the studs of the one below.
constexpr float studHeight = 24;
constexpr float studPitch = 137;
/// How far a brick is pulled down, out of its place under the plate, or up, off the bricks below.
constexpr float pullOut = 200;
constexpr float wiggleAngle = 3, mostWiggleAngle = 7;
constexpr float leastWiggle = 0.01f, mostWiggle = 0.02f;
/// A brick counts as beneath when it lies more than this below.
constexpr float beneath = 150;
/// How far the finger pushes on, after touching, to press a brick on.
constexpr float pressDistance = 150, pressDepth = 80;
constexpr float samePlace = 10;
constexpr float onMark = 0.15f;
constexpr float turnSeconds = 0.1f;
constexpr float looseGravity = 3;
constexpr float impactLoudness = 0.25f;

} // namespace

REGISTER_COMPONENT(SpellLegoPage);
REGISTER_COMPONENT(SpellLegoPieceController);

void SpellLegoPage::CheckWin()
{
    if (IsWin)
        return;
    for (const auto& child : node->Children())
        if (const auto brick = child->Get<SpellLegoPieceController>(); brick && !brick->isOK)
            return;
    Win();
}

void SpellLegoPieceController::Describe(Fields& fields)
{
    fields("outUnderList", outUnderList);
    fields("isOutFromUp", isOutFromUp);
    fields("isSpell", isSpell);
    fields("isUnder", isUnder);
}

void SpellLegoPieceController::OnCreate()
{
    uIDepth = UIDepth::Of(node);
    rb = node->Get<Body2D>();
    page = node->GetAbove<SpellLegoPage>();
    colNum = node->Size().x > wideBrick ? 2 : 1;
    originPos = node->Position();
}

void SpellLegoPieceController::OnUpdate()
{
    if (isDown && !isUnder && !isSpell)
        rb->MovePosition(Reach::Nearest(node, movePosition));
}

Vec2 SpellLegoPieceController::PointInParent(const PointerEvent& event) const
{
    return Vec2(node->Parent()->ToLocal(event.WorldPosition()));
}

void SpellLegoPieceController::OnPointerDown(const PointerEvent& event)
{
    if (isUnder)
        return;
    rb->KillTweens();
    rb->gravityScale = 0;
    rb->velocity = {};
    rb->angularVelocity = 0;
    // A brick that has rolled to 725 degrees would otherwise turn back through two full rounds;
    // reduced to 5, it takes the short way.
    rb->SetRotation(std::fmod(rb->Rotation(), 360.f));
    rb->RotateTo(0, turnSeconds).OnComplete(this, [this] {
        rb->SetRotation(0);
        rb->freezeRotation = true;
    });
    isDown = true;
    isPlayOneceSFX = false;
    posDelta = Vec2(node->Position()) - event.WorldPosition();
    movePosition = node->Position();
    startPos = event.position;
    // A loose brick has no place to be pulled from, so its outStartPos is left for SpellTo to set.
    if (isSpell || !isOutFromUp)
        outStartPos = node->AnchoredPosition();
}

void SpellLegoPieceController::OnDrag(const PointerEvent& event)
{
    if (isUnder)
        return;
    if (!isOutFromUp) {
        DragOut(event);
    } else if (!isSpell) {
        movePosition = posDelta + event.WorldPosition();
        const std::vector<Ref<Node>> targets = targetList;
        // The finger must go on from the touch by more than 150 in all and more than 80 down: from
        // (400, 600), reaching (300, 480) presses the brick on, reaching (560, 560) does not.
        for (const Ref<Node>& target : targets)
            if (target && Distance(event.position, startPos) > pressDistance &&
                event.position.y < startPos.y - pressDepth)
                SpellTo(target);
    } else if (PointInParent(event).y > outStartPos.y + pullOut && upList.empty()) {
        LiftOff();
    }
    // Until something is touched the start follows the finger, so only movement after the touch
    // counts.
    if (!isSetStartPos)
        startPos = event.position;
}

void SpellLegoPieceController::DragOut(const PointerEvent& event)
{
    for (const auto& under : outUnderList)
        if (under && !under->isOutFromUp)
            return;
    const Vec2 point = PointInParent(event);
    if (!isPlayOneceSFX) {
        isPlayOneceSFX = true;
        Audio().CheckEff("zizi");
    }
    // The brick wiggles in its place, the harder the further it is pulled.
    const float pull = std::clamp((outStartPos.y - point.y) / pullOut, 0.f, 1.f);
    // Pulled 50 of the 200 down, pull is 0.25: the angle varies from 1.25 to 4.75 and the shift is
    // up to 0.015 each way, taken about originPos so that the brick doesn't drift.
    node->SetAngle(Random::Float(wiggleAngle - mostWiggleAngle * pull, wiggleAngle + mostWiggleAngle * pull));
    const float shake = leastWiggle + mostWiggle * pull;
    node->SetPosition(originPos + Vec3(Random::Float(-shake, shake), Random::Float(-shake, shake), 0));
    Vibrate(3, 0, 0.4f + 0.4f * pull, 0.4f);
    if (point.y >= outStartPos.y - pullOut)
        return;
    isOutFromUp = true;
    posDelta = {};
    rb->type = BodyType::Dynamic;
    node->SetAngle(0);
    Audio().StopEFF("zizi");
    Vibrate(15, 0, 0.8f, 0.4f);
    Audio().CheckEff("jimudada");
}

void SpellLegoPieceController::LiftOff()
{
    for (const auto& below : downList)
        if (below)
            std::erase(below->upList, Ref<SpellLegoPieceController>(this));
    downList.clear();
    isSpell = false;
    posDelta = {};
    rb->type = BodyType::Dynamic;
    Vibrate(15, 0, 0.8f, 0.4f);
    Audio().CheckEff("jimudada");
}

void SpellLegoPieceController::OnPointerUp(const PointerEvent&)
{
    if (isUnder)
        return;
    rb->KillTweens();
    rb->gravityScale = looseGravity;
    rb->Unfreeze();
    isDown = false;
    isSetStartPos = false;
    if (!isOutFromUp) {
        node->SetPosition(originPos);
        node->SetAngle(0);
    }
}

void SpellLegoPieceController::OnCollisionBegin(const Contact2D& other)
{
    const float loudness = std::clamp(Length(other.relativeVelocity) * impactLoudness, 0.f, 1.f);
    if (loudness > Random::Float())
        Audio().CheckEff("jimudeng", 1, loudness);
    OnCollisionStay(other);
}

void SpellLegoPieceController::OnCollisionStay(const Contact2D& other)
{
    if (!isDown)
        return;
    // The finger is measured from where the brick first touched.
    isSetStartPos = true;
    // Only bricks already pressed on, and lying more than 150 lower, become targets, so a brick
    // level with this one doesn't count.
    const auto brick = other.node->Get<SpellLegoPieceController>();
    if (brick && brick->isSpell && brick->node->AnchoredPosition().y < node->AnchoredPosition().y - beneath &&
        std::ranges::find(targetList, other.node) == targetList.end())
        targetList.push_back(other.node);
}

void SpellLegoPieceController::OnCollisionEnd(const Contact2D&)
{
    isSetStartPos = false;
    // Any contact that ends clears the whole list; bricks still touching get back in through
    // OnCollisionStay.
    targetList.clear();
}

void SpellLegoPieceController::OnTriggerStay(const Contact2D& other)
{
    // A mark fits when its name is contained in the brick's, so several bricks can share one kind
    // of mark.
    const bool isMine = node->name.find(other.node->name) != std::string::npos;
    mark.Touch(other.node, isMine && Distance(Vec2(node->Position()), Vec2(other.node->Position())) < onMark);
    UpdateOk();
}

void SpellLegoPieceController::OnTriggerEnd(const Contact2D& other)
{
    mark.Leave(other.node);
    UpdateOk();
}

void SpellLegoPieceController::UpdateOk()
{
    // A brick in the hand doesn't count, and after its release isOK waits for the next trigger
    // callback.
    isOK = isSpell && !isDown && mark.Get();
}

void SpellLegoPieceController::SpellTo(Ref<Node> targetRt)
{
    const auto target = targetRt->Get<SpellLegoPieceController>();
    const Vec2 t = targetRt->AnchoredPosition(), at = node->AnchoredPosition();
    // The studs sink in: a brick 200 high on another 200 high at y 0 is put at 100 - 24 + 100 =
    // 176.
    const float y = t.y + targetRt->Size().y * 0.5f - studHeight + node->Size().y * 0.5f;
    // The nearest place over the studs; on a tie the first named.
    std::vector<float> xs{t.x};
    // For a wide brick at x 80 over a wide target at 0, the candidates 137, -137 and 0 are 57, 217
    // and 80 away, so 137 is taken. A narrow brick and a wide one are offset by half a pitch,
    // 68.5.
    if (colNum == 2 && target->colNum == 2)
        xs = {t.x + studPitch, t.x - studPitch, t.x};
    else if (colNum != target->colNum)
        xs = {t.x + studPitch / 2, t.x - studPitch / 2};
    const float x = *std::ranges::min_element(xs, {}, [&](float candidate) { return std::abs(candidate - at.x); });
    const Vec2 place{x, y};
    // Resting on two bricks, both must give the same place.
    if (isSpell && Distance(place, at) > samePlace)
        return;
    // The two lists must be kept in step: upList stops the lower brick from being lifted, and
    // downList lets LiftOff undo that.
    downList.push_back(target);
    target->upList.push_back(Ref<SpellLegoPieceController>(this));
    uIDepth->SetOrder(SortingLayer::GameUI, target->uIDepth->order + 1);
    rb->type = BodyType::Static;
    rb->velocity = {};
    node->SetAnchoredPosition(place);
    // Lifting is measured from here, even if the finger goes on in the same drag.
    outStartPos = place;
    isSpell = true;
    Plugins().ShakeScreen(page->node, 0.1f, 0.5f, 30);
    Audio().CheckEff("jimudala");
    Vibrate(15, 0, 0.8f, 0.8f);
}

} // namespace game

/*
 * Dragging the plunger near a drain latches it there, and further dragging moves the cup's bone
 * instead and adds up the distance pumped. Enough pumping pops the plunger off and makes the drain
 * plunge, which throws out an item or traps it, and shrinks the drain when nothing is trapped. The
 * page links the two: it finds the drain to latch on, splashes drops and checks for the win when a
 * drain is gone. A drain's isAnim keeps the plunger from latching on it until its plunge has
 * ended.
 */
#include "levels/tap/flush_toilet/FlushToiletPage.h"

#include <fmt/format.h>

#include "engine/core/Random.h"
#include "engine/input/InputEvent.h"
#include "engine/tween/Tween.h"
#include "toolkit/drag/Reach.h"

namespace game {
namespace {

/// The plunger latches with its pivot this far above a drain's middle.
const Vec2 latchOffset(0, 388);
constexpr float latchDistance = 50;
constexpr float latchSeconds = 0.1f;
/// The travel of the cup's bone, in its own units.
constexpr float lowestStroke = -3;
constexpr float highestStroke = 0.5f;
/// How much pumping loosens a plug.
constexpr float pumpingNeeded = 50;
constexpr int itemKinds = 18;
constexpr float stickChance = 0.1f;
/// A drain must be at least this large to trap an item, and larger than `lastShrinkScale` to shrink without vanishing.
constexpr float trapScale = 0.6f;
constexpr float lastShrinkScale = 0.5f;
constexpr float shrinkStep = 0.26f;
constexpr int splashDrops = 5;
constexpr int aboveEverything = 100;

} // namespace

REGISTER_COMPONENT(FlushToiletPage);
REGISTER_COMPONENT(FlushToiletHoleController);
REGISTER_COMPONENT(FlushToiletPlungerController);

// The page

void FlushToiletPage::OnCreate()
{
    for (const Ref<Node>& child : node->Children())
        if (child->name.starts_with("Hole"))
            holes.push_back(child->Get<FlushToiletHoleController>());
    pars = {node->Find("Par01"), node->Find("Par02")};
}

// Does more than test: on a match it latches the plunger through SetHole. Drains already destroyed
// or still plunging are passed over, and the first one in range is taken.
bool FlushToiletPage::CheckOnHole(FlushToiletPlungerController& plunger)
{
    for (const auto& hole : holes) {
        if (!hole || hole->isAnim)
            continue;
        const Vec2 latch = hole->node->AnchoredPosition() + latchOffset;
        if (Distance(latch, plunger.node->AnchoredPosition()) < latchDistance) {
            plunger.SetHole(hole);
            return true;
        }
    }
    return false;
}

void FlushToiletPage::ShowSFX(Vec2 anchorPos)
{
    Start(SFXCoroutine(anchorPos));
}

void FlushToiletPage::CheckWin()
{
    if (std::ranges::none_of(holes, [](const auto& hole) { return static_cast<bool>(hole); }))
        Win();
}

Routine FlushToiletPage::SFXCoroutine(Vec2 anchorPos)
{
    for (int i = 0; i < splashDrops; ++i) {
        const Ref<Node> drop = Random::Pick(pars)->Copy(node);
        drop->SetAnchoredPosition(anchorPos);
        // The direction is stretched to an ellipse: (0.6, 0.8) with 150 across and 100 along lands
        // the drop 90 to the side and 80 up.
        const Vec2 way = Normalized(Random::InUnitCircle());
        const float across = static_cast<float>(Random::Int(100, 170));
        const float along = static_cast<float>(Random::Int(50, 120));
        drop->ScaleTo(0.5f, 0.5f);
        drop->JumpTo(anchorPos + way * Vec2(across, along), 200, 1, 0.3f, Space::Anchored).OnComplete(drop, [drop] {
            drop->Destroy(Random::Float(0.2f, 0.5f));
        });
        drop->SetActive(true);
        co_await NextFrame();
    }
}

// A drain

void FlushToiletHoleController::OnCreate()
{
    page = node->GetAbove<FlushToiletPage>();
    unitRt = node->Find("Unit");
    rt = node;
    generatePoint = node->Find("Mask")->Position();
}

void FlushToiletHoleController::OnUpdate()
{
    if (IsDeveloperKeyDown(Key::Space))
        OutSomething(1);
}

// Runs one plunge as a chain: a squash of 0.05 s, a stretch of 0.1 s begun in OutStep and a return
// of 0.3 s begun in SettleStep, whose end clears isAnim. A call during that time is dropped.
void FlushToiletHoleController::OutSomething(int num)
{
    if (isAnim)
        return;
    isAnim = true;
    unitRt->KillTweens();
    unitRt->ScaleTo(Vec3(1.15f, 0.5f, 0), 0.05f).OnComplete(this, [this, num] { OutStep(num); });
}

Ref<Node> FlushToiletHoleController::MakeItem()
{
    const std::string name = fmt::format("Item{:02}", Random::Int(1, itemKinds + 1));
    const Ref<Node> item = page->node->Find(name)->Copy(page->node);
    // One below the rim's front, so the item first shows from behind it. FlyOut lifts it above
    // everything 0.2 s into its flight.
    UIDepth::Of(item)->SetOrder(SortingLayer::GameUI, UIDepth::Of(node->Find("Mask"))->order - 1);
    item->SetPosition(generatePoint);
    item->SetActive(true);
    return item;
}

void FlushToiletHoleController::FlyOut(Ref<Node> item, float angle)
{
    const float reach = static_cast<float>(Random::Int(300, 550));
    const float side = Random::Int(-1, 1) < 0 ? -1.f : 1.f;
    const float rise = static_cast<float>(Random::Int(-300, 300));
    const Vec2 from = rt->AnchoredPosition();
    item->SpinTo(angle, 0.7f);
    item->Timer(0.2f).OnComplete(item, [item] { UIDepth::Of(item)->SetOrder(SortingLayer::GameUI, aboveEverything); });
    item->JumpTo({from.x + side * reach, from.y + rise}, static_cast<float>(Random::Int(700, 1100)), 1, 0.7f,
                 Space::Anchored);
}

void FlushToiletHoleController::OutStep(int num)
{
    // A trapped item takes up the next plunge: it is thrown out and no new one is made. Clearing
    // stuckObj here lets SettleStep shrink the drain in that same plunge.
    if (!stuckObj) {
        for (int i = 0; i < num; ++i) {
            const Ref<Node> item = MakeItem();
            if (Random::Float() < stickChance && node->Scale().x > trapScale) {
                item->MoveTo(rt->Position(), 0.2f).SetEase(Ease::Linear);
                item->RotateTo(static_cast<float>(Random::Int(-15, 15)), 0.2f).SetEase(Ease::Linear);
                stuckObj = item;
            } else {
                const bool tumbles = Random::Float() >= 0.8f;
                FlyOut(item, tumbles ? 1080.f : static_cast<float>(Random::Int(-90, 90)));
            }
        }
    } else {
        const float angle = static_cast<float>(Random::Int(-90, 90));
        FlyOut(stuckObj, Random::Float() < 0.8f ? angle : angle + 1080);
        stuckObj = {};
    }
    page->node->ShakePosition(0.1f, {.strength = Vec3(20), .vibrato = 30, .randomness = 90});
    unitRt->ScaleTo(Vec3(0.5f, 1.5f, 0), 0.1f).OnComplete(this, [this] { SettleStep(); });
}

void FlushToiletHoleController::SettleStep()
{
    page->ShowSFX(rt->AnchoredPosition());
    if (!stuckObj) {
        const float scale = node->Scale().x;
        // From a scale of 1, a drain goes to 0.74 and then 0.48, and the next plunge takes it
        // away. A plunge that leaves an item trapped skips the shrinking and so adds one more.
        if (scale > lastShrinkScale) {
            node->ScaleTo(node->Scale() - shrinkStep, 0.3f);
        } else {
            node->ScaleTo(0, 0.3f).OnComplete(this, [this] {
                // Destroying the node takes this controller and its page reference with it, so the
                // page is held in a local first. The drain must be gone before CheckWin looks for
                // any that are left.
                const Ref<FlushToiletPage> owner = page;
                node->DestroyNow();
                owner->CheckWin();
            });
        }
    }
    unitRt->ScaleTo(Vec3(1, 1, 0), 0.3f).OnComplete(this, [this] { isAnim = false; });
}

// The plunger

void FlushToiletPlungerController::OnCreate()
{
    page = node->GetAbove<FlushToiletPage>();
    rt = node;
    mainBone = node->Find("PlungerSprite/bone_1");
    originMainBonePos = mainBone->LocalPosition();
}

void FlushToiletPlungerController::OnStart()
{
    Start("MovedSFXCoroutine", MovedSFXCoroutine());
}

void FlushToiletPlungerController::SetHole(Ref<FlushToiletHoleController> hole)
{
    // Pumping starts from zero on each latch, but a release in between keeps what has been pumped
    // so far.
    operateDistance = 0;
    currentHole = hole;
    isInHole = true;
    node->KillTweens();
    node->MoveTo(hole->node->AnchoredPosition() + latchOffset, latchSeconds, Space::Anchored);
}

void FlushToiletPlungerController::OnPointerDown(const PointerEvent& event)
{
    if (IsGameLevelPaused())
        return;
    isDown = true;
    node->KillTweens();
    const Vec2 finger = event.WorldPosition();
    posDelta = Vec2(node->Position()) - finger;
    // Ties the bone to the finger by their difference, so the cup does not jump when the finger
    // takes hold.
    mainBoneDelta = Vec2(mainBone->LocalPosition()) - finger;
    lastPoint = mainBone->LocalPosition();
    Vibrate(15, 0, 0.8f, 0.8f);
}

void FlushToiletPlungerController::OnDrag(const PointerEvent& event)
{
    if (!isDown || IsGameLevelPaused())
        return;
    if (isInHole) {
        PumpTo(event);
        return;
    }
    isMoved = false;
    node->SetPosition(Vec3(event.WorldPosition() + posDelta, 0));
    Reach::Keep(node);
    if (page->CheckOnHole(*this)) {
        Audio().PlayEFF("xipan1");
        // Taken again at the moment of latching, because the finger has travelled since the press.
        // With the bone at 0 and the finger at 2 the difference is -2, so moving the finger to 1
        // gives a stroke of -1.
        mainBoneDelta = Vec2(mainBone->LocalPosition()) - event.WorldPosition();
    }
    lastPoint = mainBone->LocalPosition();
}

void FlushToiletPlungerController::PumpTo(const PointerEvent& event)
{
    const float stroke = std::clamp(mainBoneDelta.y + event.WorldPosition().y, lowestStroke, highestStroke);
    mainBone->SetLocalPosition(Vec3(mainBone->LocalPosition().x, stroke, 0));
    operateDistance += std::abs(lastPoint.y - stroke);
    isMoved = true;
    // A full sweep of the bone is 3.5, so fourteen add up to 49 and the fifteenth passes 50. The
    // plunger lets go on an upward move, so if that sweep goes down, it pops on the way back up.
    if (operateDistance > pumpingNeeded && lastPoint.y < stroke)
        PopOff();
    lastPoint = mainBone->LocalPosition();
}

void FlushToiletPlungerController::PopOff()
{
    isMoved = false;
    node->KillTweens();
    const float across = static_cast<float>(Random::Int(-150, 150));
    const Vec2 jump(across, static_cast<float>(Random::Int(400, 500)));
    node->MoveTo(Reach::Nearest(node, node->AnchoredPosition() + jump, Space::Anchored), 0.1f, Space::Anchored)
        .SetEase(Ease::OutExpo);
    mainBone->SetLocalPosition(originMainBonePos);
    // Ends the drag although the finger may still be down. Later moves are ignored until a new
    // press, so the plunger is not pulled back to the finger.
    isDown = false;
    isInHole = false;
    if (currentHole) {
        Audio().PlayEFF("xipan2");
        currentHole->OutSomething(1);
        currentHole = {};
    }
    Vibrate(15, 0, 1, 0.4f);
}

void FlushToiletPlungerController::OnPointerUp(const PointerEvent&)
{
    isMoved = false;
    isDown = false;
    Vibrate(15, 0, 0.8f, 0.4f);
}

Routine FlushToiletPlungerController::MovedSFXCoroutine()
{
    Vec2 lastPos = mainBone->LocalPosition();
    bool isUp = true;
    while (true) {
        if (isInHole && isDown && isMoved) {
            const Vec2 bone = mainBone->LocalPosition();
            const bool goesUp = bone.y > lastPos.y || (bone.y == lastPos.y && isUp);
            // Squeaks when the bone turns round, if it has moved more than 0.03 since the last
            // position noted, and then about four times in five. An equal height counts as going
            // on in the same direction.
            if (goesUp != isUp && Distance(lastPos, bone) > 0.03f && Random::Float() > 0.2f)
                Audio().PlayEFF(fmt::format("xiangjiaojiya{}", Random::Int(1, 6)));
            isUp = goesUp;
            lastPos = bone;
        }
        // Cleared each frame, so a finger held still makes no sound until another drag sets it.
        isMoved = false;
        co_await NextFrame();
    }
}

} // namespace game

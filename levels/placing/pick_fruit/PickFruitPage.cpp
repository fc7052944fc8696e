/*
 * Turns presses, drags and releases on oranges and leaves into bending branches, tearing and
 * falling. While an item hangs, the press stores its start, each drag bends the branch through
 * Pulled, and a release springs it back; a pull past the item's own random distance makes it a
 * free body. A torn orange can be picked up and carried again until it enters the jar's trigger,
 * which counts it on the page. A torn leaf ignores the finger.
 */
#include "levels/placing/pick_fruit/PickFruitPage.h"

#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "toolkit/drag/Reach.h"

namespace game {
namespace {

constexpr int oursToWin = 22;
constexpr float heavyGravity = 9;
constexpr float pixelsPerDegree = 30;
constexpr float tearSpringSeconds = 0.2f;
constexpr float releaseSpringSeconds = 0.3f;
constexpr float soundSpeed = 0.1f;

float RandomFallDistance()
{
    return static_cast<float>(Random::Int(100, 200));
}

Vec2 WorldOf(const PointerEvent& event)
{
    return Camera::Main()->ScreenToWorld(event.position);
}

} // namespace

REGISTER_COMPONENT(PickFruitPage);
REGISTER_COMPONENT(PickFruitController);
REGISTER_COMPONENT(PickFruitLeafController);

// Distance in any direction counts towards the tear, but only the vertical part bends the branch.
// A pull 90 pixels straight down gives 3 degrees: -3 when the branch's pivot is in its left half,
// +3 otherwise, so the free end dips on either side.
bool BranchPull::Pulled(Ref<Node> item, Vec2 pointer) const
{
    if (Distance(startPos, pointer) > fallDistance)
        return true;
    const Ref<Node> branch = item->Parent();
    const float angle = (startPos.y - pointer.y) / pixelsPerDegree;
    branch->SetAngles(Vec3(0, 0, branch->Pivot().x < 0.5f ? -angle : angle), Space::Local);
    return false;
}

void BranchPull::TearOff(Ref<Node> item, Body2D& body)
{
    const Ref<Node> branch = item->Parent();
    SpringBack(branch, tearSpringSeconds);
    body.Unfreeze();
    // From here on the item's parent is no longer the branch, so callers must set isFallFromTree,
    // or a release would turn the wrong node.
    item->SetParent(branch->Parent());
}

void BranchPull::SpringBack(Ref<Node> branch, float seconds)
{
    branch->KillTweens();
    branch->RotateTo(0.f, seconds, Space::Local).SetEase(Ease::OutBounce);
}

void PickFruitController::OnCreate()
{
    page = node->GetAbove<PickFruitPage>();
    rb = node->Get<Body2D>();
    fallDistance = RandomFallDistance();
}

void PickFruitController::OnColliderPress(const PointerEvent& event)
{
    if (isOk || page->IsWin || IsGameLevelPaused())
        return;
    rb->velocity = {};
    rb->angularVelocity = 0;
    rb->gravityScale = 0;
    posDelta = Vec2(node->Position()) - WorldOf(event);
    if (!isFallFromTree) {
        // The branch may still be springing back from an earlier release, and that tween would
        // fight the angles the drag sets.
        node->Parent()->KillTweens();
        Audio().PlayEFF("zizi");
        startPos = event.position;
    }
}

void PickFruitController::OnColliderDrag(const PointerEvent& event)
{
    if (isOk || page->IsWin || IsGameLevelPaused())
        return;
    if (isFallFromTree) {
        rb->MovePosition(Reach::Nearest(node, WorldOf(event) + posDelta));
        return;
    }
    if (!Pulled(node, event.position))
        return;
    TearOff(node, *rb);
    isFallFromTree = true;
    node->SetLayer("UI");
    Audio().PlayEFF("kala");
    Audio().StopEFF("zizi");
    Vibrate(15, 0, 0.8f, 0.8f);
}

void PickFruitController::OnColliderRelease(const PointerEvent&)
{
    // Unlike press and drag, a release is handled while paused; otherwise the gravity that the
    // press switched off would stay off.
    if (isOk || page->IsWin)
        return;
    Audio().StopEFF("zizi");
    rb->gravityScale = heavyGravity;
    if (!isFallFromTree)
        SpringBack(node->Parent(), releaseSpringSeconds);
}

void PickFruitController::OnTriggerBegin(const Contact2D& other)
{
    if (!isFallFromTree || isOk || other.node->name != "Bottle")
        return;
    isOk = true;
    // The press set gravity to zero, and with isOk set the release returns early, so an orange
    // still held must get its weight back here.
    rb->gravityScale = heavyGravity;
    // Raised before it is compared: the 22nd orange gives 22 > 22, which is false, and the 23rd
    // wins.
    if (++page->count > oursToWin)
        page->Win();
}

void PickFruitController::OnCollisionBegin(const Contact2D& other)
{
    if (other.node->name == "Bottle")
        Audio().PlayEFF("qiaoguanzidongdong");
    else if (Length(rb->velocity) > soundSpeed)
        Audio().CheckEff("juzipeng");
}

void PickFruitLeafController::OnCreate()
{
    rb = node->Get<Body2D>();
    fallDistance = RandomFallDistance();
}

void PickFruitLeafController::OnColliderPress(const PointerEvent& event)
{
    if (isFallFromTree)
        return;
    node->Parent()->KillTweens();
    startPos = event.position;
}

void PickFruitLeafController::OnColliderDrag(const PointerEvent& event)
{
    if (isFallFromTree || !Pulled(node, event.position))
        return;
    TearOff(node, *rb);
    isFallFromTree = true;
    node->SetPosition(Vec3(WorldOf(event), 0));
    rb->gravityScale = Random::Float(0.5f, 1);
    rb->AddForce(Vec2(static_cast<float>(Random::Int(-80, 80)), rb->velocity.y));
    rb->angularVelocity = static_cast<float>(Random::Int(-90, 90));
    Vibrate(15, 0, 0.8f, 0.4f);
    Audio().PlayEFF("zhaishuyeka");
}

void PickFruitLeafController::OnColliderRelease(const PointerEvent&)
{
    if (isFallFromTree)
        return;
    SpringBack(node->Parent(), releaseSpringSeconds);
}

void PickFruitLeafController::OnUpdate()
{
    // Fallen below the screen, it is out of sight for good.
    if (isFallFromTree && node->Position().y < Camera::Main()->ScreenToWorld(Vec2(0, -Screen::height * 0.1f)).y)
        node->Destroy();
}

} // namespace game

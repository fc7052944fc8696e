/*
 * Runs a crane game as a loop of hanging, dropping and judging containers. A press releases the
 * hanging container and starts a timer; the container's own contact callback then decides whether
 * it has come to rest. If it has, it is parked on the background, the timer is stopped and the
 * next one is hung; if the timer runs out first, the same container is hung again and a failure is
 * counted. The isOk flags drive both the choice of the next container and the win, and canRelease
 * allows one drop for each hanging.
 */
#include "levels/physics/stacking_containers/StackingContainersPage.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/Canvas.h"

namespace game {
namespace {

/// The seconds after a drop by which the container must have come to rest.
constexpr float settleSeconds = 2.3f;
/// Seconds a degree when the swing goes on from where the spreader stands.
constexpr float secondsPerDegree = 2.f / 50;
constexpr float releaseExtraSeconds = 0.2f;
constexpr float creakLead = 0.3f;
/// Between the bottom of the spreader and the top of the container, in canvas units.
constexpr float hangGap = 55;
constexpr float fallingGravityScale = 10;
/// At rest: slower than this in world units a second, turning slower than this in degrees a second, and level
/// within this many degrees.
constexpr float restSpeed = 0.1f;
constexpr float restSpin = 0.1f;
constexpr float restTilt = 1;
constexpr float scrollSeconds = 0.8f;
/// The view scrolls for resting containers below this count: one fewer on narrow screens, whose stacks show less.
constexpr int wideScrollLimit = 12;
constexpr int narrowScrollLimit = 11;
constexpr float narrowestWideRatio = 0.5625f;

// Brings an angle into -180 to 180 so that a tilt can be compared by its size: 359.5 becomes -0.5,
// which counts as level. The remainder keeps the sign of its input, hence a correction on both
// sides.
float Signed(float angle)
{
    angle = std::fmod(angle, 360.f);
    if (angle > 180)
        angle -= 360;
    if (angle < -180)
        angle += 360;
    return angle;
}

} // namespace

REGISTER_COMPONENT(StackingContainersPage);
REGISTER_COMPONENT(ContainerSuckerController);
REGISTER_COMPONENT(StackingContainesController);
REGISTER_COMPONENT(CloudMono);

void StackingContainersPage::OnCreate()
{
    suckerController = node->Find("Sucker")->Get<ContainerSuckerController>();
    // Collected once, while the containers are still children of the page; hanging and parking
    // move them to other parents later.
    for (const Ref<Node>& child : node->Children())
        if (const auto container = child->Get<StackingContainesController>())
            containers.push_back(container);
}

void StackingContainersPage::OnStart()
{
    for (const Ref<Node>& cloud : node->Find("Clouds")->Children())
        cloud->Add<CloudMono>();
    GetUpContainer();
}

void StackingContainersPage::OnUpdate()
{
    if (Input::WasPressed() && canRelease) {
        // Cleared before the drop, so further presses do nothing until GetUp sets it again.
        canRelease = false;
        suckerController->ReleaseContainer();
        settleTimer = Start(Settle());
    }
}

Routine StackingContainersPage::Settle()
{
    // OtherGetUp stops the routine during this wait when the container is parked in time, and then
    // neither line below runs.
    co_await Seconds(settleSeconds);
    GetUpContainer();
    Failed();
}

void StackingContainersPage::GetUpContainer()
{
    // A dropped container that did not settle still has isOk false, so it is found again before
    // those after it. Once all are parked nothing is hung, and canRelease stays false.
    for (const Ref<StackingContainesController>& container : containers)
        if (!container->isOk) {
            suckerController->Hang(container);
            return;
        }
}

void StackingContainersPage::OtherGetUp()
{
    settleTimer.Stop();
    GetUpContainer();
}

void StackingContainersPage::MoveDown(Ref<StackingContainesController> container)
{
    const Ref<Node> background = node->Find("Background");
    // As a child of the background, the container scrolls along with the stack.
    container->node->SetParent(background);
    ++moveDownCount;
    const int limit = Screen::width / Screen::height > narrowestWideRatio ? wideScrollLimit : narrowScrollLimit;
    // The first parked container does not scroll the view. With a limit of 12, the counts 2 to 11
    // do, each by the height of the container just parked.
    if (moveDownCount >= 2 && moveDownCount < limit)
        background->ShiftBy({0, -container->rt->Size().y, 0}, scrollSeconds, Space::Local);
    if (std::ranges::all_of(containers, [](const auto& one) { return one->isOk; }))
        Win();
}

void ContainerSuckerController::Describe(Fields& fields)
{
    fields("rotateRange", rotateRange);
    fields("duration", duration);
}

void ContainerSuckerController::OnCreate()
{
    page = node->GetAbove<StackingContainersPage>();
    rb = node->Get<Body2D>();
}

void ContainerSuckerController::RotateAnima()
{
    // The flag is flipped after the target is chosen: if it is true, this swing goes to
    // +rotateRange and the flag becomes false, which SwingOn reads as +rotateRange too.
    const float to = rotateDirectionIsLeft ? rotateRange : -rotateRange;
    rotateDirectionIsLeft = !rotateDirectionIsLeft;
    swing = rb->RotateTo(to, duration).SetEase(Ease::Linear).OnComplete(this, [this] { RotateAnima(); });
    After(duration - creakLead, [] { Audio().PlayEFF("jizhuangxiangshengzi" + std::to_string(Random::Int(1, 4))); });
}

void ContainerSuckerController::SwingOn(float extra)
{
    // Unlike RotateAnima, this leaves the flag alone, so an interrupted swing keeps its side. With
    // a range of 25, going on from 0 takes 25 * 0.04 = 1 second. The pace equals that of a full
    // swing only while duration is 0.08 times rotateRange.
    const float to = rotateDirectionIsLeft ? -rotateRange : rotateRange;
    const float seconds = std::abs(to - rb->Rotation()) * secondsPerDegree + extra;
    swing = rb->RotateTo(to, seconds).SetEase(Ease::Linear).OnComplete(this, [this] { RotateAnima(); });
}

void ContainerSuckerController::Hang(Ref<StackingContainesController> container)
{
    // The old tween has to end first, or two would turn the same body.
    swing.Kill();
    rb->Halt();
    rb->FreezeAll();
    currentContainer = container->node;
    container->GetUp(node);
    SwingOn(0);
    // The swing turns the body, so rotation is released again after the freeze.
    rb->freezeRotation = false;
}

void ContainerSuckerController::ReleaseContainer()
{
    if (!currentContainer)
        return;
    swing.Kill();
    rb->FreezeAll();
    const auto container = currentContainer->Get<StackingContainesController>();
    // The joint must let go before gravity can pull the container away. It remains a child of the
    // spreader until MoveDown.
    container->hj->SetEnabled(false);
    container->rb->gravityScale = fallingGravityScale;
    rb->Halt();
    rb->freezeRotation = false;
    SwingOn(releaseExtraSeconds);
}

void StackingContainesController::OnCreate()
{
    page = node->GetAbove<StackingContainersPage>();
    rb = node->Get<Body2D>();
    hj = node->Get<FixedJoint2D>();
    rt = node;
}

void StackingContainesController::GetUp(Ref<Node> sucker)
{
    node->SetParent(sucker);
    node->SetAngle(0, Space::Local);
    // Half of each height plus the gap: a spreader 200 high and a container 260 high give -100 -
    // 130 - 55 = -285.
    const float below = -sucker->Size().y / 2 - rt->Size().y / 2 - hangGap;
    rt->SetAnchoredPosition({0, below});
    rb->gravityScale = 0;
    rb->Halt();
    hj->connectedBody = sucker->Get<Body2D>();
    // Held where it now hangs.
    hj->connectedAnchor.reset();
    // Enabled only after the container has been placed and halted, since the joint holds it where
    // it is at that moment.
    hj->SetEnabled(true);
    page->canRelease = true;
    canShake = true;
}

void StackingContainesController::OnCollisionBegin(const Contact2D&)
{
    if (canShake) {
        // Only the first impact after each hanging shakes the scene; later bounces just make the
        // sound.
        canShake = false;
        Plugins().ShakeScreen(page->node->Find("Clouds"), 0.08f, 1, 50);
        Plugins().ShakeScreen(page->node->Find("Background/Bg"), 0.08f, 1, 50);
        Vibrate(15, 0, 0.8f, 0.8f);
    }
    Audio().CheckEff("jizhuangxiangpengzhuang");
}

void StackingContainesController::OnCollisionStay(const Contact2D&)
{
    // The size of the spin: a container still turning either way has not come to rest.
    if (isOk || glm::length(rb->velocity) >= restSpeed || std::abs(rb->angularVelocity) >= restSpin ||
        std::abs(Signed(node->Angle())) >= restTilt)
        return;
    // Set before the calls below: MoveDown counts this container towards the win, and OtherGetUp
    // must pass over it.
    isOk = true;
    Audio().CheckEff("jizhuangxiangluodi");
    rb->type = BodyType::Static;
    page->MoveDown(Ref<StackingContainesController>(this));
    page->OtherGetUp();
}

void CloudMono::OnCreate()
{
    rt = node;
    if (const auto canvas = node->GetAbove<Canvas>())
        scaleFactor = canvas->ScaleFactor();
    startSpeed = Random::Float(1, 3);
}

void CloudMono::OnPhysicsStep()
{
    // Half the screen in canvas units. At 1440 pixels and a scale of 1 this is 720, so a cloud 300
    // wide wraps below -1020 and reappears at 1020.
    const float half = Screen::width / scaleFactor * 0.5f;
    const float width = rt->Size().x;
    // The speed is in canvas units per physics step, not per second.
    float x = rt->AnchoredPosition().x - startSpeed;
    if (x < -half - width)
        x = half + width;
    rt->SetAnchoredPosition({x, rt->AnchoredPosition().y});
}

} // namespace game

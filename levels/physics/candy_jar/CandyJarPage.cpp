/*
 * Runs a level in two stages, joined by canDrag on the page. LidMono adds up the time the finger
 * sweeps right across the lid, then frees the lid and sets canDrag; until then JarController
 * ignores the pointer. Each sweet destroys itself once it is out of view or far below, and the
 * page wins when the candy node has no children left. Gravity is global, so the page raises it on
 * creation and puts it back on exit.
 */
#include "levels/physics/candy_jar/CandyJarPage.h"

#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/physics3d/Physics3D.h"
#include "engine/render/Camera.h"
#include "engine/render/VisibilityWatch.h"

namespace game {
namespace {

constexpr float gravityFactor = 1.5f;
/// The ray that finds the lid passes through the closed jar.
const std::string passedLayer = "IgnoreRaycast";
const std::string pressedLayer = "Default";
/// The least rightward sweep of the finger, in world units a frame, that turns the lid.
constexpr float sweepPerFrame = 0.1f;
constexpr float liftPerFrame = 0.005f;
constexpr float turnPerFrame = -1.5f;
constexpr float secondsToOpen = 1.2f;
constexpr float lidSpin = 2;
constexpr float lidLifetime = 5;
constexpr float lostDepth = -25;
/// From this distance in world units the jar follows the finger at the least share.
constexpr float dragReach = 15;
constexpr float leastFollow = 0.5f;
constexpr float returnSeconds = 0.5f;
const std::vector<std::string> clinks = {"boliguanda", "boliguanda2", "boliguanda3"};

} // namespace

REGISTER_COMPONENT(CandyJarPage);
REGISTER_COMPONENT(LidMono);
REGISTER_COMPONENT(CandyMono);
REGISTER_COMPONENT(JarController);

void CandyJarPage::OnCreate()
{
    candy = node->Find("candy");
    // Must be read before the scaling below, as OnExit restores this value.
    originalGravity = Physics3D::Gravity();
    Physics3D::SetGravity(originalGravity * gravityFactor);
    node->Find("jar/lid")->Add<LidMono>();
}

void CandyJarPage::OnStart()
{
    for (const Ref<Node>& one : candy->Children())
        one->Add<CandyMono>();
}

void CandyJarPage::OnUpdate()
{
    if (!IsWin && candy->ChildCount() == 0)
        Win();
}

void CandyJarPage::OnExit()
{
    // Here rather than when the page is destroyed, which may come after the next page has read the gravity.
    Physics3D::SetGravity(originalGravity);
    GameLevel::OnExit();
}

void LidMono::OnUpdate()
{
    const Vec2 p = Input::WorldPosition();
    // A new press starts from its own point, so the distance from where the finger last was does
    // not count as a sweep.
    if (Input::WasPressed())
        StartPos = p;
    if (!Input::IsHeld())
        return;
    const Ray ray = Camera::Main()->ScreenRay(Input::Position());
    const auto hit = Physics3D::CastRay(ray, Physics3D::endless, {.except = {passedLayer}});
    if (!hit || hit->node->name != "lid")
        return;
    if (p.x - StartPos.x > sweepPerFrame) {
        // The step follows the lid's own z axis, which the turn about that same axis leaves
        // unchanged. At 60 frames a second, 1.2 seconds of sweeping raises the lid about 0.36
        // units and turns it about 108 degrees.
        node->SetLocalPosition(node->LocalPosition() + node->Rotation(Space::Local) * Vec3(0, 0, -liftPerFrame));
        node->SetRotation(node->Rotation(Space::Local) * FromAngles({0, 0, turnPerFrame}), Space::Local);
        Audio().CheckEff("ninggaizi");
        // The timer is not reset between strokes, so several short sweeps add up.
        timer += Time::Delta();
        if (timer > secondsToOpen && !isOk)
            ComeOff();
    }
    StartPos = p;
}

void LidMono::ComeOff()
{
    // The lid lives on for a few seconds with its timer past the limit; this flag keeps it from
    // coming off again.
    isOk = true;
    const Ref<Node> jar = node->Parent();
    jar->SetLayer(pressedLayer);
    for (int i = 0; i < 2 && i < jar->ChildCount(); ++i)
        jar->Child(i)->SetLayer(pressedLayer);
    jar->GetAbove<CandyJarPage>()->canDrag = true;
    const auto body = node->Get<Body3D>();
    body->Unfreeze();
    body->type = BodyType::Dynamic;
    body->angularVelocity = {0, 0, Random::Float(-lidSpin, lidSpin)};
    Vibrate(10, 0, 0.3f, 0.3f);
    Audio().PlayEFF("paopao1");
    node->Destroy(lidLifetime);
}

void CandyMono::OnCreate()
{
    node->GetOrAdd<VisibilityWatch>()->becameInvisible.Add(this, [this] { node->Destroy(); });
}

void CandyMono::OnUpdate()
{
    // A second way out, by depth, beside the visibility callback.
    if (node->Position().y < lostDepth)
        node->Destroy();
}

void CandyMono::OnCollisionBegin(const Contact3D& contact)
{
    const Ref<Node> other = contact.body ? contact.body->node : contact.node;
    if (other->name == "jar")
        Audio().PlayRandomEFF(clinks);
}

void JarController::OnCreate()
{
    rb = node->Get<Body3D>();
    page = node->GetAbove<CandyJarPage>();
}

bool JarController::CanDrag()
{
    return page && page->canDrag;
}

void JarController::OnColliderPress(const PointerEvent& event)
{
    if (!CanDrag())
        return;
    // Stops the glide home from an earlier release, which would otherwise pull against the finger.
    node->KillTweens();
    startPos = event.WorldPosition();
    currentPos = Vec2(node->Position());
}

void JarController::OnColliderDrag(const PointerEvent& event)
{
    if (!CanDrag())
        return;
    const Vec2 d = event.WorldPosition() - startPos;
    // The share shrinks with the distance of the wanted position from the origin: at 3 units it is
    // 1 - 3/15 = 0.8, at 10 units 0.33 is raised to 0.5. A jar taken at the origin and dragged 3
    // units right thus moves 2.4.
    const float k = std::clamp(1 - glm::length(currentPos + d) / dragReach, leastFollow, 1.f);
    rb->MovePosition({currentPos + d * k, 0});
}

void JarController::OnColliderRelease(const PointerEvent&)
{
    if (!CanDrag())
        return;
    node->KillTweens();
    node->MoveTo(Vec3(0), returnSeconds);
}

} // namespace game

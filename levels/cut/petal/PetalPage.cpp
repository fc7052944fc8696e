/*
 * Bends a petal through two material values as the finger pulls, and plucks it once it has been
 * stretched to the limit for a short time. Drag events set the bend, while the frame update counts
 * the time and then carries the petal after the finger. isFall marks a petal that is off but may
 * still be held, and isOk one that has been let go. Petals enlist with the page at their start and
 * leave on that release, and the page wins when its list has run empty.
 */
#include "levels/cut/petal/PetalPage.h"

#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/physics3d/Body3D.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"

namespace game {
namespace {

/// The bend follows the finger's motion across the petal and along it, so many times over, within these limits.
constexpr float sidewaysGain = -14, stretchGain = 2;
// With these gains the bend is full at about 1.8 world units across (25 / 14) and at 2.5 units
// along (5 / 2).
constexpr float sidewaysLimit = 25, stretchLeast = -3, stretchMost = 5;
/// World units a second at which a petal that has come off catches up with the finger.
constexpr float followSpeed = 50;
/// Its spring back: to an overshoot of a third on the other side, then home, at so many shares of the way a second.
constexpr float overshoot = -3, overshootRate = 18, homeRate = 12;
constexpr float closeEnough = 0.1f;
/// A petal that falls has left the screen by then.
constexpr float fallenSeconds = 3;

Vec2 PointerInWorld(Vec2 screenPoint)
{
    return Camera::World()->ScreenToWorld(screenPoint);
}

} // namespace

REGISTER_COMPONENT(PetalPage);
REGISTER_COMPONENT(PetalController);

// The page

void PetalPage::AddPetal(Ref<PetalController> petal)
{
    petals.push_back(petal);
    hasListed = true;
}

void PetalPage::RemovePetal(const PetalController* petal)
{
    std::erase_if(petals, [&](const Ref<PetalController>& listed) { return listed.Get() == petal; });
}

void PetalPage::OnUpdate()
{
    // The list is also empty before the first petal enlists, so hasListed keeps the level from
    // being won at the start.
    if (!IsWin && hasListed && petals.empty())
        Win();
}

// A petal

void PetalController::Describe(Fields& fields)
{
    fields("signAngle", signAngle);
}

void PetalController::OnCreate()
{
    page = node->GetAbove<PetalPage>();
    // At a signAngle of 90 the turn is 0 and pulling up stretches the petal; at 0 the turn is -90
    // and pulling left does.
    currentRotate = signAngle - 90;
    mr = node->Get<ModelView>();
    targetDragTime = Random::Float(0.3f, 0.6f);
}

void PetalController::OnStart()
{
    page->AddPetal(this);
}

Vec2 PetalController::Bend() const
{
    // The material holds the only copy of the bend, so a spring back starts from what is on
    // screen.
    return {mr->material.Float("_MoveX"), mr->material.Float("_MoveY")};
}

void PetalController::SetBend(Vec2 bend)
{
    mr->material.Set("_MoveX", bend.x);
    mr->material.Set("_MoveY", bend.y);
}

void PetalController::OnColliderPress(const PointerEvent& event)
{
    if (isOk || IsGameLevelPaused())
        return;
    isOneceDrag = true;
    posDelta = PointerInWorld(event.position);
    Audio().PlayEFF("zizi");
}

void PetalController::OnColliderDrag(const PointerEvent& event)
{
    if (isOk || isFall || IsGameLevelPaused())
        return;
    const Vec2 pull = PointerInWorld(event.position) - posDelta;
    const float turn = Radians(currentRotate);
    const float across = pull.x * std::cos(turn) - pull.y * std::sin(turn);
    const float along = pull.x * std::sin(turn) + pull.y * std::cos(turn);
    const Vec2 bend{std::clamp(sidewaysGain * across, -sidewaysLimit, sidewaysLimit),
                    std::clamp(stretchGain * along, stretchLeast, stretchMost)};
    SetBend(bend);
    // Reaching full stretch latches isDraging until release: easing off afterwards neither stops
    // nor restarts the timer. The clamp yields exactly stretchMost, so a pull of 2.6 along, 5.2
    // before the clamp, passes the test.
    if (isOneceDrag) {
        if (bend.y >= stretchMost) {
            dragTimer = 0;
            isDraging = true;
            isOneceDrag = false;
        } else {
            isDraging = false;
        }
    }
}

void PetalController::OnUpdate()
{
    if (!isDraging)
        return;
    // Counted here rather than in the drag handler, so time also passes while the finger holds
    // still.
    dragTimer += Time::Delta();
    if (dragTimer <= targetDragTime)
        return;
    const Vec3 at = node->Position();
    const Vec2 to = PointerInWorld(Input::Position());
    node->SetPosition(MoveTowards(at, Vec3(to, at.z), followSpeed * Time::Delta()));
    if (!isFall)
        ComeOff();
}

void PetalController::ComeOff()
{
    const Ref<Node> flower = node->Parent();
    flower->ShakePosition(0.1f, {.strength = Vec3(0.05f), .vibrato = 10, .randomness = 90, .fadeOut = true});
    flower->ShakeScale(0.1f, {.strength = Vec3(0.01f), .vibrato = 10, .randomness = 90, .fadeOut = true});
    Start(SpringBack());
    Audio().StopEFF("zizi");
    Audio().PlayEFF("zhaishuyeka");
    Vibrate(10, 0, 0.8f, 1);
    isFall = true;
}

void PetalController::OnColliderRelease(const PointerEvent&)
{
    if (isOk)
        return;
    isDraging = false;
    isOneceDrag = false;
    Audio().StopEFF("zizi");
    if (!isFall) {
        Start(SpringBack());
        return;
    }
    // Set first so that the falling petal ignores further presses. It leaves the list now rather
    // than when it is destroyed, so the win need not wait for the fall.
    isOk = true;
    node->Add<Body3D>();
    page->RemovePetal(this);
    node->Destroy(fallenSeconds);
}

Routine PetalController::SpringBack()
{
    // A bend of (12, 3) swings to (-4, -1) and then to zero; the last call clears the remainder of
    // up to 0.1.
    co_await BlendBend(Bend() / overshoot, overshootRate);
    co_await BlendBend({}, homeRate);
    SetBend({});
}

Routine PetalController::BlendBend(Vec2 target, float rate)
{
    const Vec2 start = Bend();
    for (float t = 0; Distance(Bend(), target) > closeEnough; co_await NextFrame()) {
        // The cap lands the bend on the target, which ends the loop. At rate 18 and 60 frames a
        // second t grows by 0.3, so this takes at most four steps.
        t = std::min(t + Time::Delta() * rate, 1.f);
        SetBend(Mix(start, target, t));
    }
}

} // namespace game

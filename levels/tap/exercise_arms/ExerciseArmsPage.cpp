/*
 * Turns circling drags about an elbow into progress on a bar shared by three arms. Each drag step
 * turns the forearm, adds the counted lift to that arm's own amount and gives the page the arm's
 * share of the bar. A finished arm pops, then passes its stage's name to the page, which banks a
 * third and shows the next arm, or strikes the final pose and wins. The order of the arms
 * therefore rests on their node names.
 */
#include "levels/tap/exercise_arms/ExerciseArmsPage.h"

#include "engine/core/Random.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tween.h"

namespace game {
namespace {

/// The forearm's window about upright, in degrees either way, and the least distance from the elbow of a press.
constexpr float window = 30;
constexpr float leastReach = 3;
/// Degrees lifted that fill an arm's third of the bar, and that finish the arm.
constexpr float fullDegrees = 800;
constexpr float doneDegrees = 1000;
// A lifting step sheds a drop only when its random number exceeds this, so about 2 steps in 100
// do.
constexpr float sweatChance = 0.98f;
constexpr float swell = 0.1f;
constexpr float popScale = 1.45f;
constexpr float settleScale = 1.2f;
constexpr float jingleSeconds = 0.2f;

constexpr const char* effortClip = "hoyi02";

} // namespace

REGISTER_COMPONENT(ExerciseArmsPage);
REGISTER_COMPONENT(ExerciseArmsController);

void ExerciseArmsPage::OnCreate()
{
    fill = node->Get<Image>("Progress/Fill");
    droplet = node->Find("Droplet");
    face = node->Get<Skeleton>("Lad/Head");
}

void ExerciseArmsPage::GenerateDroplet(Vec2 pos)
{
    const Ref<Node> drop = droplet->Copy(node);
    drop->SetPosition(Vec3(pos, 0));
    drop->SetActive(true);
    const Vec2 dir = Normalized({Random::Float(), Random::Float()});
    drop->Get<Body2D>()->AddImpulse(dir * Random::Float(5, 8));
    drop->Add<DropMono>();
}

void ExerciseArmsPage::SetProgress(float delta)
{
    // The delta is the current arm's whole share so far, not an increment: 0.1 on the second arm
    // shows 1/3 + 0.1, about 0.43.
    fill->fillAmount = currentRatio + delta;
}

void ExerciseArmsPage::Strain(bool lifting)
{
    // A run of drag steps in the same direction changes the animation only once.
    if (lifting == straining || IsWin || !face)
        return;
    straining = lifting;
    face->Play(lifting ? "strain" : "breathe", true);
}

void ExerciseArmsPage::ChangeArms(const std::string& armName)
{
    if (armName == "Arm01" || armName == "Arm02") {
        Start("ProgressSFXCoroutine", ProgressSFXCoroutine());
        node->Find(armName == "Arm01" ? "Arm02" : "Arm03")->SetActive(true);
        // The finished arm left the bar at this same value, so the next one carries on without a
        // jump.
        currentRatio = armName == "Arm01" ? 1.f / 3 : 2.f / 3;
    } else if (armName == "Arm03") {
        Start("ProgressSFXCoroutine", ProgressSFXCoroutine());
        const Ref<Node> pose = node->Find("Arm04");
        pose->SetActive(true);
        if (face)
            face->Play("cheer", true);
        Audio().PlayEFF("hecai");
        const std::pair<const char*, float> stars[] = {{"Star01", 0.1f}, {"Star02", 0.2f}, {"Star03", 0.15f}};
        for (const auto& [name, delay] : stars) {
            const Ref<Node> star = pose->Find(name);
            After(delay, [this, star] { Start(StarAnim(star)); });
        }
        fill->FillTo(1, 0.3f).OnComplete(this, [this] { Win(); });
    }
}

Routine ExerciseArmsPage::ProgressSFXCoroutine()
{
    Vibrate(15, 0, 0.8f, 0.8f);
    float elapsed = 0;
    while (elapsed < jingleSeconds) {
        elapsed += Time::Delta();
        // The loop ends at about 0.2 seconds, so this value climbs from 1 to about 1.08.
        Audio().CheckEff("SE_gengduoguanqia01", Lerp(1.f, 1.2f, Clamp01(2 * elapsed)), 1);
        Vibrate(5, 0, 0.8f, 0.8f);
        co_await NextFrame();
    }
}

Routine ExerciseArmsPage::StarAnim(Ref<Node> star)
{
    while (star) {
        star->KillTweens();
        co_await star->ScaleTo(1.2f, Random::Float(0.2f, 0.5f));
        co_await star->ScaleTo(0.9f, Random::Float(0.2f, 0.5f));
    }
}

void ExerciseArmsPage::DropMono::OnStart()
{
    rb = node->Get<Body2D>();
    node->Destroy(Random::Float(0.5f, 1));
}

void ExerciseArmsPage::DropMono::OnPhysicsStep()
{
    // A drop at rest has no direction to normalise and keeps its last angle.
    if (rb && Length(rb->velocity) > 0)
        node->SetAngle(SignedAngle({0, 1}, Normalized(rb->velocity)) + 45);
}

// A forearm

void ExerciseArmsController::Describe(Fields& fields)
{
    fields("muscle01", muscle01);
    fields("muscle02", muscle02);
    fields("muscle01TargetPos", muscle01TargetPos);
    fields("muscle02TargetPos", muscle02TargetPos);
}

void ExerciseArmsController::OnCreate()
{
    page = node->GetAbove<ExerciseArmsPage>();
    const auto trails = node->GetInSubtree<Trail>();
    if (!trails.empty())
        trail = trails.front();
    child = node->Child(0);
    // The rest positions must be read before OnStart calls RefreshMuscle, which moves the muscles
    // and measures from these. A muscle that is not set is skipped.
    if (muscle01)
        muscle01OriginPos = Vec3(muscle01->AnchoredPosition(), 0);
    if (muscle02)
        muscle02OriginPos = Vec3(muscle02->AnchoredPosition(), 0);
}

void ExerciseArmsController::OnStart()
{
    if (trail)
        trail->isEmitting = false;
    RefreshMuscle();
}

void ExerciseArmsController::OnPointerDown(const PointerEvent& event)
{
    const Vec2 point = event.WorldPosition();
    const Vec2 pivot = Vec2(node->Position());
    // Close to the elbow a tiny movement swings the direction widely. A refused press leaves
    // isDown false, so the drag that follows it is ignored too.
    if (Distance(point, pivot) < leastReach || isOK || IsGameLevelPaused())
        return;
    isDown = true;
    lastDir = Normalized(pivot - point);
}

void ExerciseArmsController::OnPointerUp(const PointerEvent&)
{
    isDown = false;
}

void ExerciseArmsController::OnDrag(const PointerEvent& event)
{
    if (!isDown || isOK || IsGameLevelPaused())
        return;
    const Vec2 d = Normalized(Vec2(node->Position()) - event.WorldPosition());
    const float angle = SignedAngle(lastDir, d);
    // Updated even when the arm is held at its limit, so turning back moves it at once instead of
    // first unwinding the overshoot.
    lastDir = d;

    float a = angle + node->Angle(Space::Local);
    bool clamped = false;
    // Upright is 0, so the allowed angles are 0 to 30 and 330 to 360, and 180 decides which limit
    // applies. From 25 a step of 10 gives 35 and stops at 30; from 335 a step of -10 gives 325 and
    // stops at 330.
    if (a > window && a <= 180) {
        a = window;
        clamped = true;
    } else if (a > 180 && a < 360 - window) {
        a = 360 - window;
        clamped = true;
    }
    // A step cut off by the limit earns nothing, so the arm has to be lowered before it can earn
    // more. Lowering takes nothing away.
    if (!clamped && angle > 0) {
        if (Random::Float() > sweatChance) {
            const Vec3 hand = child->Position();
            page->GenerateDroplet({hand.x + Random::Float(0, 1), hand.y + Random::Float(3, 4)});
        }
        amount += angle;
        // 400 degrees are half of 800 and so a sixth of the bar. The share stays at a third from
        // 800 on, while the arm must still pass 1000.
        page->SetProgress(Clamp01(amount / fullDegrees) / 3);
        if (amount > doneDegrees)
            Done();
    }
    // Done may just have started turning the forearm upright, and setting the angle here would
    // interfere with that.
    if (!isOK) {
        const Vec3 angles = node->Angles(Space::Local);
        node->SetAngles({angles.x, angles.y, a}, Space::Local);
    }

    if (angle > 0) {
        if (!isPlayedSFX) {
            Audio().CheckEff(effortClip);
            isPlayedSFX = true;
        }
        if (trail)
            trail->isEmitting = true;
    } else {
        Audio().StopEFF(effortClip);
        isPlayedSFX = false;
        if (trail)
            trail->isEmitting = false;
    }
    page->Strain(angle > 0 && !isOK);
    RefreshMuscle();
}

void ExerciseArmsController::Done()
{
    // Set first, as it shuts out further presses and drags and so lets each arm finish once.
    isOK = true;
    isDown = false;
    if (trail)
        trail->isEmitting = false;
    const Ref<Node> stage = node->Parent();
    node->KillTweens();
    stage->KillTweens();
    node->RotateTo(0, 0.2f, Space::Local);
    // The next arm appears at the peak of the pop and this stage hides 0.1 seconds later, so there
    // is no moment without an arm.
    stage->ScaleTo(popScale, 0.2f).OnComplete(this, [this, stage] {
        page->ChangeArms(stage->name);
        stage->ScaleTo(settleScale, 0.1f).OnComplete(this, [stage] { stage->SetActive(false); });
    });
}

void ExerciseArmsController::RefreshMuscle()
{
    const float a = node->Angle(Space::Local);
    float d = 0;
    if (a >= 0 && a <= window)
        d = (window - a) / (2 * window);
    else if (a >= 360 - window && a <= 360)
        d = Clamp01((360 - a + window) / (2 * window));
    // The bend runs from 0 at 330 degrees through 0.5 upright to 1 at 30, which scales the arm by
    // 1, 1.05 and 1.1.
    const float f = 1 - d;
    if (muscle01)
        muscle01->SetAnchoredPosition(Vec2(muscle01OriginPos + (muscle01TargetPos - muscle01OriginPos) * f));
    if (muscle02)
        muscle02->SetAnchoredPosition(Vec2(muscle02OriginPos + (muscle02TargetPos - muscle02OriginPos) * f));
    node->Parent()->SetScale(1 + swell * f);
}

} // namespace game

/*
 * Carries one body through a physics step. Pull brings settings, pose, shapes and motion from the
 * scene to the solver and notes the start pose; SubStepsNeeded and NeedsFineSteps tell how finely
 * to cut the step; Steer aims the body before each part; Push writes the result back. Pull must
 * come first, since it sets the start pose and the goals that the later calls work from. Requested
 * moves and slides become goals reached by velocity, so the body meets others on its way, while
 * other writes to the transform set the solver's pose directly.
 */
#include "engine/physics2d/SolverBody2D.h"

#include <box2d/box2d.h>

#include "engine/physics/Sane.h"
#include "engine/physics2d/SolverMath.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

/// Differences below these are rounding, not a write to the transform.
constexpr float positionNoise = 1e-4f;
// In degrees, like the other angles here; radians appear just in calls to the solver.
constexpr float angleNoise = 5e-3f;
/// A move that ends this near its goal has arrived.
constexpr float arrivalDistance = 2e-3f;
constexpr float arrivalAngle = 0.02f;
/// Well within what the solver allows for one of its steps.
constexpr float travelPerSubStep = 1;
constexpr float turnPerSubStep = 45;
/// Beyond this travel in a sub-step, a body could pass through another dynamic one.
constexpr float bulletTravel = 0.08f;
/// What has fallen this far out of the scene no longer slows down the rest.
constexpr float stageRadius = 300;

b2Body& CreateBody(b2World& world, Vec2 position, float angle)
{
    // A new definition is static, which agrees with the type that settings starts with.
    b2BodyDef definition;
    definition.position = ToSolver(position);
    definition.angle = Radians(angle);
    return *world.CreateBody(&definition);
}

} // namespace

// The start pose must stay declared before the solver's body, because creating that body reads it.
SolverBody2D::SolverBody2D(b2Body& ground, Ref<Node> node, Ref<Body2D> body)
    : ground(ground), node(node), body(body), start(ScenePose()),
      solved(CreateBody(*ground.GetWorld(), start.position, start.angle))
{
}

// Neighbours are woken first, while the shapes and joints that lead to them still exist.
// DestroyBody takes the axis lock's joint along, so JointSlot::Forget must have emptied that slot
// before axisLock itself is destroyed, after this runs.
SolverBody2D::~SolverBody2D()
{
    SolverShapes2D::WakeAround(solved);
    ground.GetWorld()->DestroyBody(&solved);
}

SolverBody2D::Pose SolverBody2D::ScenePose() const
{
    // Without a body, the shapes alone take the node's turn.
    return {Sane(Vec2(node->Position())), body ? body->Rotation() : 0};
}

SolverBody2D::Pose SolverBody2D::SolvedPose() const
{
    return {FromSolver(solved.GetPosition()), Degrees(solved.GetAngle())};
}

// The order matters: the shapes are placed relative to the start pose that PullPose sets, the mass
// is spread over the finished shapes, and the axis lock fastens the body where PullPose left it.
void SolverBody2D::Pull()
{
    const bool isResettled = PullSettings();
    const bool slides = PullPose();
    const bool isReshaped = shapes.Pull(solved, start.position, start.angle);
    // Changing the type, the fixed rotation or the fixtures makes the solver recompute the mass
    // from densities, which are zero here, so the mass must be set again after any of these.
    if (settings.IsFree() && (isResettled || isReshaped)) {
        SolverShapes2D::SetMass(solved, SaneMass(settings.mass), settings.freezeX || settings.freezeY);
        solved.SetAwake(true);
    }
    // The share is taken whether the body slides or not. A sliding body starts from a point
    // between the solver's pose and the node's: with a share of 0.5, a node put 0.4 away gives a
    // start 0.2 away.
    if (const float share = slide.TakeShare(); slides)
        start = {Mix(SolvedPose().position, start.position, share), Mix(SolvedPose().angle, start.angle, share)};
    if (body) {
        LockAxes();
        PullMotion(slides);
    }
    // Noted before the solver runs, so that a body which falls asleep during the step still has
    // its last movement written back by Push.
    wasAwake = solved.IsAwake() && settings.type != BodyType::Static;
}

// Without a Body2D the settings keep their static default, so bare colliders stay put. The old
// axis lock goes because the frozen axes may differ now; LockAxes makes a new one later in the
// same Pull.
bool SolverBody2D::PullSettings()
{
    if (!body || settings == *body)
        return false;
    settings = *body;
    solved.SetType(settings.IsFree()                   ? b2_dynamicBody
                   : settings.type == BodyType::Static ? b2_staticBody
                                                       : b2_kinematicBody);
    solved.SetFixedRotation(settings.freezeRotation);
    solved.SetSleepingAllowed(settings.canSleep);
    axisLock.Reset();
    SolverShapes2D::WakeAround(solved);
    return true;
}

bool SolverBody2D::PullPose()
{
    // Push compares this with the node's version then, to learn whether something moved the node
    // during the step.
    poseVersion = node->PoseVersion();
    start = ScenePose();
    const Pose known = SolvedPose();
    const float distance = Distance(known.position, start.position);
    const float turn = std::abs(known.angle - start.angle);
    if (distance < positionNoise && turn < angleNoise)
        return false;

    // Sliding pays off just for a kinematic body that has shapes to push with or joints to pull
    // on; others are placed at once.
    const bool canPush = solved.GetType() == b2_kinematicBody && (solved.GetFixtureList() || solved.GetJointList());
    if (canPush && Slide::CanCover(distance, turn))
        return true;

    // The lock is fastened at the old place and would drag the body back. Neighbours are woken
    // both before and after the jump: those that lose their support and those at the new place.
    axisLock.Reset();
    SolverShapes2D::WakeAround(solved);
    solved.SetTransform(ToSolver(start.position), Radians(start.angle));
    SolverShapes2D::WakeAround(solved);
    if (settings.IsFree())
        solved.SetAwake(true);
    return false;
}

// An existing lock is kept, so the anchor stays where it was first made and errors do not add up
// from step to step.
void SolverBody2D::LockAxes()
{
    if (axisLock.Get() || !settings.IsFree() || !(settings.freezeX || settings.freezeY))
        return;
    // With both axes frozen, a pin to the ground still lets the body turn. With one frozen, a
    // wheel joint lets it turn and slide along the other: freezeX gives the rail the direction (0,
    // 1).
    if (settings.freezeX && settings.freezeY) {
        b2RevoluteJointDef pin;
        pin.Initialize(&ground, &solved, solved.GetPosition());
        axisLock.Reset(ground.GetWorld()->CreateJoint(&pin));
    } else {
        b2WheelJointDef rail;
        rail.Initialize(&ground, &solved, solved.GetPosition(), settings.freezeX ? b2Vec2(0, 1) : b2Vec2(1, 0));
        axisLock.Reset(ground.GetWorld()->CreateJoint(&rail));
    }
}

void SolverBody2D::PullMotion(bool slides)
{
    const bool isStatic = settings.type == BodyType::Static;
    // Each part is 1 where the body may move and 0 where it may not, so multiplying by it clears
    // the frozen axes.
    const Vec2 loose{!isStatic && !settings.freezeX, !isStatic && !settings.freezeY};
    const bool turns = !isStatic && !settings.freezeRotation;

    // The exchange empties the pending force, so it acts for a single step: 50 over a step of 0.02
    // seconds is an impulse of 1.
    body->AddImpulse(std::exchange(body->pendingForce, {}) * Time::stepSeconds);
    body->velocity = Sane(body->velocity) * loose;
    body->angularVelocity = turns ? Sane(body->angularVelocity) : 0;
    solved.SetLinearVelocity(ToSolver(body->velocity));
    solved.SetAngularVelocity(Radians(body->angularVelocity));

    std::optional<Vec2> position = std::exchange(body->pendingPosition, {});
    std::optional<float> angle = std::exchange(body->pendingRotation, {});
    // A request leaves a frozen axis at its start: with freezeX, a start of (2, 3) and a request
    // for (5, 7) give (2, 7). If neither axis is loose, the request is dropped.
    position =
        position && loose != Vec2() ? std::optional(*position * loose + start.position * (1.f - loose)) : std::nullopt;
    angle = turns ? angle : std::nullopt;
    isMovedOnRequest = position.has_value();
    if (slides) {
        position = position.value_or(start.position + body->velocity * Time::stepSeconds);
        angle = angle.value_or(start.angle + body->angularVelocity * Time::stepSeconds);
    }

    angleGoal.reset();
    positionGoal.reset();
    // The angle goal must be set before the position goal, because CentreAtGoal uses it.
    if (angle)
        angleGoal = {*angle, std::abs(*angle - SolvedPose().angle) / Time::stepSeconds};
    if (position)
        positionGoal = {*position,
                        Distance(CentreAtGoal(*position), FromSolver(solved.GetWorldCenter())) / Time::stepSeconds};
    // SubStepsNeeded gives 0 for a sleeping body, so one with a goal has to be awake before it is
    // asked.
    if (angle || position)
        solved.SetAwake(true);
    // Gravity and damping would change the velocity that Steer chooses, and the body would miss
    // its goal.
    solved.SetGravityScale(position ? 0 : Sane(settings.gravityScale));
    solved.SetLinearDamping(position ? 0 : SaneAtLeast(0, settings.drag));
    solved.SetAngularDamping(angle ? 0 : SaneAtLeast(0, settings.angularDrag));
}

// The solver's linear velocity is that of the centre of mass, so goals are measured there. With a
// local centre of (1, 0) and a goal angle of 90, the centre ends at position + (0, 1).
Vec2 SolverBody2D::CentreAtGoal(Vec2 position) const
{
    return position + Rotated(FromSolver(solved.GetLocalCenter()), angleGoal ? angleGoal->value : SolvedPose().angle);
}

int SolverBody2D::SubStepsNeeded() const
{
    if (settings.type == BodyType::Static || !solved.IsAwake())
        return 0;
    if (!positionGoal && Length(start.position) > stageRadius)
        return 1;
    const float speed = positionGoal ? positionGoal->speed : Length(body->velocity);
    const float spin = angleGoal ? angleGoal->speed : std::abs(body->angularVelocity);
    // At speed 120 and a step of 0.02 seconds the body travels 2.4, which makes 1 + 2 = 3 parts of
    // 0.8 each. The faster of travel and spin decides.
    return 1 + static_cast<int>(Sane(std::max(speed / travelPerSubStep, spin / turnPerSubStep) * Time::stepSeconds));
}

bool SolverBody2D::NeedsFineSteps() const
{
    return settings.stepsFinely && settings.IsFree() && solved.IsAwake();
}

// Aims anew from where the body is now, so secondsLeft must be above zero and count the part about
// to run. If a move of 1 in one second is still at its start after half a second, it would need
// speed 2, but is held to 1.001.
void SolverBody2D::Steer(float secondsLeft, float subStepSeconds)
{
    // A body that was held up aims again, but never hurries: it would fling whatever is in its way.
    constexpr float leeway = 1.001f;
    if (angleGoal) {
        const float most = Sane(angleGoal->speed * leeway);
        solved.SetAngularVelocity(Radians(Clamp((angleGoal->value - SolvedPose().angle) / secondsLeft, -most, most)));
    }
    if (positionGoal) {
        const Vec2 way = CentreAtGoal(positionGoal->value) - FromSolver(solved.GetWorldCenter());
        solved.SetLinearVelocity(ToSolver(MoveTowards(Vec2(), way / secondsLeft, positionGoal->speed * leeway)));
    }
    // Decided for each part from the velocity just set: speed 10 over 0.01 seconds travels 0.1,
    // which is beyond the limit.
    solved.SetBullet(settings.sweepsLoose && solved.GetLinearVelocity().Length() * subStepSeconds > bulletTravel);
}

// Removes the solver's small errors, so that a body which arrived, stood still or has frozen axes
// gets exact values and does not creep over many steps. It reads the Body2D, so it must not be
// called without one.
SolverBody2D::Pose SolverBody2D::EndPose()
{
    const Pose reached = SolvedPose();
    Pose end = reached;
    if (positionGoal && Distance(end.position, positionGoal->value) < arrivalDistance)
        end.position = positionGoal->value;
    if (angleGoal && std::abs(end.angle - angleGoal->value) < arrivalAngle)
        end.angle = angleGoal->value;
    if (!settings.IsFree() && !positionGoal && body->velocity == Vec2())
        end.position = start.position;
    if (settings.freezeX)
        end.position.x = start.position.x;
    if (settings.freezeY)
        end.position.y = start.position.y;
    if (settings.freezeRotation || (!settings.IsFree() && !angleGoal && body->angularVelocity == 0))
        end.angle = start.angle;
    // Positions pass to the solver and back unchanged, so they are compared exactly; angles are
    // converted between degrees and radians and need the tolerance.
    if (end.position != reached.position || std::abs(end.angle - reached.angle) >= angleNoise)
        solved.SetTransform(ToSolver(end.position), Radians(end.angle));
    return end;
}

void SolverBody2D::Push()
{
    if (!body)
        return;
    // A free body that slept at the start may have been struck awake during the step, and has then
    // moved too.
    const bool hasRun = wasAwake || (settings.IsFree() && solved.IsAwake());
    const Pose end = hasRun ? EndPose() : start;
    const Vec2 travel = end.position - start.position;
    const float turn = end.angle - start.angle;

    // A parent may have moved in this step: it carries the body along, unless that is free.
    const bool staysBehind = settings.IsFree() && node->PoseVersion() != poseVersion;
    // A body that is not free gets its turn added to the node's present rotation, which keeps what
    // a parent added: start 10, end 12 and a node now at 13 give 15. The position below works
    // likewise, except that a requested move ends exactly at its goal.
    if (staysBehind || turn != 0)
        body->SetRotation(settings.IsFree() ? end.angle : end.angle + (body->Rotation() - start.angle));
    if (staysBehind || travel != Vec2() || isMovedOnRequest)
        body->SetPosition(settings.IsFree() || isMovedOnRequest ? end.position : body->Position() + travel);

    // While a goal steers the body, the solver's velocity is the steering speed, so the body's own
    // velocity is left as it was.
    if (hasRun && !positionGoal)
        body->velocity = FromSolver(solved.GetLinearVelocity()) * Vec2(!settings.freezeX, !settings.freezeY);
    if (hasRun && !angleGoal)
        body->angularVelocity = Degrees(solved.GetAngularVelocity());
    body->lastTravel = travel;
    smoothing.NoteStep(*node, {travel, 0}, turn == 0 ? Quat(1, 0, 0, 0) : FromAngles({0, 0, turn}), settings.IsFree());
}

void SolverBody2D::EndFrame()
{
    if (!body || !body->IsLive())
        return;
    slide.EndFrame(*node);
    smoothing.Apply(*node);
}

} // namespace engine

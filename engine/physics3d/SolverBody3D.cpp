/*
 * Carries one body between the scene and Bullet in each step. Pull comes first: it reads the node
 * and the settings, rebuilds or places the solver's body where they differ, and sets `start`, the
 * goals and the speeds that the later calls measure against. Steer and Advance then enclose each
 * part of the step, and Push writes the outcome to the scene. Bullet keeps the pose of the centre
 * of mass and the scene that of the node, so SolvedPose and Place convert between them.
 */
#include "engine/physics3d/SolverBody3D.h"

#include <btBulletDynamicsCommon.h>
#include <glm/gtc/quaternion.hpp>

#include "engine/physics/Sane.h"
#include "engine/physics3d/SolverMath.h"

namespace engine {
namespace {

/// Differences below these are rounding. Angles are radians here.
constexpr float positionNoise = 1e-4f;
constexpr float angleNoise = 1e-4f;
constexpr float arrivalDistance = 2e-3f;
/// The solver looks for contacts only between its steps, so these decide how thin a wall may be.
constexpr float travelPerSubStep = 0.1f;
constexpr float turnPerSubStep = 0.1f;
/// What has fallen this far out of the scene no longer slows down the rest.
constexpr float stageRadius = 300;
constexpr float restingSpeed = 0.03f;
constexpr float fastest = 1000;

/// The shortest turn between two rotations: its axis, as long as its angle.
Vec3 TurnBetween(Quat from, Quat to)
{
    const Quat turn = to * glm::conjugate(from);
    // A quaternion and its negative are the same rotation, and the sign of w tells which way round
    // is shorter. A turn of 270 degrees has a w of about -0.71, so its axis is flipped and the
    // angle becomes 90 degrees.
    const Vec3 axis = Vec3(turn.x, turn.y, turn.z) * (turn.w < 0 ? -1.f : 1.f);
    const float sine = Length(axis);
    return sine > 0 ? axis * (2 * std::atan2(sine, std::abs(turn.w)) / sine) : Vec3();
}

// Takes a turn as TurnBetween returns it, about world axes. Normalizing keeps repeated turns from
// drifting off unit length.
Quat Turned(Quat rotation, Vec3 turn)
{
    const float angle = Length(turn);
    return angle > 0 ? glm::normalize(glm::angleAxis(angle, turn / angle) * rotation) : rotation;
}

Vec3 Limited(Vec3 v, float most)
{
    return MoveTowards(Vec3(), Sane(v), most);
}

/// The solver wants the share of the speed that is lost in a second.
float LossPerSecond(float drag)
{
    // Bullet keeps (1 - loss) to the power of the seconds, which makes this exp(-drag * seconds)
    // however the step is cut. A drag of 1 loses about 0.63 of the speed in a second.
    return 1 - std::exp(-SaneAtLeast(0, drag));
}

} // namespace

SolverBody3D::SolverBody3D(btDiscreteDynamicsWorld& world, Ref<Node> node, Ref<Body3D> body)
    : world(world), node(node), body(body)
{
}

SolverBody3D::~SolverBody3D()
{
    if (solved)
        world.removeRigidBody(solved.get());
}

bool SolverBody3D::Pull(Vec3 gravity)
{
    // Push compares this version with the later one to learn whether the node was moved during the
    // step.
    poseVersion = node->PoseVersion();
    start = {Sane(node->Position()), node->Rotation()};
    const bool isResettled = body && std::exchange(settings, *body) != *body;
    const bool isReshaped = solids.HasChanged(
        [&] { return glm::translate(glm::mat4_cast(glm::conjugate(start.rotation)), -start.position); });
    const bool isRebuilt = !solved || isResettled || isReshaped;
    if (isRebuilt)
        Rebuild();

    // After Rebuild this equals `start`, as the body has just been placed there. Otherwise only a
    // difference above the noise counts as written, or rounding would place the body anew in every
    // step.
    const Pose known = SolvedPose();
    const float distance = Length(start.position - known.position);
    const float turn = Length(TurnBetween(known.rotation, start.rotation));
    const bool isWritten = distance > positionNoise || turn > angleNoise;
    const bool slides = isWritten && solved->isKinematicObject() && Slide::CanCover(distance, Degrees(turn));
    // The share is taken in every step, used or not. A sliding body stays at its old pose while
    // `start` becomes a point on the way: a written move of 0.2 with a share of 0.5 puts it 0.1
    // along. PullMotion turns that into a goal, so the body travels there with a speed instead of
    // jumping.
    if (const float share = slide.TakeShare(); slides)
        start = {Mix(known.position, start.position, share), glm::slerp(known.rotation, start.rotation, share)};
    else if (isWritten)
        Place(start);

    const bool isDriven = body && PullMotion(gravity, slides);
    // A body that isn't free is awake only while it is driven. The state must be forced, because
    // Bullet's plain setter doesn't leave DISABLE_DEACTIVATION.
    if (!settings.IsFree())
        solved->forceActivationState(isDriven ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    hasRun = false;
    // A body that isn't free and has no shapes can't touch others, so its moves disturb nobody. A
    // rebuild always counts, since it may have taken away what a sleeper rests on.
    return (isRebuilt || isWritten || isDriven) && (isRebuilt || settings.IsFree() || !shapes->IsEmpty());
}

void SolverBody3D::Rebuild()
{
    // The old body points to the old shapes, so it must leave the world before they are replaced.
    if (solved)
        world.removeRigidBody(solved.get());
    std::vector<Collider3D*> colliders;
    solids.ForEach([&](Collider3D& collider) {
        // A collider without points has no middle to place a shape around.
        if (!collider.WorldHull().points.empty())
            colliders.push_back(&collider);
    });
    shapes = std::make_unique<SolverShapes3D>(colliders, start.position, start.rotation);

    // Bullet takes a mass of 0 as immovable by forces, which suits static and kinematic bodies
    // alike.
    const float mass = settings.IsFree() ? SaneMass(settings.mass) : 0;
    solved = std::make_unique<btRigidBody>(mass, nullptr, &shapes->Compound(), ToBullet(shapes->Inertia(mass)));
    if (!settings.IsFree() && settings.type != BodyType::Static)
        solved->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
    solved->setLinearFactor(ToBullet(settings.freezePosition.Others()));
    solved->setAngularFactor(ToBullet(settings.freezeRotation.Others()));
    solved->setSleepingThresholds(restingSpeed, restingSpeed);
    // Without the gyroscopic force too, which would turn it about frozen axes.
    solved->setFlags(BT_DISABLE_WORLD_GRAVITY);
    // The pose is set before the body is added, so that the world takes it in at its real place.
    // The new body has no velocity until PullMotion gives it one.
    Place(start);
    world.addRigidBody(solved.get());
}

SolverBody3D::Pose SolverBody3D::SolvedPose() const
{
    const Quat rotation = glm::normalize(FromBullet(solved->getOrientation()));
    // With the centre of mass at (5, 0, 0), a centre of (1, 0, 0) and no rotation, the node is at
    // (4, 0, 0).
    return {FromBullet(solved->getCenterOfMassPosition()) - rotation * shapes->Centre(), rotation};
}

void SolverBody3D::Place(Pose pose)
{
    solved->setCenterOfMassTransform(
        btTransform(ToBullet(pose.rotation), ToBullet(pose.position + pose.rotation * shapes->Centre())));
}

bool SolverBody3D::PullMotion(Vec3 gravity, bool slides)
{
    const bool isStatic = settings.type == BodyType::Static;
    const Vec3 loose = isStatic ? Vec3() : settings.freezePosition.Others();
    const Vec3 turnable = isStatic ? Vec3() : settings.freezeRotation.Others();
    body->velocity = Limited(body->velocity, fastest) * loose;
    body->angularVelocity = Limited(body->angularVelocity, fastest) * turnable;
    // Push copies the solver's velocities to a free body, so a difference here comes from game
    // code or from the limits above. It must be read before the solver's values are overwritten.
    const bool isPushed = body->velocity != FromBullet(solved->getLinearVelocity()) ||
                          body->angularVelocity != FromBullet(solved->getAngularVelocity());
    solved->setLinearVelocity(ToBullet(body->velocity));
    solved->setAngularVelocity(ToBullet(body->angularVelocity));

    positionGoal.reset();
    rotationGoal.reset();
    // A request is used up even if it can't be followed. Frozen axes keep their start: with x
    // frozen, a request for (5, 2, 0) from (1, 1, 0) becomes (1, 2, 0).
    if (const auto position = std::exchange(body->pendingPosition, {}); position && loose != Vec3())
        positionGoal = *position * loose + start.position * (1.f - loose);
    if (const auto rotation = std::exchange(body->pendingRotation, {}); rotation && turnable != Vec3())
        rotationGoal = Turned(start.rotation, TurnBetween(start.rotation, *rotation) * turnable);
    isMovedOnRequest = positionGoal.has_value();
    if (slides) {
        positionGoal = positionGoal.value_or(start.position + body->velocity * Time::stepSeconds);
        rotationGoal = rotationGoal.value_or(Turned(start.rotation, body->angularVelocity * Time::stepSeconds));
    }
    // Measured from where the solver has the body, not from `start`, so that a slide covers its
    // way within the step.
    speed = positionGoal ? Length(WayToGoal()) / Time::stepSeconds : Length(body->velocity);
    spin = rotationGoal ? Length(TurnBetween(SolvedPose().rotation, *rotationGoal)) / Time::stepSeconds
                        : Length(body->angularVelocity);

    // Gravity and drag would pull a steered body off its course or hold it back.
    solved->setGravity(ToBullet(settings.useGravity && !positionGoal ? gravity : Vec3()));
    solved->setDamping(positionGoal ? 0 : LossPerSecond(settings.drag),
                       rotationGoal ? 0 : LossPerSecond(settings.angularDrag));
    // A free body counts as driven by velocity only when that has been changed. If mere motion
    // counted, every moving body would keep the sleepers awake.
    return positionGoal || rotationGoal || (settings.IsFree() ? isPushed : speed > 0 || spin > 0);
}

void SolverBody3D::Wake()
{
    if (settings.IsFree())
        solved->activate();
}

int SolverBody3D::SubStepsNeeded() const
{
    if (!solved->isActive())
        return 0;
    if (shapes->IsEmpty() || Length(start.position) > stageRadius)
        return 1;
    // A speed of 32 over a step of 0.02 seconds travels 0.64, which makes 1 + 6 = 7 parts. The
    // caller limits the number.
    return 1 + static_cast<int>(Sane(std::max(speed / travelPerSubStep, spin / turnPerSubStep) * Time::stepSeconds));
}

Vec3 SolverBody3D::WayToGoal() const
{
    const Quat rotation = rotationGoal.value_or(SolvedPose().rotation);
    // The way of the centre of mass, with the body already turned to its goal. Leaving out that
    // turn would make a body with an offset centre miss its position.
    return *positionGoal + rotation * shapes->Centre() - FromBullet(solved->getCenterOfMassPosition());
}

// The velocities are worked out anew before each part, so a body knocked off course heads for its
// goal again. The limit keeps one that was held up from racing to make up for lost time; the
// leeway only allows for rounding.
void SolverBody3D::Steer(float secondsLeft)
{
    constexpr float leeway = 1.001f;
    if (rotationGoal)
        solved->setAngularVelocity(
            ToBullet(Limited(TurnBetween(SolvedPose().rotation, *rotationGoal) / secondsLeft, spin * leeway)));
    if (positionGoal)
        solved->setLinearVelocity(ToBullet(Limited(WayToGoal() / secondsLeft, speed * leeway)));
}

void SolverBody3D::Advance(float seconds)
{
    hasRun |= solved->isActive();
    // Bullet moves the free bodies itself but leaves kinematic ones to their owner, so these are
    // moved here.
    if (!solved->isKinematicObject() || !solved->isActive())
        return;
    // A kinematic body turns about its own position, unless it is steered.
    const Pose pose = SolvedPose();
    const Quat rotation = Turned(pose.rotation, FromBullet(solved->getAngularVelocity()) * seconds);
    // A steered velocity is that of the centre of mass. This cancels the shift that turning about
    // the node would add to it.
    const Vec3 swing = positionGoal ? pose.rotation * shapes->Centre() - rotation * shapes->Centre() : Vec3();
    Place({pose.position + FromBullet(solved->getLinearVelocity()) * seconds + swing, rotation});
}

SolverBody3D::Pose SolverBody3D::EndPose() const
{
    Pose end = SolvedPose();
    const Vec3 nearby = positionGoal.value_or(start.position);
    // Snapping to the goal or the start makes the travel exactly zero for a body at rest, so Push
    // leaves its node alone. Without a goal the bound is ten times finer than the noise, to
    // swallow less of a slow motion.
    if (Length(end.position - nearby) < (positionGoal ? arrivalDistance : positionNoise / 10))
        end.position = nearby;
    const Quat aim = rotationGoal.value_or(start.rotation);
    if (Length(TurnBetween(end.rotation, aim)) < (rotationGoal ? angleNoise : angleNoise / 10))
        end.rotation = aim;
    return end;
}

void SolverBody3D::Push()
{
    if (!body)
        return;
    const Pose end = hasRun ? EndPose() : start;
    const Vec3 travel = Sane(end.position - start.position);
    const bool hasTurned = end.rotation != start.rotation;
    const Quat turn = hasTurned ? end.rotation * glm::conjugate(start.rotation) : Quat(1, 0, 0, 0);

    // A parent may have moved in this step: it carries the body along, unless that is free.
    const bool staysBehind = settings.IsFree() && node->PoseVersion() != poseVersion;
    if (staysBehind || hasTurned)
        node->SetRotation(settings.IsFree() ? end.rotation : turn * node->Rotation());
    // A body that isn't free adds only its own travel to where the node is now, which keeps a
    // parent's motion and a written move that is still sliding. A requested position is written as
    // it is.
    if (staysBehind || travel != Vec3() || isMovedOnRequest)
        node->SetPosition(settings.IsFree() || isMovedOnRequest ? end.position : node->Position() + travel);

    // The velocity that steered a body to its goal is not its own, so it isn't handed back to game
    // code.
    if (settings.IsFree() && !positionGoal)
        body->velocity = FromBullet(solved->getLinearVelocity());
    if (settings.IsFree() && !rotationGoal)
        body->angularVelocity = FromBullet(solved->getAngularVelocity());
    body->lastTravel = travel;
    smoothing.NoteStep(*node, travel, turn, settings.IsFree());
}

void SolverBody3D::EndFrame()
{
    if (body && body->IsLive()) {
        slide.EndFrame(*node);
        smoothing.Apply(*node);
    }
}

} // namespace engine

/*
 * Winds a loose tape into a cassette and plays a finale once it is in. Each reel reports whether
 * it is held, and in each update runs one of two actions that TapeController gives it: draw its
 * end of the tape down, or pin that end in place. Each tape point remembers for itself that it has
 * been inside, and the controller wins when all of them have. From then on isWin stops the
 * winding, and separate routines play the music, turn the reels and freeze the tape.
 */
#include "levels/physics/magnetic_tape/MagneticTapePage.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/physics2d/Collider2D.h"

namespace game {
namespace {

/// Below this local height a point is inside the cassette.
constexpr float insideY = -11.5f;
/// How far a held reel grows each frame, and how large it grows.
constexpr float growth = 0.001f;
constexpr float fullReel = 1.3f;
/// Degrees each frame: a winding gear, and a playing reel and gear.
constexpr float gearTurn = 1;
constexpr float playingReelTurn = 0.3f;
/// The finale: the win, and the tape's freezing.
constexpr float winDelay = 3;
constexpr float freezeDelay = 2;

} // namespace

REGISTER_COMPONENT(MagneticTapePage);
REGISTER_COMPONENT(TapeController);
// The nested types are registered by hand under names of their own; the constants exist only so
// that the registration runs at static initialisation.
[[maybe_unused]] static const bool isPointMonoRegistered =
    RegisterComponent("TapePointMono", &MakeComponent<TapeController::PointMono>);
[[maybe_unused]] static const bool isRollMonoRegistered =
    RegisterComponent("TapeRollMono", &MakeComponent<TapeController::RollMono>);

void MagneticTapePage::OnCreate()
{
    sa1 = node->Find("musicA")->Get<Skeleton>();
    sa2 = node->Find("musicB")->Get<Skeleton>();
}

void MagneticTapePage::OnUpdate()
{
    // Space plays the finale by itself, without winning the level.
    if (Input::WasPressed(Key::Space))
        PlayAnimAndMusic();
}

void MagneticTapePage::PlayAnimAndMusic()
{
    Start(Finale());
}

// The first figure appears after 1.7 seconds, the second at 2.2, and both go at 4.2, so the finale
// outlasts the winDelay of 3 seconds.
Routine MagneticTapePage::Finale()
{
    Audio().PlayEFF("cidaiok");
    co_await Seconds(1.7f);
    sa1->node->SetActive(true);
    sa1->timeScale = 1;
    sa1->Play("1", true, 0);
    Audio().PlayEFF("BGM2.1");
    co_await Seconds(0.5f);
    sa2->node->SetActive(true);
    sa2->timeScale = 1;
    sa2->Play("2", true, 0);
    co_await Seconds(2);
    Audio().StopEFF("BGM2.1");
    Audio().PlayEFF("cidaiok");
    sa1->node->SetActive(false);
    sa2->node->SetActive(false);
}

void TapeController::OnCreate()
{
    page = node->GetAbove<MagneticTapePage>();
    const Ref<Node> root = page->node;
    leftRoll = root->Find("Chanel/left");
    rightRoll = root->Find("Chanel/right");
    leftGear = root->Find("Chanel/gear");
    rightGear = root->Find("Chanel/gear2");
    for (const Ref<Node>& child : node->Children())
        points.push_back(child->Add<PointMono>());
    // The order of the children is the order of the chain, so the first and last are its ends.
    // There must be at least one child, and PointMono::OnCreate must already have filled in rb.
    firstRb = points.front()->rb;
    lastRb = points.back()->rb;
}

void TapeController::OnStart()
{
    leftHold = leftRoll->Add<RollMono>();
    leftHold->rollAct = [this] { Wind(firstRb, leftRoll, leftGear); };
    // Runs in each update while the reel is not held, so the end stays where the last winding left
    // it.
    leftHold->otherAct = [this] { firstRb->type = BodyType::Static; };
    rightHold = rightRoll->Add<RollMono>();
    rightHold->rollAct = [this] { Wind(lastRb, rightRoll, rightGear); };
    rightHold->otherAct = [this] { lastRb->type = BodyType::Static; };
}

void TapeController::Wind(const Ref<Body2D>& end, const Ref<Node>& roll, const Ref<Node>& gear)
{
    if (isWin || IsGameLevelPaused())
        return;
    // The end was Static while the reel was free, and has to be Dynamic again to be drawn along
    // with the chain.
    end->type = BodyType::Dynamic;
    end->MovePosition(end->Position() - Vec2(0, speed));
    const Vec3 scale = roll->Scale();
    // Growth goes by frames, not seconds: a reel at scale 1 is full after about 300 held frames. A
    // full reel still draws tape.
    roll->SetScale(Vec3(std::min(fullReel, scale.x + growth), std::min(fullReel, scale.y + growth), scale.z));
    gear->SetAngle(gear->Angle(Space::Local) + gearTurn, Space::Local);
}

void TapeController::OnUpdate()
{
    if (isWin)
        return;
    if (leftHold->isDown || rightHold->isDown) {
        Audio().CheckEff("cidaixunhuan");
        Vibrate(5, 0, 0.6f, 0.5f);
    } else {
        Audio().StopEFF("cidaixunhuan");
        // The loose tape hangs still between windings.
        for (const Ref<PointMono>& point : points)
            if (point->rb->type != BodyType::Static)
                point->rb->velocity = {};
    }
    if (!std::ranges::all_of(points, [](const Ref<PointMono>& point) { return point->isOk; }))
        return;
    // Set before anything else, so that the finale starts once and Wind does nothing even if a
    // reel is still held.
    isWin = true;
    After(winDelay, [this] { page->Win(); });
    for (const Ref<Node>& roll : {leftRoll, rightRoll})
        roll->Get<Collider2D>()->SetEnabled(false);
    // Until the freeze, the points that are not Static can still move and settle.
    Start(Freeze());
    page->PlayAnimAndMusic();
    Start(Spin());
    Audio().StopEFF("cidaixunhuan");
}

Routine TapeController::Freeze()
{
    co_await Seconds(freezeDelay);
    for (const Ref<PointMono>& point : points)
        point->rb->type = BodyType::Static;
}

Routine TapeController::Spin()
{
    // Has no end of its own: the reels and gears go on turning after the win is reported.
    for (;;) {
        for (const Ref<Node>& roll : {leftRoll, rightRoll})
            roll->SetAngle(roll->Angle(Space::Local) + playingReelTurn, Space::Local);
        for (const Ref<Node>& gear : {leftGear, rightGear})
            gear->SetAngle(gear->Angle(Space::Local) + gearTurn, Space::Local);
        co_await NextFrame();
    }
}

void TapeController::PointMono::OnCreate()
{
    rb = node->Get<Body2D>();
    lr = node->Get<Line>();
    hj = node->Get<HingeJoint2D>();
}

void TapeController::PointMono::OnLateUpdate()
{
    // The line and the joint are optional: a point without a joint, or with one that is connected
    // to nothing, draws no stretch.
    if (lr && hj && hj->connectedBody)
        lr->points = {node->Position(), hj->connectedBody->node->Position()};
    // Stays set once reached, so a point that slips back out still counts. The height is local to
    // the point's parent: -11.6 is inside, -11.5 is not.
    if (!isOk && node->LocalPosition().y < insideY)
        isOk = true;
}

void TapeController::RollMono::OnUpdate()
{
    if (isDown) {
        if (rollAct)
            rollAct();
    } else if (otherAct) {
        otherAct();
    }
}

} // namespace game

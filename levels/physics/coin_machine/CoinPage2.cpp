/*
 * Hands out coins one at a time and steers each from the tray into the slot. The generator copies
 * a coin, waits until its reference goes empty, then makes the next or wins. A coin casts rays
 * downward every frame to choose between turning edge-on, resting and swinging, and only an
 * edge-on coin can enter the slot. Pointer callbacks move the coin and note the release, OnUpdate
 * turns that into a throw, and OnPhysicsStep guides the coin to the slot's line. The trigger marks
 * it as passed and destroys it shortly after.
 */
#include "levels/physics/coin_machine/CoinPage2.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "toolkit/drag/Reach.h"

namespace game {
namespace {

constexpr float cameraSize = 10;
/// How far below a coin the tray and the slot are looked for.
constexpr float probeLength = 3.2f;
/// The resting probe starts this far below the coin's centre and reaches this much further.
constexpr float restProbeStart = 0.64f;
// Together the two values cover the stretch from 0.64 to 0.91 below the centre.
constexpr float restProbeLength = 0.27f;
/// Below this height a coin over the slot is behind the tray's front, and falls on the slot's line.
constexpr float sinkY = -2;
constexpr float frontZ = -4;
constexpr float sunkZ = -2;
constexpr float swingAngle = 20;
constexpr float swingSeconds = 0.55f;
constexpr float edgeOnAngle = -90;
constexpr float mostThrow = 50;
constexpr float forgetMotionSeconds = 0.05f;

const LayerFilter holeLayer{.only = {"Hole"}};
const LayerFilter groundLayer{.only = {"Ground"}};

} // namespace

REGISTER_COMPONENT(CoinPage2);
REGISTER_COMPONENT(CoinGeneratorController2);
REGISTER_COMPONENT(CoinController2);

void CoinPage2::OnCreate()
{
    if (const Ref<Camera> camera = Camera::Main())
        camera->SetSize(cameraSize);
}

void CoinGeneratorController2::Describe(Fields& fields)
{
    fields("coinPfb", coinPfb);
    fields("maxCoinNum", maxCoinNum);
    fields("ground", ground);
    fields("leftWallTrans", leftWallTrans);
    fields("rightWallTrans", rightWallTrans);
    fields("groundTrans", groundTrans);
    fields("holeTrans", holeTrans);
    fields("passLevel", passLevel);
}

void CoinGeneratorController2::OnCreate()
{
    page = node->GetAbove<CoinPage2>();
    GenerateCoin();
}

void CoinGeneratorController2::GenerateCoin()
{
    currentCoin = coinPfb->Copy(node->Parent());
    const Ref<CoinController2> coin = currentCoin->Get<CoinController2>();
    // The coin uses these references without checking them in its updates, so they are filled in
    // before it is activated.
    coin->ground = ground;
    coin->leftWallTrans = leftWallTrans;
    coin->rightWallTrans = rightWallTrans;
    coin->groundTrans = groundTrans;
    coin->holeTrans = holeTrans;
    currentCoin->SetPosition(Vec3(Vec2(node->Position()), frontZ));
    currentCoin->SetActive(true);
}

void CoinGeneratorController2::OnUpdate()
{
    // Nothing here clears currentCoin; it goes empty when the passed coin's node is destroyed, and
    // that is what counts the coin.
    if (passLevel || currentCoin)
        return;
    ++currentNum;
    const Ref<Node> ui = page->node->Find("ui");
    if (ui && !ui->Children().empty()) {
        const Ref<Node> marker = ui->Children().front();
        Sequence(marker)
            .Append(marker->ScaleTo(1.2f, 0.15f))
            .Append(marker->ScaleTo(0, 0.15f))
            .OnComplete(marker, [marker] { marker->Destroy(); });
    }
    // With maxCoinNum at 3, the first two coins to vanish bring a new one each, and the third
    // wins.
    if (currentNum < maxCoinNum)
        GenerateCoin();
    else
        page->Win();
}

void CoinController2::Describe(Fields& fields)
{
    fields("basicThrowForce", basicThrowForce);
    fields("fallGravity", fallGravity);
    fields("coinShadow", coinShadow);
}

void CoinController2::OnCreate()
{
    rb = node->Get<Body2D>();
    node->SetAngle(-swingAngle);
    swingSeq = Sequence(this)
                   .Append(node->RotateTo(swingAngle, swingSeconds).SetEase(Ease::OutSine))
                   .Append(node->RotateTo(-swingAngle, swingSeconds).SetEase(Ease::OutSine))
                   .SetLoops(forever, Loop::Restart);
    // Kept paused until TiltBack or a press restarts it.
    swingSeq.Pause();
}

void CoinController2::OnDestroy()
{
    // The shadow is a sibling of the coin, not its child, so it would outlive the coin.
    if (currentShadow)
        currentShadow->Destroy();
}

void CoinController2::PauseSwing()
{
    if (swingSeq.IsRunning())
        swingSeq.Pause();
}

void CoinController2::OnUpdate()
{
    // A passed coin stays edge-on and skips all probing below, which could otherwise switch the
    // ground back on while it drops.
    if (isPass) {
        node->SetAngle(edgeOnAngle, Space::Local);
        return;
    }
    const Vec2 position = node->Position();
    // The slot counts only for a coin that was already edge-on.
    isAboveHole = isVertical && Physics2D::CastRay(position, {0, -1}, probeLength, holeLayer).has_value();
    // The ground's collider is off while an edge-on coin is over the slot, so that the coin can
    // sink through.
    ground->SetEnabled(!isAboveHole);
    node->SetZ(isAboveHole && position.y < sinkY ? sunkZ : frontZ);

    const auto floor = Physics2D::CastRay(position, {0, -1}, probeLength, groundLayer);
    // A coin with no ground within 3.2 units below turns edge-on. From then on it stays so while
    // it comes down over the slot; over plain tray it falls flat again, and isVertical is cleared.
    // It must therefore be lifted high before it can go in.
    if (!floor || isAboveHole) {
        TurnEdgeOn();
    } else {
        isVertical = false;
        ShowShadow(groundTrans->Position().y);
        if (Physics2D::CastRay(position - Vec2(0, restProbeStart), {0, -1}, restProbeLength, groundLayer))
            Rest();
        else
            TiltBack();
    }

    const Vec2 pointer = Input::WorldPosition();
    // Runs before the motion is updated, so the throw uses what was stored in earlier frames.
    if (isThrow)
        Throw();
    if (Input::IsHeld())
        FollowMotion(pointer - lastMousePosition);
    lastMousePosition = pointer;
}

void CoinController2::TurnEdgeOn()
{
    if (currentShadow) {
        currentShadow->Destroy();
        currentShadow = nullptr;
    }
    // Makes TiltBack start from its first stage when the coin next comes down over the tray.
    backwardComplete = false;
    isVertical = true;
    PauseSwing();
    node->KillTweens();
    node->RotateTo(edgeOnAngle, 0.25f).SetEase(Ease::Linear);
}

void CoinController2::ShowShadow(float floorY)
{
    if (!currentShadow) {
        currentShadow = coinShadow->Copy(node->Parent());
        currentShadow->SetActive(true);
    }
    const Vec3 position = node->Position();
    currentShadow->SetPosition(Vec3(position.x, floorY + 0.3f, position.z + 0.1f));
    // The shadow shrinks with height: 0.7 on the floor, 0.5 at 1 unit above it, and nothing from
    // 3.5 units up.
    const float size = std::max(0.f, (50 - 10 * (position.y - floorY)) / 50 - 0.3f);
    currentShadow->SetScale(Vec3(size, size, 1));
}

void CoinController2::Rest()
{
    // OnColliderPress refuses the coin until it has come to rest once.
    canInteractive = true;
    // Contact must add up to more than half a second before a slow sideways slide is stopped;
    // TiltBack sets the count back to zero.
    if (t > 0.5f && std::abs(rb->velocity.x) < 1)
        rb->velocity = {};
    else
        t += Time::Delta();
    backwardComplete = false;
    PauseSwing();
    node->KillTweens();
    node->RotateTo(0, 0.2f);
}

void CoinController2::TiltBack()
{
    t = 0;
    // Works in two stages: a quarter-second turn to the swing's starting angle, then the endless
    // swing. Starting the swing directly would make the coin jump to that angle.
    if (!verticalToSwingTween.IsRunning() && !backwardComplete) {
        node->KillTweens();
        verticalToSwingTween = node->RotateTo(-swingAngle, 0.25f).SetEase(Ease::Linear).OnComplete(this, [this] {
            backwardComplete = true;
            node->SetAngle(-swingAngle);
        });
    }
    if (!swingSeq.IsRunning() && backwardComplete)
        swingSeq.Restart();
}

void CoinController2::FollowMotion(Vec2 motion)
{
    // Frames that bring no motion of the finger come between those that do; a finger kept still forgets its motion.
    if (motion != Vec2()) {
        lastMove = motion;
        stillSeconds = 0;
    } else if ((stillSeconds += Time::Delta()) > forgetMotionSeconds) {
        lastMove = {};
    }
}

void CoinController2::Throw()
{
    isThrow = false;
    // The last frame of a hold whose finger moved, as the frame of the release itself has no motion.
    const Vec2 d = lastMove;
    // Sideways motion counts from 1 unit and vertical motion from 0.1: (0.6, 0.05) is no throw,
    // while (0.3, 0.4) is one with direction (0.6, 0.8). Only the direction matters, not the
    // speed. With a force of (20, 70), say, that gives 12 across and 56 up, cut to 50.
    const bool hasMoved = std::abs(std::trunc(10 * d.x)) > 9 || std::trunc(10 * d.y) != 0;
    const Vec2 direction = hasMoved ? Normalized(d) : Vec2();
    rb->AddImpulse({std::clamp(direction.x * basicThrowForce.x, -mostThrow, mostThrow),
                    std::clamp(direction.y * basicThrowForce.y, -mostThrow, mostThrow)});
}

void CoinController2::OnPhysicsStep()
{
    if (isPass)
        return;
    const Vec2 position = node->Position();
    const float holeX = holeTrans->Position().x;
    if (rb->velocity.y < 0 && isAboveHole && position.y < sinkY)
        rb->SetPosition({holeX, position.y});
    // High above the tray and close to the slot's line, a coin loses 30 percent of its sideways
    // speed each step, say 10, 7, 4.9, so it tends to come down over the slot.
    if (std::abs(rb->velocity.x) < 15 && std::abs(position.x - holeX) < 0.3f &&
        position.y - groundTrans->Position().y > 2.5f)
        rb->velocity.x *= 0.7f;
}

Vec3 CoinController2::MousePositionRangeCheck(Vec3 mousePosition, bool isInHole) const
{
    // Inside the slot x is locked to its centre. Elsewhere the walls must stand at least 1 unit
    // apart, or the clamp's bounds would cross.
    const float x =
        isInHole ? holeTrans->Position().x
                 : std::clamp(mousePosition.x, leftWallTrans->Position().x + 0.5f, rightWallTrans->Position().x - 0.5f);
    const float y = std::max(mousePosition.y, groundTrans->Position().y + 1.2f);
    return {x, y, isInHole ? sunkZ : frontZ};
}

void CoinController2::OnColliderPress(const PointerEvent& event)
{
    if (!canInteractive || IsGameLevelPaused())
        return;
    posDelta = Vec2(node->Position()) - event.WorldPosition();
    if (isPass)
        return;
    isHeld = true;
    Audio().PlayEFF("Coinnaqi");
    rb->gravityScale = 0;
    rb->velocity = {};
    // Without this, the way from the last known pointer position to this press would count as
    // motion of the finger.
    lastMousePosition = event.WorldPosition();
    lastMove = {};
    isThrow = false;
    swingSeq.Restart();
}

void CoinController2::OnColliderDrag(const PointerEvent&)
{
    if (!isHeld || IsGameLevelPaused() || isPass || Input::Touches().empty())
        return;
    const Vec2 q = Camera::Main()->ScreenToWorld(Input::Touches().front().position) + posDelta;
    const bool isInHole = isAboveHole && node->Position().y < groundTrans->Position().y + 2.5f;
    const Vec3 allowed = MousePositionRangeCheck(Vec3(q, 0), isInHole);
    // Only x and y are used here; the depth is set by OnUpdate.
    rb->SetPosition(Reach::Nearest(node, Vec2(allowed)));
    rb->velocity = {};
}

void CoinController2::OnColliderRelease(const PointerEvent&)
{
    // A press refused during a pause leaves nothing for its release to do.
    if (!std::exchange(isHeld, false) || isPass)
        return;
    // The impulse itself is left to the next OnUpdate.
    isThrow = true;
    rb->gravityScale = fallGravity;
}

void CoinController2::OnTriggerBegin(const Contact2D&)
{
    if (!isVertical || isPass)
        return;
    // The coin may still be in the hand with its gravity off, so it is given back here; once
    // isPass is set, dragging and releasing do nothing more.
    rb->gravityScale = fallGravity;
    rb->velocity.x = 0;
    rb->SetPosition({holeTrans->Position().x, node->Position().y});
    isPass = true;
    PauseSwing();
    // Stays off for this coin, as its OnUpdate now returns early; the next coin's OnUpdate sets it
    // anew.
    ground->SetEnabled(false);
    Audio().PlayEFF("CoinMachine");
    node->Destroy(0.5f);
}

void CoinController2::OnCollisionBegin(const Contact2D&)
{
    Audio().PlayEFF("CoinLuodi" + std::to_string(Random::Int(1, 4)));
}

} // namespace game

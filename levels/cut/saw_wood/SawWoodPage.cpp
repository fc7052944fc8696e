/*
 * Saws a log into slices with a saw that follows the finger, then has the fallen slices pushed
 * straight into a stack. Each slice in the log carries a trigger box; when the sinking saw touches
 * one, Cut releases the first slice to physics, sends the saw home and moves the log up by one
 * slice. After the ninth cut the remaining piece drops by itself, the saw is destroyed and stage2
 * lets the finger move slices. Each slice's WoodMono raises or lowers the page's count as it
 * becomes straight or is moved again, and the page wins at nine.
 */
#include "levels/cut/saw_wood/SawWoodPage.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/physics3d/Physics3D.h"
#include "engine/render/ModelView.h"
#include "engine/skeleton/Animator.h"

namespace game {
namespace {

// Also the count that wins: ten slices take nine cuts, and the base slice is never counted.
constexpr int cuts = 9;
const std::string sawName = "锯子";
const std::string baseSlice = "1";
const std::string secondSlice = "2";
const std::string lastSlice = "10";
/// What the slices land on without going under it: the crate and the floor.
constexpr char besideThings = 'C';
const std::vector<std::string> hiddenForStacking = {"Cube", "Cube (1)", "Cube (2)", "Cube (3)"};

/// The saw follows the finger at this many pixels a world unit, between these places.
constexpr float pixelsPerUnit = 300;
constexpr float leftmost = -1;
constexpr float rightmost = 2;
/// It sinks by this share of the way that it travels.
constexpr float sinkPerTravel = 1.f / 20;
/// Sawdust flies in proportion to the sinking.
constexpr float sawdustPerSink = 6000;
constexpr float stillPixels = 0.1f;
constexpr float stillSeconds = 0.1f;
constexpr float soundingPixels = 8;
constexpr float vibrationSeconds = 0.05f;

constexpr float cutPush = 2.5f;
constexpr float lastPush = 3.3f;
constexpr float tumble = -2;
constexpr float settleSeconds = 2.3f;
constexpr float centreSeconds = 0.3f;
constexpr float returnSeconds = 0.5f;
constexpr float advanceSeconds = 0.2f;
constexpr float lastPieceSeconds = 1;

/// How far a slice may stand off the one below, and within what it counts as straight.
constexpr float reach = 1;
constexpr float reachOfSecond = 0.5f;
constexpr float straight = 0.1f;
constexpr float snapSeconds = 0.1f;

const std::vector<std::string> sawSounds = {"WoodDrop_01", "SawnWood_01", "SawnWood_02"};

} // namespace

REGISTER_COMPONENT(SawWoodPage);
REGISTER_COMPONENT(SawController);

void SawWoodPage::OnCreate()
{
    thisCamera = node->Get<Camera>("Camera");
}

void SawWoodPage::OnUpdate()
{
    if (count == cuts)
        Win();
}

void SawController::Describe(Fields& fields)
{
    fields("wood", wood);
    fields("markSize", markSize);
    fields("markCentre", markCentre);
}

void SawController::OnCreate()
{
    selfOriginalPos = node->Position();
    page = node->GetAbove<SawWoodPage>();
    ps = node->GetInSubtree<ParticleEmitter>().at(0);
    ps->Play();
    ps->rate = 0;
}

void SawController::OnStart()
{
    for (const Ref<Node>& slice : wood->Children()) {
        const auto mark = slice->Add<Collider3D>();
        mark->box = markSize;
        mark->offset = markCentre;
        mark->isTrigger = true;
        slice->Add<Body3D>()->useGravity = false;
    }
    // The step from the second slice to the first, so that shifting the log by it puts the next
    // slice where the cut one was. Needs at least two slices.
    advance = wood->Child(0)->Position() - wood->Child(1)->Position();
    TakeStrokeOrigin();
}

// A stroke is relative: the saw keeps its place at a fresh press instead of jumping to the finger.
// Cut needs this again once the saw is home, since its place and depth have changed under a finger
// that may still be down.
void SawController::TakeStrokeOrigin()
{
    originX = Input::Position().x;
    originPos = node->Position();
    lastX = originPos.x;
    lastPos = Input::Position();
}

void SawController::OnColliderPress(const PointerEvent& event)
{
    if (IsGameLevelPaused())
        return;
    stopSfxTimer = 0;
    lastMousePos = event.position;
}

void SawController::OnUpdate()
{
    if (isAnim || page->IsWin || IsGameLevelPaused())
        return;
    const Vec2 pointer = Input::Position();
    if (Distance(pointer, lastMousePos) < stillPixels) {
        stopSfxTimer += Time::Delta();
        if (stopSfxTimer > stillSeconds)
            for (const std::string& sound : sawSounds)
                Audio().StopEFF(sound);
    } else {
        stopSfxTimer = 0;
    }
    lastMousePos = pointer;

    if (Input::WasPressed())
        TakeStrokeOrigin();
    if (Input::IsHeld()) {
        // From a stroke begun at x 0.5, a finger 150 pixels to the right gives 1; 600 pixels would
        // give 2.5 and is held at 2.
        const float targetX = std::clamp(originPos.x + (pointer.x - originX) / pixelsPerUnit, leftmost, rightmost);
        const float at = node->Position().x;
        if (Distance(pointer, lastPos) > soundingPixels && at != lastX)
            Audio().CheckEff(at < lastX ? "SawnWood_01" : "SawnWood_02");
        lastPos = pointer;
        if (at != lastX && (vibrateTimer += Time::Delta()) > vibrationSeconds) {
            const int milliseconds = Random::Int(15, 25);
            Vibrate(milliseconds, 0, 0.5f, 0.5f);
            Log("锯木头：震动 {} 毫秒", milliseconds);
            vibrateTimer = 0;
        }
        // The saw sinks by what it travelled in the frame before, and stands at the depth of before until the next.
        const float sink = std::abs(at - lastX) * sinkPerTravel;
        node->SetPosition({targetX, originPos.y, originPos.z});
        // The dust comes out of the kerf, whichever way the saw is.
        ps->node->SetX(wood->Position().x);
        // A travel of 0.3 units sinks the saw by 0.015 and gives a dust rate of 90.
        originPos.y -= sink;
        lastX = at;
        ps->rate = sawdustPerSink * sink;
    }
    if (Input::WasReleased())
        ps->rate = 0;
}

void SawController::OnTriggerBegin(const Contact3D& contact)
{
    // Only a mark in the log cuts, and only while the saw saws: not on its way back, nor after the last cut.
    if (isAnim || currentWoodIndex >= cuts || !contact.collider->isTrigger || !contact.node->IsWithin(wood))
        return;
    Cut();
}

void SawController::Cut()
{
    // OnUpdate returns early while isAnim is set, so the dust must be stopped here.
    ps->rate = 0;
    isAnim = true;
    // Comes before the log moves, so that the cut slice is no longer its child and stays behind.
    Release(cutPush);
    node->MoveTo(selfOriginalPos, returnSeconds).OnComplete(this, [this] {
        wood->ShiftBy(advance, advanceSeconds).OnComplete(this, [this] {
            isAnim = false;
            TakeStrokeOrigin();
        });
    });
    Audio().PlayEFF("WoodDrop_01");
    // Read before the increment: 8 here is the ninth cut.
    if (currentWoodIndex >= cuts - 1)
        page->node->Get<Animator>("Camera")->Play("Start");
    ++currentWoodIndex;
    // Every cut starts this timer, and it does nothing until nine are made; the child count keeps
    // Release off an empty log.
    node->Timer(lastPieceSeconds).OnComplete(this, [this] {
        if (currentWoodIndex >= cuts && wood->ChildCount() > 0)
            DropLastPiece();
    });
}

void SawController::Release(float push)
{
    const Ref<Node> slice = wood->Child(0);
    slice->SetParent(page->node);
    slice->Add<WoodMono>();
    const auto body = slice->Get<Body3D>();
    body->useGravity = true;
    body->AddImpulse({0, 0, -push});
    body->angularVelocity = {tumble, 0, 0};
    // The timer belongs to the slice, as the saw is destroyed right after it lets the last piece
    // go.
    slice->Timer(settleSeconds).OnComplete(slice, [slice, body] {
        body->FreezeAll();
        slice->MoveXTo(0, centreSeconds);
    });
    // The mark becomes the slice's own hull.
    const auto collider = slice->Get<Collider3D>();
    static_cast<ColliderShape3D&>(*collider) = {.model = slice->Get<ModelView>()->model};
    collider->isTrigger = false;
}

void SawController::DropLastPiece()
{
    Release(lastPush);
    page->stage2 = true;
    for (const std::string& name : hiddenForStacking)
        page->node->Find(name)->SetActive(false);
    node->Destroy();
    Audio().StopEFF("SawnWood_01");
    Audio().StopEFF("SawnWood_02");
    Audio().PlayEFF("WoodDrop_01");
}

void SawController::WoodMono::OnCreate()
{
    page = node->GetAbove<SawWoodPage>();
}

void SawController::WoodMono::OnCollisionBegin(const Contact3D& contact)
{
    const Ref<Node> other = contact.body ? contact.body->node : contact.node;
    const bool landsOnIt = !isPar && other->name != sawName && !other->name.starts_with(besideThings);
    if (landsOnIt && node->name != baseSlice) {
        // Two slices that meet in the air would each go under the other: the second keeps falling by itself.
        if (!other->IsWithin(node)) {
            isPar = true;
            // Hanging under the slice below makes a stack: moving one takes along those above it,
            // and the local z is its offset from its support.
            node->SetParent(other);
            node->SetRotation({1, 0, 0, 0});
            node->SetScale(1);
        }
    } else if (landsOnIt) {
        node->SetRotation({1, 0, 0, 0});
    }
    Audio().PlayEFF(fmt::format("wood_0{}", Random::Int(1, 3)));
}

void SawController::WoodMono::ClampOffset()
{
    // The second slice at 0.8 goes back to 0.5, any other at -1.4 to -1.
    const float most = node->name == secondSlice ? reachOfSecond : reach;
    const float z = node->LocalPosition().z;
    if (std::abs(z) > most)
        node->SetZ(std::clamp(z, -most, most), Space::Local);
}

void SawController::WoodMono::OnUpdate()
{
    if (page->IsWin || IsGameLevelPaused())
        return;
    if (isOk != lastState) {
        lastState = isOk;
        // Counts only the change, on the update after isOk flips, so a slice adds one at most and
        // takes back just what it added.
        page->count += isOk ? 1 : -1;
    }
    if (isPar) {
        if (node->Rotation() != Quat(1, 0, 0, 0))
            node->SetRotation({1, 0, 0, 0});
        if (node->name != baseSlice && node->Scale() != Vec3(1))
            node->SetScale(1);
        ClampOffset();
    }
    const Vec2 pointer = Input::Position();
    if (Input::WasReleased()) {
        lastPos = pointer;
        lastDir = 0;
    }
    if (!page->stage2 || node->name == baseSlice)
        return;

    if (Input::IsHeld()) {
        // Remembers the hold, so that a release that fell in a paused frame is still dealt with
        // afterwards.
        isDown = true;
        Swipe(pointer);
    } else if (Input::WasReleased() || isDown) {
        Audio().StopEFF("Ceramics_01");
        isFirst = true;
        isDown = false;
        isMoved = false;
    }
    // A slice that landed within 0.1 counts without a touch: 0.07 snaps to 0, while 0.12 waits for
    // a swipe. isOk and isMoved then keep the snap from starting again each frame.
    if (!Input::IsHeld() && !isMoved && !isOk && std::abs(node->LocalPosition().z) < straight) {
        node->MoveZTo(0, snapSeconds, Space::Local);
        Audio().CheckEff("wood_02");
        isMoved = true;
        isOk = true;
    }
    if (node->name == lastSlice && isOk)
        node->SetZ(0, Space::Local);
}

void SawController::WoodMono::Swipe(Vec2 pointer)
{
    const auto hit = Physics3D::CastRay(page->thisCamera->ScreenRay(pointer));
    // Each slice casts the same ray and only the one whose name it hits moves, so the names must
    // differ.
    if (!hit || hit->node->name != node->name)
        return;
    if (pointer.x < lastPos.x && lastDir != -1) {
        lastDir = -1;
        Audio().CheckEff("Ceramics_01");
    } else if (pointer.x > lastPos.x && lastDir != 1) {
        lastDir = 1;
        Audio().CheckEff("Ceramics_01");
    }
    if (Distance(pointer, lastPos) < stillPixels) {
        if ((timer += Time::Delta()) > stillSeconds)
            Audio().StopEFF("Ceramics_01");
    } else {
        timer = 0;
    }
    lastPos = pointer;
    // Takes the reference at the first touch of a hold, so that the slice does not jump; after
    // that each frame adds only the new travel, 30 pixels being 0.1 units.
    if (std::exchange(isFirst, false))
        startX = pointer.x;
    isOk = false;
    node->SetZ(node->Position().z + (pointer.x - startX) / pixelsPerUnit);
    ClampOffset();
    startX = pointer.x;
}

} // namespace game

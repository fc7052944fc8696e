/*
 * Takes each pencil through two stages, grinding in the slot and settling in the holder, both
 * driven by contact callbacks. Two flags on the page are shared by the pencils: IsInUse admits one
 * pencil at a time to the slot, and animTime keeps that one from being handled while it is ground.
 * The holder's state lives in the names of its places: a taken place bears its pencil's name, and
 * the win check compares those names in order. A pencil has to be sharp before it can claim a
 * place.
 */
#include "levels/cut/pencil_sharpener2/PencilSharpenerPage2.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/core/Random.h"
#include "toolkit/drag/Reach.h"

namespace game {
namespace {

/// The world box that a pencil never leaves.
constexpr float mostX = 6;
constexpr float mostY = 11;
constexpr float shakeSeconds = 3;
constexpr const char* grindClip = "juanbidaoxunhuan";
/// Layers: a free pencil passes through the blade, one in the slot meets it.
const std::string freeLayer = "Pencil";
const std::string slotLayer = "Default";
// Depth of a pencil that has left the slot; entering the slot brings it to 0.
constexpr float freeZ = -2;

} // namespace

REGISTER_COMPONENT(PencilSharpenerPage2);
REGISTER_COMPONENT(PencilController2);

void PencilSharpenerPage2::OnCreate()
{
    triggers = node->Find("triggers");
}

void PencilSharpenerPage2::CheckWin()
{
    // A missing place leaves an empty name and a free one reads "trigger", so neither order can
    // match until all four places are taken.
    std::array<std::string, 4> names;
    for (int i = 0; i < 4; ++i)
        if (const Ref<Node> place = triggers->Child(i))
            names[i] = place->name;
    const std::array<std::string, 4> up{"pencil1", "pencil2", "pencil3", "pencil4"};
    const std::array<std::string, 4> down{"pencil4", "pencil3", "pencil2", "pencil1"};
    if (names == up || names == down)
        Win();
}

void PencilController2::OnCreate()
{
    coll = node->Get<Collider2D>();
    rb = node->Get<Body2D>();
    shadow = node->Find("shadow");
    head = node->Find("head");
    page = node->GetAbove<PencilSharpenerPage2>();
}

float PencilController2::PlaceShift() const
{
    if (node->name == "pencil1")
        return 0.9f;
    if (node->name == "pencil2")
        return 1.35f;
    if (node->name == "pencil3")
        return 1.85f;
    if (node->name == "pencil4")
        return 2.35f;
    return 0;
}

void PencilController2::OnUpdate()
{
    // Cleared every frame so that a push from a collision does not leave the pencil drifting.
    rb->velocity = {};
    const Vec3 at = node->Position();
    // For example, a free pencil at (7.2, -12) is put back to (6, -11). In the slot, y is held at
    // LockYPos instead of being clamped.
    const Vec3 kept(std::clamp(at.x, -mostX, mostX), lockY ? LockYPos : std::clamp(at.y, -mostY, mostY), at.z);
    if (kept != at)
        node->SetPosition(kept);
}

bool PencilController2::IsHandled() const
{
    // Grinding blocks only the pencil in the slot; the others can still be moved meanwhile. After
    // the win none can.
    return !(page->animTime && isEnter) && !page->IsWin;
}

void PencilController2::OnColliderPress(const PointerEvent& event)
{
    if (!IsHandled() || IsGameLevelPaused())
        return;
    // Stops a settling move into the holder that may still be running and would pull against the
    // finger.
    node->KillTweens();
    isDown = true;
    isPut = false;
    shadow->SetActive(false);
    posDelta = rb->Position() - event.WorldPosition();
    Audio().PlayEFF("qianbinaqi");
}

void PencilController2::OnColliderDrag(const PointerEvent& event)
{
    if (!isDown || !IsHandled() || IsGameLevelPaused())
        return;
    shadow->SetActive(false);
    Vec2 wanted = Reach::Nearest(node, event.WorldPosition() + posDelta);
    if (lockY)
        wanted.y = LockYPos;
    rb->MovePosition(wanted);
}

void PencilController2::OnColliderRelease(const PointerEvent&)
{
    if (!isDown || !IsHandled())
        return;
    isDown = false;
    shadow->SetActive(!isEnter);
    Audio().PlayEFF("qianbifangxia");
}

void PencilController2::OnTriggerBegin(const Contact2D& other)
{
    if (other.node->name != "right" || page->IsInUse || isEnter || page->animTime)
        return;
    const Ref<Collider2D> slot = other.collider;
    const Vec2 slotAt = Vec2(other.node->Position()) + slot->offset;
    const Vec2 at = rb->Position();
    const float leftEnd = at.x - 0.5f * coll->box.x;
    // The flat end may be at most 0.8 past the slot's centre. With the slot at x = 0 and a box 6
    // wide, a pencil at 2.5 has its end at -0.5 and gets in, while one at 2 has it at -1 and does
    // not.
    if (!(leftEnd + 0.8f > slotAt.x && slotAt.y - at.y < 0.5f))
        return;
    shadow->SetActive(false);
    node->SetLayer(slotLayer);
    page->IsInUse = true;
    isEnter = true;
    lockY = true;
    LockYPos = slotAt.y;
    node->SetPosition(Vec3(node->Position().x, node->Position().y, 0));
}

void PencilController2::OnTriggerEnd(const Contact2D& other)
{
    // Ends that come during grinding are ignored, since the shaking sharpener can break the
    // contact while the pencil is still in the slot.
    if (other.node->name == "right" && page->IsInUse && isEnter && !page->animTime) {
        page->IsInUse = false;
        isEnter = false;
        lockY = false;
        node->SetLayer(freeLayer);
        node->SetPosition(Vec3(node->Position().x, node->Position().y, freeZ));
    }
    // Taken off its own place in the holder, a pencil frees it.
    if (IsHolderPlace(other.node) && other.node->name == node->name)
        other.node->name = "trigger";
}

bool PencilController2::IsHolderPlace(const Ref<Node>& place) const
{
    // Places are told by parent and index because their names change as pencils come and go.
    return place->Parent() == page->triggers && place->SiblingIndex() < 4;
}

void PencilController2::OnTriggerStay(const Contact2D& other)
{
    const Ref<Node> place = other.node;
    if (!IsHolderPlace(place) || !isOk)
        return;
    if (isDown && place->name == node->name) {
        place->name = "trigger";
    } else if (!isPut && !isDown && place->name == "trigger") {
        // Set at once, so that a pencil touching two free places claims only one. The place is
        // renamed before the move, which keeps other pencils from claiming it during that tenth of
        // a second.
        isPut = true;
        place->name = node->name;
        node->MoveTo(place->Position() + Vec3(PlaceShift(), 0, 0), 0.1f).OnComplete(this, [this] { page->CheckWin(); });
    }
}

void PencilController2::OnCollisionBegin(const Contact2D& other)
{
    if (other.node->name == "left" && !page->animTime && !isOk && !page->IsWin)
        Sharpen();
}

void PencilController2::Sharpen()
{
    page->animTime = true;
    Audio().PlayAMB(grindClip);
    const Ref<Node> sharpener = page->node->Find("sharpener");
    // Taken before the shake, which may end off this spot; the sharpener is then moved back here,
    // and only after that does the pencil count as sharp.
    const Vec3 rest = sharpener->Position();
    ash = Start(DropAsh());
    vibrating = shakeSeconds;
    sharpener->ShakePosition(shakeSeconds, {.strength = Vec3(0.3f, 0.3f, 0), .vibrato = 60, .randomness = 90})
        .OnComplete(this, [this, sharpener, rest] {
            Audio().StopAMB(grindClip);
            sharpener->MoveTo(rest, 0.2f).OnComplete(this, [this] {
                page->animTime = false;
                isOk = true;
                head->SetActive(true);
                // DropAsh loops without end, so it has to be stopped here.
                ash.Stop();
            });
        });
}

Routine PencilController2::DropAsh()
{
    const Ref<Node> sharpener = page->node->Find("sharpener");
    while (true) {
        // The upper bound is left out: pencil3 drops piece 1 or 2, the others piece 3 or 4. A
        // piece that is not found is skipped for that round.
        const int n = node->name == "pencil3" ? Random::Int(1, 3) : Random::Int(3, 5);
        if (const Ref<Node> piece = sharpener->Find("ash" + std::to_string(n))) {
            const Ref<Node> copy = piece->Copy(sharpener);
            const Vec3 at = piece->Position();
            copy->SetPosition(Vec3(at.x + Random::Float(-1.5f, 1.5f), at.y, at.z));
            copy->SetActive(true);
            copy->ShiftBy(Vec3(0, -3, 0), 1);
        }
        co_await Seconds(0.8f);
    }
}

void PencilController2::OnPhysicsStep()
{
    if (vibrating <= 0)
        return;
    // Sharpen sets this to the shake's three seconds, and it runs down in physics steps, apart
    // from the tweens.
    vibrating -= Time::stepSeconds;
    Vibrate(15, 0, 0.6f, 0.3f);
}

} // namespace game

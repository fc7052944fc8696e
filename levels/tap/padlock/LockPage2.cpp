/*
 * Lets keys be dragged into a padlock and opens it once enough different ones have been pushed
 * fully home. A key passes through two contacts: the trigger of "lock" claims the keyhole and pins
 * the key to its height, and the collider "left", enabled meanwhile, reports the key as home. The
 * page keeps the shared state: lockIsUsed admits one key at a time, and animTime holds the keys
 * back while the lock shakes.
 */
#include "levels/tap/padlock/LockPage2.h"

#include "engine/render/SpriteView.h"

namespace game {
namespace {

/// Where a key's middle stays, in the world: wholly on the screen, and below the overlay's buttons at the top.
constexpr Vec2 lowestReach{-5.3f, -12};
constexpr Vec2 highestReach{5.3f, 10.4f};
/// How far below the keyhole's line a key may be, and how far past its mouth its tip, to go in.
constexpr float lineTolerance = 0.5f;
constexpr float tipTolerance = 0.5f;
const std::string inLockLayer = "Default";
const std::string looseLayer = "LooseKey";
constexpr float inLockZ = -1;
constexpr float looseZ = -5;
/// Drawn behind the lock's body while in the keyhole, and over it otherwise.
constexpr int inLockOrder = 3;
constexpr int looseOrder = 10;
constexpr std::size_t keysToOpen = 3;
constexpr float shackleLift = 0.7f;

} // namespace

REGISTER_COMPONENT(LockPage2);
REGISTER_COMPONENT(KeyLockController2);

void LockPage2::OnCreate()
{
    keys.clear();
    theLock = node->Find("lock");
    head = theLock->Find("head");
}

// The argument is not used; only the number of different keys decides. The win is tested before
// animTime, so a shake still running cannot hold it up.
void LockPage2::CheckWin(int)
{
    if (keys.size() >= keysToOpen) {
        Win();
        Audio().PlayEFF("kaisuo");
        head->MoveYTo(head->Position().y + shackleLift, 0.2f);
        return;
    }
    if (animTime)
        return;
    animTime = true;
    theLock->KillTweens();
    // The resting place is read before the shake begins, so the lock can return to it. Keys are
    // released only after that return, about 0.7 seconds in all.
    const Vec3 rest = theLock->Position();
    Audio().PlayEFF("dabukai");
    theLock->ShakePosition(0.5f, {.strength = Vec3(0.3f), .vibrato = 15, .randomness = 90})
        .OnComplete(this, [this, rest] { theLock->MoveTo(rest, 0.2f).OnComplete(this, [this] { animTime = false; }); });
    theLock->SetZ(0);
}

void KeyLockController2::OnCreate()
{
    coll = node->Get<Collider2D>();
    page = node->GetAbove<LockPage2>();
    rb = node->Get<Body2D>();
    side = node->Find("side");
    shadow = node->Find("side/shadow");
    StandUp(false);
}

bool KeyLockController2::IsHeldBack() const
{
    return page->animTime || page->IsWin || IsGameLevelPaused();
}

void KeyLockController2::StandUp(bool upright)
{
    node->Get<SpriteView>()->SetEnabled(upright);
    side->SetActive(!upright);
    shadow->SetActive(!upright);
}

// Corrects the key every frame, whatever moved it: x = 6.1 becomes 5.3, and in the keyhole y is
// the hole's height. Clearing the velocity keeps a collision from leaving it drifting.
void KeyLockController2::OnUpdate()
{
    const Vec3 at = node->Position();
    const Vec3 kept(std::clamp(at.x, lowestReach.x, highestReach.x),
                    lockY ? lockYPos : std::clamp(at.y, lowestReach.y, highestReach.y), at.z);
    if (kept != at)
        node->SetPosition(kept);
    rb->velocity = {};
}

void KeyLockController2::OnColliderPress(const PointerEvent& event)
{
    if (IsHeldBack())
        return;
    Vibrate(15, 0, 0.8f, 0.8f);
    StandUp(true);
    isDrag = true;
    // Keeps the grip where the finger landed: pressed 0.5 left of its middle, the key stays 0.5 to
    // the right of the finger.
    posDelta = rb->Position() - event.WorldPosition();
}

void KeyLockController2::OnColliderDrag(const PointerEvent& event)
{
    if (IsHeldBack() || !isDrag)
        return;
    StandUp(true);
    const Vec2 to = event.WorldPosition() + posDelta;
    rb->MovePosition({to.x, lockY ? lockYPos : to.y});
}

void KeyLockController2::OnColliderRelease(const PointerEvent&)
{
    if (page->IsWin)
        return;
    Vibrate(15, 0, 0.8f, 0.4f);
    if (!isEnter)
        StandUp(false);
}

Vec2 KeyLockController2::Keyhole(const Contact2D& contact)
{
    return Vec2(contact.node->Position()) + contact.collider->offset;
}

// The key points left, so its tip is half the collider's width from its middle.
float KeyLockController2::LeftEnd() const
{
    return node->Position().x - coll->box.x / 2;
}

void KeyLockController2::SetDepth(const std::string& layer, float z, int order)
{
    node->SetLayer(layer);
    node->SetZ(z);
    UIDepth::Of(node)->SetOrder(SortingLayer::Default, order);
}

void KeyLockController2::OnTriggerBegin(const Contact2D& contact)
{
    if (contact.node->name != "lock")
        return;
    const Vec2 hole = Keyhole(contact);
    // With the hole at (0, 0), a key at y = -0.4 with its tip at x = -0.4 goes in; at -0.5 either
    // one refuses it.
    if (hole.y - node->Position().y >= lineTolerance || LeftEnd() + tipTolerance <= hole.x || page->lockIsUsed)
        return;
    page->lockIsUsed = true;
    page->theLock->Find("left")->Get<Collider2D>()->SetEnabled(true);
    SetDepth(inLockLayer, inLockZ, inLockOrder);
    isEnter = true;
    lockYPos = hole.y;
    lockY = true;
}

void KeyLockController2::OnTriggerEnd(const Contact2D& contact)
{
    if (contact.node->name != "lock")
        return;
    // A tip more than 0.5 past the mouth means the key is still inside, so the end of contact is
    // ignored. isEnter lets only the key that claimed the hole give it back.
    if (LeftEnd() + tipTolerance <= Keyhole(contact).x || !isEnter || !page->lockIsUsed)
        return;
    page->lockIsUsed = false;
    page->theLock->Find("left")->Get<Collider2D>()->SetEnabled(false);
    SetDepth(looseLayer, looseZ, looseOrder);
    isEnter = false;
    lockY = false;
}

void KeyLockController2::OnCollisionBegin(const Contact2D& contact)
{
    if (contact.node->name != "left")
        return;
    // Each key counts once and is not taken off the list when pulled out, so pushing the same one
    // in three times does not open the lock.
    if (std::ranges::find(page->keys, Ref<Node>(node)) == page->keys.end())
        page->keys.push_back(node);
    page->CheckWin(node->name.size() > 3 ? node->name[3] - '0' : 0);
    StandUp(false);
    // The key ignores further dragging until it is pressed again.
    isDrag = false;
    Vibrate(15, 0, 1, 1);
}

} // namespace game

/*
 * Runs a shooter in which a rocket, dragged sideways, fires at swaying bees that drop stings. The
 * page picks a random bee to shoot at intervals, while the rocket fires as long as it is held.
 * Stings and shots are copies of hidden nodes that get their behaviour from a component added on
 * the spot and act when they touch something. The children of beeNode are the shared count of bees
 * left: a shot destroys one, Fire stops at none, and the rocket's update asks the page to check
 * for the win.
 */
#include "levels/arcade/ui_bee/UIBeePage.h"

#include "engine/core/Random.h"
#include "engine/render/Canvas.h"
#include "engine/scene/Fields.h"

namespace game {
namespace {

/// How far the backdrop's window climbs up its picture in a physics step, in shares of the picture.
constexpr float backdropStep = 0.001f;
/// A bee sways this far along its own x in a physics step, and turns back after this long.
constexpr float beeSway = 0.01f * canvasUnitsPerWorldUnit;
constexpr float beeTurnSeconds = 2;
/// A sting starts this far below its bee, falls this fast (in each physics step) and is gone after this long.
constexpr float stingDrop = 1 * canvasUnitsPerWorldUnit;
constexpr float stingSlowest = 0.1f * canvasUnitsPerWorldUnit;
constexpr float stingFastest = 0.15f * canvasUnitsPerWorldUnit;
constexpr float stingSeconds = 8;
/// A rocket's shot flies this far in each physics step.
constexpr float shotStep = 1 * canvasUnitsPerWorldUnit;
/// Seconds of holding between two shots.
constexpr float shotSeconds = 0.5f;
constexpr float flyInSeconds = 0.3f;

} // namespace

REGISTER_COMPONENT(UIBeePage);
REGISTER_COMPONENT(RocketController);
REGISTER_COMPONENT(BeeEnemyController);
REGISTER_COMPONENT(BeeBulletMono);
REGISTER_COMPONENT(Bee_bulletController);

// The page

void UIBeePage::OnCreate()
{
    beeNode = node->Find("beeNode");
    background = node->Get<RawImage>("Background");
    enemyBullet = node->Find("EnemyBullet");
    enemyBooms = node->Find("EnemyBooms");
}

void UIBeePage::OnStart()
{
    Start("fire", Fire());
}

// At 0.001 a step, the window climbs one whole picture in 1000 steps.
void UIBeePage::OnPhysicsStep()
{
    background->uvOffset.y += backdropStep;
}

Routine UIBeePage::Fire()
{
    while (true) {
        co_await Seconds(Random::Float(0.5f, 1.8f));
        // Checked after the wait, as the last bee may have gone meanwhile and an empty list has
        // nothing to draw from. The routine then ends for good.
        if (beeNode->ChildCount() == 0)
            co_return;
        const std::vector<Ref<Node>> bees = beeNode->Children();
        if (const Ref<BeeEnemyController> bee = bees[Random::Int(0, std::ssize(bees))]->Get<BeeEnemyController>())
            bee->Shoot();
    }
}

// Uses the explosion nodes in turn, so shots in quick succession can each show one: with three
// nodes the index runs 0, 1, 2, then 3 wraps to 0. There must be at least one node, or the
// remainder divides by zero.
void UIBeePage::PlayEnemyBoom(Vec3 position)
{
    enemyBoomIndex %= enemyBooms->ChildCount();
    const Ref<Node> boom = enemyBooms->Children()[enemyBoomIndex];
    boom->SetPosition(position);
    boom->SetActive(true);
    const Ref<Skeleton> skeleton = boom->Get<Skeleton>();
    skeleton->Reset();
    skeleton->Play("animation")->onComplete.Add(boom, [boom] { boom->SetActive(false); });
    enemyBoomIndex += 1;
}

// Called by the rocket on each update while it is alive, so a win waits until a destroyed rocket
// has flown back in. The IsWin test keeps the win from being declared twice.
void UIBeePage::CheckWin()
{
    if (IsWin || beeNode->ChildCount() > 0)
        return;
    Audio().CheckEff("8bitshengli");
    Win();
}

// The rocket

void RocketController::OnCreate()
{
    if (!page)
        page = node->GetAbove<UIBeePage>();
    bullet = node->Find("bullet");
    spine_boom = page->node->Get<Skeleton>("spine_boom");
    trail = node->Get<Image>("trail");
    // The height that Restart flies back to, in world space.
    originY = node->Position().y;
}

void RocketController::OnStart()
{
    DragComponent::OnStart();
    // Sideways only, within the screen: reach keeps the rocket on it.
    const float y = node->AnchoredPosition().y;
    const float far = 1e6f;
    SetBoundary(-far, far, y, y);
    // A press grants dragging and a release or Death withdraws it, so a press refused by
    // OnPointerDown cannot move the rocket.
    allowDrag = false;
    Trail();
}

void RocketController::Trail()
{
    // Restart calls this again, and a loop left over from before would fight the new one over the
    // same alpha.
    trail->node->KillTweens();
    trail->color.a = 1;
    trail->FadeTo(0.5f, 0.1f).SetLoops(-1, Loop::Yoyo);
}

void RocketController::OnPointerDown(const PointerEvent&)
{
    if (isDeath || page->IsWin || IsGameLevelPaused())
        return;
    isDown = true;
    allowDrag = true;
}

void RocketController::OnPointerUp(const PointerEvent&)
{
    isDown = false;
    allowDrag = false;
}

void RocketController::OnUpdate()
{
    if (page->IsWin || isDeath)
        return;
    page->CheckWin();
    // IsWin is read again because the check just above may have won the level.
    if (!isDown || page->IsWin)
        return;
    // The time carries over between presses: holding for 0.3 seconds, letting go and holding for
    // 0.25 more fires a shot.
    time += Time::Delta();
    if (time > shotSeconds) {
        time = 0;
        Shoot();
    }
}

void RocketController::Shoot()
{
    const Ref<Node> shot = bullet->Copy(node);
    shot->SetPosition(bullet->Position());
    shot->SetActive(true);
    // The added component moves the shot from the rocket to the page, so later dragging does not
    // carry it along.
    shot->Add<Bee_bulletController>();
    Audio().PlayEFF("SE_GQ_dafeiji_feijizidan");
    Vibrate(20, 0, 1, 1);
}

void RocketController::Death()
{
    // A sting still falling when the last bee is shot finds the game over. One that meets the rocket while it flies
    // back in counts again.
    if (page->IsWin)
        return;
    page->Failed();
    isDown = false;
    allowDrag = false;
    isDeath = true;
    // Stops a fly-in that may still be running from Restart.
    node->KillTweens();
    Plugins().ShakeScreen(page->node, 0.5f, 1, 10);
    Vibrate(18, 0, 1, 0.2f);
    Audio().CheckEff("SE_GQ_dafeiji_feijibaozha");
    node->SetActive(false);
    // The explosion belongs to the page, so it shows although the rocket's own node is switched
    // off.
    spine_boom->node->SetPosition(node->Position());
    spine_boom->node->SetActive(true);
    spine_boom->Reset();
    spine_boom->Play("animation")->onComplete.Add(page, [this] {
        spine_boom->node->SetActive(false);
        Restart();
    });
}

// Puts the rocket below its place by 0.6 of the backdrop's height, 1200 units for a height of
// 2000, and flies it up. Until it arrives isDeath stays true, so it takes no presses and fires no
// shots.
void RocketController::Restart()
{
    const float backgroundHeight = page->node->Find("Background")->Size().y;
    node->SetAnchoredPosition({0, -0.6f * backgroundHeight});
    node->SetActive(true);
    Trail();
    node->MoveYTo(originY, flyInSeconds).OnComplete(this, [this] {
        isDeath = false;
        isDown = false;
        allowDrag = false;
    });
}

// The bees

void BeeEnemyController::Describe(Fields& fields)
{
    fields("isLeft", isLeft);
}

void BeeEnemyController::OnCreate()
{
    page = node->GetAbove<UIBeePage>();
}

// Two seconds one way and two seconds back, so a bee sways to one side of its starting point, the
// side that isLeft gives at the start.
void BeeEnemyController::OnPhysicsStep()
{
    moveTimer += Time::stepSeconds;
    if (moveTimer > beeTurnSeconds) {
        moveTimer = 0;
        isLeft = !isLeft;
    }
    node->SetLocalPosition(node->LocalPosition() + node->Right() * (isLeft ? -beeSway : beeSway));
}

void BeeEnemyController::Shoot()
{
    // The sting hangs under the page, not the bee, so it neither sways with the bee nor goes when
    // the bee is shot. The bee's position is therefore converted to the page's space.
    const Ref<Node> sting = page->enemyBullet->Copy(page->node);
    sting->SetLocalPosition(page->node->ToLocal(node->Position()) - Vec3(0, stingDrop, 0));
    sting->Add<BeeBulletMono>();
    sting->SetActive(true);
    Audio().CheckEff("SE_GQ_dafeiji_chongzizidan");
}

void BeeBulletMono::OnCreate()
{
    node->Destroy(stingSeconds);
    // Drawn once, so each sting keeps its own speed all the way down.
    speed = Random::Float(stingSlowest, stingFastest);
}

void BeeBulletMono::OnPhysicsStep()
{
    node->SetLocalPosition(node->LocalPosition() - Vec3(0, speed, 0));
}

void BeeBulletMono::OnTriggerBegin(const Contact2D& contact)
{
    if (contact.node->name != "rocket")
        return;
    if (const Ref<RocketController> rocket = contact.node->Get<RocketController>())
        rocket->Death();
    // The sting is used up even when Death ignores the hit because the level is won.
    node->Destroy();
}

// The rocket's shots

void Bee_bulletController::OnCreate()
{
    page = node->GetAbove<UIBeePage>();
    node->SetParent(page->node);
}

void Bee_bulletController::OnPhysicsStep()
{
    // A shot that misses is removed once it is above the page's height, or misses would pile up.
    if (node->AnchoredPosition().y > page->node->Size().y) {
        node->Destroy();
        return;
    }
    node->SetLocalPosition(node->LocalPosition() + node->Up() * shotStep);
}

// Handles the hit on a bee but not the win: the rocket's next update finds beeNode empty and calls
// CheckWin.
void Bee_bulletController::OnTriggerBegin(const Contact2D& contact)
{
    if (contact.node->name != "bee" || !node->IsActive())
        return;
    Vibrate(18, 0, 1, 0.2f);
    Audio().PlayEFF("SE_GQ_dafeiji_chongzibaozha");
    Plugins().ShakeScreen(page->node, 0.5f, 1, 10);
    // The position is read before the bee is destroyed.
    page->PlayEnemyBoom(contact.node->Position());
    contact.node->Destroy();
    node->Destroy();
}

} // namespace game

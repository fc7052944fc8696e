/*
 * Runs a merge game in a walled tank: the page handles input and turns, a controller on the
 * creature handles contacts. OnUpdate hangs a frozen copy of a template once the pause after a
 * drop is over; press and drag slide it, and release hands it to physics with merging switched on.
 * When two alike touch, one leaves its position with its partner, and the partner makes the next
 * stage and reports progress, which may win. A landed creature on the dead line starts a defeat,
 * and `isDefeat` then holds off hanging, merging and input until ClearRoutine ends.
 */
#include "levels/arcade/synthetic_life/SyntheticLifePage.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/physics2d/Body2D.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/render/Canvas.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

namespace game {
namespace {

constexpr float dropImpulse = 8;
constexpr float wallHalf = 15;
constexpr Color defeatRed(1, 0.3f, 0.3f, 1);

bool IsCopy(const Ref<Node>& child)
{
    // The suffix tells creatures in play from the templates, which are children of the page too
    // and must survive a defeat.
    return child->name.starts_with("Life") && child->name.ends_with("(Clone)");
}

} // namespace

REGISTER_COMPONENT(SyntheticLifeController);
REGISTER_COMPONENT(SyntheticLifePage);

// A creature

void SyntheticLifeController::OnCreate()
{
    page = node->GetAbove<SyntheticLifePage>();
    life = node->Find("Life");
}

Ref<Node> SyntheticLifeController::GetNextLife()
{
    // "Life07(Clone)" gives "Life07", then "07", then 7, so the two-digit form of the names must
    // be kept.
    const int stage = std::stoi(Stage().substr(4));
    if (stage >= SyntheticLifePage::stages)
        return {};
    // The page is told the stage of the merging pair, not of the creature about to be made: two of
    // stage 9 report 9.
    page->RefreshCount(stage);
    return page->Template(stage + 1);
}

void SyntheticLifeController::OnCollisionBegin(const Contact2D& contact)
{
    // A hanging creature leaves here, so contacts made before its drop neither squash it nor set
    // `isFirstCollider`.
    if (isGenerated || !isEnabled || !page)
        return;
    const Ref<Node> other = contact.node;
    if (!isFirstCollider && !other->name.starts_with("Side")) {
        Squash();
        isFirstCollider = true;
    }
    if (Stage() == fmt::format("Life{:02}", SyntheticLifePage::stages) || !other->name.starts_with(Stage()))
        return;
    // A pair merges once, and only of two creatures in play: not the hanging one, not one already taken by a third,
    // and nothing while the tank is being emptied, lest a creature made then outlive the defeat.
    const Ref<SyntheticLifeController> partner = other->Get<SyntheticLifeController>();
    if (page->IsDefeat() || !partner || !partner->isEnabled || partner->isGenerated)
        return;
    // Both flags of the pair are set before this callback ends, here and in Synthesize, so the
    // partner's own callback for the same contact returns at its first check and one pair makes
    // one creature.
    isGenerated = true;
    partner->canSynthetic = true;
    partner->senderPos = Vec2(node->Position());
    node->Destroy();
    partner->Synthesize();
}

void SyntheticLifeController::Synthesize()
{
    isGenerated = true;
    if (const Ref<Node> next = GetNextLife()) {
        const Ref<Node> made = page->GenerateLife(next);
        // World positions are averaged: a sender at (100, 40) and a partner at (140, 60) put the
        // new creature at (120, 50).
        made->SetPosition(Vec3((senderPos + Vec2(node->Position())) / 2.f, 0));
        made->Get<SyntheticLifeController>()->isEnabled = true;
    }
    node->Destroy();
    Vibrate(15, 0, 0.7f, Random::Float(0.2f, 0.8f));
    Audio().PlayEFF("guodong", Random::Float(0.9f, 1.1f));
}

void SyntheticLifeController::OnTriggerStay(const Contact2D& contact)
{
    // A creature still falling may cross the line unharmed; it counts after touching something
    // other than a side wall.
    if (isFirstCollider && page && !page->IsDefeat() && contact.node->name == "DeadLine")
        page->Defeat();
}

void SyntheticLifeController::Squash()
{
    // The child "Life" is scaled, not the creature's node, which carries the collider, so the
    // wobble is for show.
    life->KillTweens();
    Sequence(life)
        .Append(life->ScaleTo(Vec3(1.1f, 0.8f, 1), 0.13f))
        .Append(life->ScaleTo(Vec3(0.93f, 1.08f, 1), 0.12f))
        .Append(life->ScaleTo(Vec3(1.05f, 0.95f, 1), 0.08f))
        .Append(life->ScaleTo(1, 0.05f));
}

// The page

void SyntheticLifePage::OnCreate()
{
    virtualLineRt = node->Find("VirtualLine");
    fill = node->Get<Image>("ProgressBar/Fill");
    iconHead = node->Find("ProgressBar/Icon/Head");
    iconTrue = node->Find("ProgressBar/Icon/True");
    deadLine = node->Get<Image>("DeadLine");
    const float width = Screen::width / UI().MainCanvas()->Get<Canvas>()->ScaleFactor();
    // The inner edges of the walls in canvas units from the middle. With a width of 1440 and the
    // left wall at 15, minX is -720 + 15 + 15 = -690.
    minX = -width / 2 + node->Find("SideLineLeft")->AnchoredPosition().x + wallHalf;
    maxX = width / 2 + node->Find("SideLineRight")->AnchoredPosition().x - wallHalf;
    virtualLineRt->SetActive(false);
}

Ref<Node> SyntheticLifePage::Template(int stage) const
{
    return node->Find(fmt::format("Life{:02}", stage));
}

Ref<Node> SyntheticLifePage::GenerateLife(Ref<Node> lifeTemplate)
{
    // The copy becomes a child of the page, where Defeat looks for creatures. It takes no part in
    // merging until the caller sets `isEnabled`.
    const Ref<Node> made = lifeTemplate->Copy(node);
    made->SetActive(true);
    return made;
}

void SyntheticLifePage::OnUpdate()
{
    timer += Time::Delta();
    if (timer > dropPause && !currentLifeRt && !isDefeat)
        Hang();
}

void SyntheticLifePage::Hang()
{
    // Only stages below the highest one made come from above.
    const int stage = currentIndex <= 2 ? 1 : Random::Int(1, currentIndex);
    currentLifeRt = GenerateLife(Template(stage));
    currentLifeRt->Get<Body2D>()->FreezeAll();
    const Vec2 line = virtualLineRt->AnchoredPosition();
    // Rests the creature on the top of the line: a line at y 100 and 40 high with a creature 60
    // high gives 100 + 20 + 30 = 150.
    currentLifeRt->SetAnchoredPosition({0, line.y + virtualLineRt->Size().y / 2 + currentLifeRt->Size().y / 2});
}

void SyntheticLifePage::OnPointerDown(const PointerEvent& event)
{
    if (timer < dropPause || IsWin || IsGameLevelPaused() || isDefeat || isDown || !currentLifeRt)
        return;
    isDown = true;
    virtualLineRt->SetActive(true);
    FollowPointer(event);
    Vibrate(15, 0, 0.8f, 0.8f);
}

void SyntheticLifePage::OnDrag(const PointerEvent& event)
{
    if (!isDown || IsWin || IsGameLevelPaused() || isDefeat)
        return;
    FollowPointer(event);
}

void SyntheticLifePage::OnPointerUp(const PointerEvent&)
{
    // Unlike a press or a drag, a release counts during a pause too, so `isDown` is not left set.
    if (!isDown || IsWin || isDefeat)
        return;
    Drop();
}

void SyntheticLifePage::FollowPointer(const PointerEvent& event)
{
    // The pointer's place is in world units; setting it on the line and reading the line back
    // turns it into canvas units for the creature.
    virtualLineRt->SetX(event.WorldPosition().x);
    const Vec2 line = virtualLineRt->AnchoredPosition();
    currentLifeRt->SetAnchoredPosition({line.x, line.y + virtualLineRt->Size().y / 2 + currentLifeRt->Size().y / 2});
    ClampPosition();
}

void SyntheticLifePage::ClampPosition()
{
    const float half = currentLifeRt->Size().x / 2;
    for (const Ref<Node>& moved : {virtualLineRt, currentLifeRt}) {
        const Vec2 at = moved->AnchoredPosition();
        // Both are held by the creature's half width, so they stay in one column: with minX -690
        // and a width of 100 the lowest x is -640. The inner max keeps the upper bound from
        // falling below the lower, which std::clamp does not allow.
        moved->SetAnchoredPosition({std::clamp(at.x, minX + half, std::max(minX + half, maxX - half)), at.y});
    }
}

void SyntheticLifePage::Drop()
{
    isDown = false;
    virtualLineRt->SetActive(false);
    const Ref<Body2D> body = currentLifeRt->Get<Body2D>();
    body->Unfreeze();
    body->AddImpulse({0, -dropImpulse});
    // Restarts the pause, and clearing `currentLifeRt` below lets OnUpdate hang the next creature
    // once it is over.
    timer = 0;
    currentLifeRt->Get<SyntheticLifeController>()->isEnabled = true;
    Vibrate(15, 0, 0.8f, 0.4f);
    Audio().PlayEFF(fmt::format("bo0{}", Random::Int(1, 4)), Random::Float(0.8f, 1.2f));
    currentLifeRt = {};
}

void SyntheticLifePage::RefreshCount(int index)
{
    if (index < currentIndex || isDefeat)
        return;
    currentIndex = index;
    // A pair of stage 3 fills 3/9 of the bar; a pair of stage 9 fills it and wins.
    const float share = std::min(1.f, static_cast<float>(index) / (stages - 1));
    fill->KillTweens();
    fill->FillTo(share, 0.2f);
    if (share < 1)
        return;
    Sequence(iconHead).Append(iconHead->ScaleTo(1.1f, 0.1f)).Append(iconHead->ScaleTo(0, 0.1f));
    Sequence(iconTrue).Append(iconTrue->ScaleTo(1.1f, 0.1f)).Append(iconTrue->ScaleTo(1, 0.1f));
    Win();
}

void SyntheticLifePage::Defeat()
{
    if (isDefeat)
        return;
    Audio().PlayEFF("cuowu");
    Failed();
    // A held creature is let go before `isDefeat` is set, since OnPointerUp ignores releases after
    // that and `isDown` would stay set, blocking later presses.
    if (isDown)
        Drop();
    isDefeat = true;
    currentIndex = 0;
    fill->KillTweens();
    fill->FillTo(0, 2.5f).SetDelay(1);
    deadLine->KillTweens();
    deadLine->ColorTo(defeatRed, 0.1f);
    for (const Ref<Node>& child : node->Children()) {
        if (!IsCopy(child))
            continue;
        // Without its collider the creature falls out through the floor.
        After(1, [child] {
            if (!child)
                return;
            if (const Ref<Collider2D> collider = child->Get<Collider2D>())
                collider->SetEnabled(false);
            child->Destroy(2.7f);
        });
    }
    if (currentLifeRt) {
        const Ref<Body2D> body = currentLifeRt->Get<Body2D>();
        body->Unfreeze();
        body->AddForce({0, -10});
        currentLifeRt->Destroy(2.7f);
        currentLifeRt = {};
    }
    Start(ClearRoutine());
}

Routine SyntheticLifePage::ClearRoutine()
{
    co_await Seconds(3.4f);
    deadLine->ColorTo(Color(1, 1, 1, 1), 0.1f);
    // By now `timer` is well past `dropPause`, so the next OnUpdate hangs a new creature, of stage
    // 1 because `currentIndex` was reset.
    isDefeat = false;
}

} // namespace game

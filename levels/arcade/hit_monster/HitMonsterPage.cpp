/*
 * Sends imps hopping across three lanes and counts those the player strikes until the tally wins
 * the level. Each lane runs its own routine that keeps copying a template, and each copy then
 * moves itself by chained jumps. A press does two separate things: the page throws a pebble for
 * show, while the pressed imp starts its own death. The imp waits out the pebble's flight, folds
 * and reports to the page, which alone keeps the count.
 */
#include "levels/arcade/hit_monster/HitMonsterPage.h"

#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/Canvas.h"

namespace game {
namespace {

struct LaneSpec {
    int order;
    float y;
    bool fromLeft;
};
// Lower lanes have higher orders and so draw in front; the gaps leave room for each shadow one
// order below its imp.
constexpr LaneSpec lanes[] = {{9, 70, true}, {19, -365, false}, {29, -820, true}};
/// Where an imp starts and leaves, beyond the half width of the screen.
constexpr float startMargin = 330;
constexpr float leaveMargin = 300;
constexpr float cloudLeave = 500;
constexpr float shadowSkew = -13;
// Shared by the pebble's tween and the wait in both death routines, so that an imp folds just as
// the pebble lands.
constexpr float flight = 0.15f;

} // namespace

REGISTER_COMPONENT(HitMonsterPage);
REGISTER_COMPONENT(HitMonsterController);

void HitMonsterPage::OnCreate()
{
    stone = node->Find("Stone");
    cloud01 = node->Find("Cloud01");
    cloud02 = node->Find("Cloud02");
    fill = node->Get<Image>("ProgressBar/Fill");
    monsterLeft = node->Find("MonsterLeft");
    monsterRight = node->Find("MonsterRight");
    scaleFactor = UI().MainCanvas()->Get<Canvas>()->ScaleFactor();
}

float HitMonsterPage::Width() const
{
    return Screen::width / scaleFactor;
}

void HitMonsterPage::OnStart()
{
    for (const LaneSpec& lane : lanes)
        Start(Lane(lane.order, lane.y, lane.fromLeft));
}

// The win is tested only between waits; imps already out go on hopping after it.
Routine HitMonsterPage::Lane(int order, float y, bool fromLeft)
{
    while (!IsWin) {
        const Ref<Node> monster = (fromLeft ? monsterLeft : monsterRight)->Copy(node);
        UIDepth::Of(monster)->SetOrder(SortingLayer::GameUI, order);
        UIDepth::Of(monster->Find("Shadow"))->SetOrder(SortingLayer::GameUI, order - 1);
        const float x = fromLeft ? -Width() / 2 - startMargin : Width() / 2 + leaveMargin;
        monster->SetAnchoredPosition({x, y});
        monster->SetActive(true);
        co_await Seconds(Random::Float(0.6f, 0.9f));
    }
}

void HitMonsterPage::Drift(const Ref<Node>& cloud, float speed) const
{
    Vec2 at = cloud->AnchoredPosition();
    at.x -= speed * Time::Delta();
    // Re-enters as far beyond the right edge as it left on the left: at width 1440, passing -1220
    // puts it at 1220.
    if (at.x < -Width() / 2 - cloudLeave)
        at.x = Width() / 2 + cloudLeave;
    cloud->SetAnchoredPosition(at);
}

void HitMonsterPage::OnUpdate()
{
    Drift(cloud01, 60);
    Drift(cloud02, 63);
    // A press on the overlay's buttons or on the docked hint card is theirs, and throws nothing.
    if (Input::WasPressed() && !IsGameLevelPaused())
        ThrowStone(Input::WorldPosition());
}

void HitMonsterPage::ThrowStone(Vec2 targetPos)
{
    Audio().PlayEFF("so");
    const Ref<Node> thrown = stone->Copy(node);
    thrown->SetActive(true);
    // The pebble decides nothing; it is removed on landing whether or not an imp was pressed.
    thrown->MoveTo(targetPos, flight).OnComplete(thrown, [thrown] { thrown->Destroy(); });
    thrown->ScaleTo(0.3f, flight);
}

void HitMonsterPage::HitTheMonster()
{
    // Imps pressed before the win may still be folding; ignoring them keeps hitCount from passing
    // maxCount and Win from being called twice.
    if (IsWin)
        return;
    // A hit can land during the last shake, so the page is put back to zero first, or the offsets
    // would add up.
    node->KillTweens();
    node->SetAnchoredPosition({0, 0});
    node->ShakePosition(0.1f, {.strength = Vec3(15), .vibrato = 30, .randomness = 90});
    Vibrate(15, 0, 0.8f, Random::Float(0.4f, 1));
    ++hitCount;
    // Nine hits of 45 give 0.2, which fills a fifth of the bar and passes 0.88 to the sound.
    const float share = static_cast<float>(hitCount) / maxCount;
    fill->KillTweens();
    fill->FillTo(share, 0.3f);
    Audio().CheckEff("shangsheng2", 0.8f + 0.4f * share);
    if (hitCount == maxCount) {
        WinAnim();
        Win();
    }
}

void HitMonsterPage::WinAnim()
{
    const Ref<Node> head = node->Find("ProgressBar/Image/Image");
    head->ScaleTo(1.1f, 0.1f).OnComplete(head, [head] { head->ScaleTo(0, 0.2f); });
    const Ref<Node> tick = node->Find("ProgressBar/Image/True");
    tick->ScaleTo(1.1f, 0.2f).OnComplete(tick, [tick] { tick->ScaleTo(1, 0.1f); });
}

// An imp

void HitMonsterController::OnCreate()
{
    page = node->GetAbove<HitMonsterPage>();
    shadow = node->Get<Image>("Shadow");
    // Only its sign matters: it decides whether the first jump goes up or down.
    basicYPos = Random::Int(-1, 2);
    // Distance covered per jump, not per second.
    speed = Random::Int(280, 370);
}

void HitMonsterController::OnStart()
{
    // Templates facing left are mirrored by a negative x scale, so the skew changes sign with
    // them.
    shadow->material.Set("_Skew", shadowSkew * Sign());
    JumpAnim();
}

void HitMonsterController::JumpAnim()
{
    const float seconds = Random::Float(0.5f, 0.7f);
    node->RotateTo(static_cast<float>(Random::Int(3, 10) * rotateSign), seconds, Space::Local);
    rotateSign = -rotateSign;
    // Jumps alternate between 80 up and 100 down, so each pair sinks 20 in all and the imp stays
    // near its lane.
    const int step = basicYPos <= 0 ? 80 : -100;
    basicYPos = step;
    const Vec2 to = node->AnchoredPosition() + Vec2(Sign() * speed, step);
    const float height = static_cast<float>(Random::Int(40, 80));
    node->JumpTo(to, height, 1, seconds, Space::Anchored).OnComplete(this, [this] {
        const float x = node->AnchoredPosition().x;
        const float edge = page->Width() / 2 + leaveMargin;
        // Only the edge ahead counts, since an imp also starts beyond the edge behind it.
        if ((Sign() > 0 && x > edge) || (Sign() < 0 && x < -edge))
            node->Destroy();
        else
            JumpAnim();
    });
}

void HitMonsterController::OnColliderPress(const PointerEvent&)
{
    if (isDeath || page->IsWin || IsGameLevelPaused())
        return;
    // Set at once, so a second press during the pebble's flight cannot count the same imp twice.
    isDeath = true;
    Start(Death());
    Start(ShadowDeath());
}

Routine HitMonsterController::Death()
{
    co_await Seconds(flight);
    // The imp hops on while the pebble flies; the jump must end here so that it folds on the spot.
    node->KillTweens();
    Audio().PlayEFF("damuban");
    co_await node->ScaleYTo(0, 0.15f).SetEase(Ease::Linear);
    page->HitTheMonster();
    node->Destroy();
}

// Runs beside Death and straightens the shadow in 0.1 seconds, within the 0.15 the imp takes to
// fold before it is destroyed.
Routine HitMonsterController::ShadowDeath()
{
    co_await Seconds(flight);
    const float from = shadowSkew * Sign();
    co_await TweenFloat(this, from, 0, 0.1f, [this](float skew) {
        shadow->material.Set("_Skew", skew);
    }).SetEase(Ease::Linear);
}

} // namespace game

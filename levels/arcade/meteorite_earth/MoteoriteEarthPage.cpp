/*
 * Lets the player drag the Earth out of the way of meteorites until a timer runs out. A round
 * starts when the Earth wakes: WakeUp calls GameStart, which starts the clock and the throwing,
 * and the page passes its time to the bar as progress. A hit goes from the meteorite to
 * HurtAndBoom, which ends the round, plays the explosion, resets the Earth and the bar, and leads
 * back to WakeUp. The page lists the meteorites in flight so that a lost round can clear them.
 */
#include "levels/arcade/meteorite_earth/MoteoriteEarthPage.h"

#include "engine/core/Random.h"
#include "engine/render/Canvas.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Time.h"
#include "toolkit/drag/Reach.h"

#include <fmt/format.h>

namespace game {
namespace {

/// Up to this share of the Earth may leave the screen.
constexpr float earthOverhang = 0.4f;
constexpr float warnSeconds = 0.3f;
constexpr float warnFadeSeconds = 0.1f;
constexpr int warnFlashes = 3;
/// How far beyond the middle a meteorite flies on, past the opposite edge.
constexpr float flightBeyond = 300;
constexpr float arrivedWithin = 10;

} // namespace

REGISTER_COMPONENT(TimerSliderController);
REGISTER_COMPONENT(MoteoriteEarthController);
REGISTER_COMPONENT(MoteoriteGenerator);
REGISTER_COMPONENT(MoteoriteEarthPage);

// The bar

void TimerSliderController::OnCreate()
{
    fill = node->Get<Image>("Fill");
    handle = node->Find("Handle");
    circleFill = node->Get<Image>("Handle/CircleFill");
    pointer = node->Find("Handle/Pointer");
    ok = node->Find("Handle/Ok");
    center = node->Find("Handle/Center");
}

void TimerSliderController::OnStart()
{
    fill->fillAmount = 0;
    circleFill->fillAmount = 0;
    ok->SetScale(0);
    center->SetScale(1);
    PlaceHandle();
}

void TimerSliderController::PlaceHandle()
{
    const float width = fill->node->Size().x;
    // Runs from the left end of the bar to the right, measured from its middle: with a width of
    // 400, a progress of 0.25 gives 100 - 200 = -100.
    handle->SetAnchoredPosition({progress * width - width / 2, handle->AnchoredPosition().y});
}

void TimerSliderController::OnUpdate()
{
    if (isCompleted)
        return;
    fill->fillAmount = progress;
    circleFill->fillAmount = progress;
    // One full turn over the whole time, from 125 degrees through 35 at a quarter to -235.
    pointer->SetAngle(125 - 360 * progress);
    PlaceHandle();
    if (progress >= 1) {
        isCompleted = true;
        circleFill->node->ScaleTo(0, 0.2f);
        center->ScaleTo(0, 0.2f);
        pointer->ScaleTo(0, 0.2f).OnComplete(this, [this] { ok->ScaleTo(1, 0.1f).SetEase(Ease::OutBack); });
    }
}

void TimerSliderController::ResetTimer()
{
    // Cleared before PlaceHandle reads it below. OnUpdate resumes drawing once isCompleted is
    // false again.
    progress = 0;
    circleFill->node->KillTweens();
    pointer->KillTweens();
    ok->KillTweens();
    isCompleted = false;
    fill->fillAmount = 0;
    circleFill->fillAmount = 0;
    center->SetScale(1);
    circleFill->node->SetScale(1);
    pointer->SetScale(1);
    ok->SetScale(0);
    PlaceHandle();
}

// The Earth

void MoteoriteEarthController::Describe(Fields& fields)
{
    fields("warnImg", warnImg);
}

void MoteoriteEarthController::OnCreate()
{
    sg = node->Get<Skeleton>();
    boomSg = node->Get<Skeleton>("Boom");
    rb = node->Get<Body2D>();
    coll = node->Get<Collider2D>();
    page = node->GetAbove<MoteoriteEarthPage>();
}

void MoteoriteEarthController::OnStart()
{
    Start("wake", WakeUp());
}

Routine MoteoriteEarthController::WakeUp()
{
    sg->Play("shuijiao", true);
    co_await Seconds(1);
    for (int flash = 0; flash < warnFlashes; ++flash) {
        warnImg->color.a = 1;
        Audio().PlayEFF("diqiubaojing");
        co_await Seconds(warnSeconds);
        co_await warnImg->FadeTo(0, warnFadeSeconds);
    }
    // Set only after the warning, 1 + 3 * (0.3 + 0.1) = 2.2 seconds after waking begins, so the
    // Earth cannot be dragged before the round starts.
    isAwake = true;
    sg->Reset();
    PlayIdleAnim();
    page->GameStart();
}

// Starts itself again whenever an animation ends, so the idle picks follow one another at random.
void MoteoriteEarthController::PlayIdleAnim()
{
    sg->Play(fmt::format("daiji{}", Random::Int(1, 3)))->onComplete.Add(this, [this] { PlayIdleAnim(); });
}

void MoteoriteEarthController::OnUpdate()
{
    const Vec2 half = page->VisibleSize() / 2.f;
    // In a view 720 wide an Earth 200 wide gets 360 - 0.6 * 100 = 300 to each side, so its rim may
    // pass the edge by 40 units.
    const Vec2 room = half - (1 - earthOverhang) * node->Size() / 2.f;
    node->SetAnchoredPosition(glm::clamp(node->AnchoredPosition(), -room, room));
}

bool MoteoriteEarthController::TakesTouch() const
{
    return isAwake && !page->IsWin && !IsGameLevelPaused();
}

void MoteoriteEarthController::OnPointerDown(const PointerEvent& event)
{
    if (!TakesTouch())
        return;
    isDown = true;
    // Keeps the grabbed point under the finger, so the Earth does not jump to it on the first
    // drag.
    posDelta = Vec2(node->Position()) - event.WorldPosition();
}

void MoteoriteEarthController::OnDrag(const PointerEvent& event)
{
    // HurtAndBoom clears isDown, so a finger held through the explosion does not move the Earth in
    // the next round until it presses again.
    if (!TakesTouch() || !isDown)
        return;
    const Vec2 wanted = event.WorldPosition() + posDelta;
    node->SetPosition(Reach::Nearest(node, wanted, Space::World, Vec2(earthOverhang)));
}

void MoteoriteEarthController::OnPointerUp(const PointerEvent&)
{
    if (TakesTouch())
        isDown = false;
}

// A trigger contact only frightens the Earth and costs nothing. The hit that ends a round comes
// through MoteoriteMono::OnCollisionBegin.
void MoteoriteEarthController::OnTriggerBegin(const Contact2D&)
{
    Audio().CheckEff("diqiuhaipa");
    Vibrate(13, 0, 0.8f, 0.5f);
    sg->Reset();
    sg->Play("shoushang")->onComplete.Add(this, [this] { PlayIdleAnim(); });
}

void MoteoriteEarthController::HurtAndBoom()
{
    isAwake = false;
    isDown = false;
    // Stays off through the explosion, until ResetGame turns it on again.
    coll->SetEnabled(false);
    page->GameEnd();
    Start("boom", Explode());
}

Routine MoteoriteEarthController::Explode()
{
    sg->FadeTo(0, 0.1f);
    boomSg->node->SetActive(true);
    boomSg->Reset();
    Audio().PlayEFF("diqiubaozha");
    co_await boomSg->Play("animation");
    boomSg->node->SetActive(false);
    co_await Seconds(1);
    ResetGame();
}

void MoteoriteEarthController::ResetGame()
{
    page->timerSlider->ResetTimer();
    boomSg->node->SetActive(false);
    coll->SetEnabled(true);
    node->SetAnchoredPosition({0, 0});
    sg->color.a = 1;
    Start("wake", WakeUp());
}

// The meteorites

void MoteoriteGenerator::OnCreate()
{
    page = node->GetAbove<MoteoriteEarthPage>();
}

void MoteoriteGenerator::OnStart()
{
    moteorites = node->Children();
}

void MoteoriteGenerator::StartGenerateMoteorite()
{
    // Ends a loop that may still be running, so that two never throw at once.
    Stop("throw");
    Start("throw", Throwing());
}

void MoteoriteGenerator::StopGenerateMoteorite()
{
    Stop("throw");
}

Routine MoteoriteGenerator::Throwing()
{
    while (true) {
        const int count = Random::Int(1, 3);
        for (int i = 0; i < count; ++i)
            GeneratMoteorite();
        co_await Seconds(Random::Float(1, 1.2f));
    }
}

void MoteoriteGenerator::GeneratMoteorite()
{
    const Vec2 half = page->VisibleSize() / 2.f;
    const int side = Random::Int(1, 5);
    const Ref<Node> original = Random::Pick(moteorites);
    const Vec2 size = original->Size();
    Vec2 start;
    if (side == 1)
        start = {Random::Float(-half.x, half.x), half.y + size.y / 2};
    else if (side == 2)
        start = {Random::Float(-half.x, half.x), -half.y - size.y / 2};
    else if (side == 3)
        start = {-half.x - size.x / 2, Random::Float(-half.y, half.y)};
    else
        start = {half.x + size.x / 2, Random::Float(-half.y, half.y)};
    const Vec2 way = -start;
    // Positions are measured from the middle, so the path leads through it and out the other side:
    // from (-400, 0) the way is (400, 0) and the target (700, 0). A start lies beyond an edge and
    // thus never has zero length.
    const Vec2 target = way + flightBeyond * glm::normalize(way);

    const Ref<Node> copy = original->Copy(page->node);
    page->AddMoteoriteToList(copy);
    copy->SetAnchoredPosition(start);
    // Drawn flying to the left, with its trail behind it.
    copy->SetAngle(glm::degrees(std::atan2(way.y, way.x)) + 180);
    copy->SetActive(true);
    copy->Add<MoteoriteMono>()->StartMove(target);
}

void MoteoriteMono::OnCreate()
{
    page = node->GetAbove<MoteoriteEarthPage>();
}

void MoteoriteMono::StartMove(Vec2 targetPoint)
{
    Audio().PlayEFF("diqiuyunshi");
    target = targetPoint;
    // Units for each physics step, not each second: a path of 1100 units takes 110 steps at 10 and
    // 55 at 20.
    speed = static_cast<float>(Random::Int(10, 21));
    isMoving = true;
}

void MoteoriteMono::OnPhysicsStep()
{
    if (!isMoving)
        return;
    const Vec2 at = node->AnchoredPosition();
    const Vec2 way = target - at;
    const float left = glm::length(way);
    // The last step lands on the target instead of passing it. This also covers a distance of
    // zero, so the division never sees it.
    node->SetAnchoredPosition(left <= speed ? target : at + way / left * speed);
    if (Distance(node->AnchoredPosition(), target) <= arrivedWithin) {
        isMoving = false;
        page->RemoveMoteoriteFromList(node);
        node->Destroy();
    }
}

void MoteoriteMono::OnCollisionBegin(const Contact2D& contact)
{
    const Ref<MoteoriteEarthController> earth = contact.node->Get<MoteoriteEarthController>();
    // isMoving also makes a hit count once: a meteorite that has struck or arrived does nothing
    // more.
    if (!earth || !isMoving)
        return;
    // Two meteorites may strike in the same step: the first blows the Earth up, and the second finds it asleep and
    // counts nothing.
    if (earth->isAwake)
        earth->HurtAndBoom();
    isMoving = false;
    // HurtAndBoom has emptied the list already if the Earth was awake, and erasing a missing entry
    // changes nothing.
    page->RemoveMoteoriteFromList(node);
    node->Destroy();
    Vibrate(20, 0, 0.8f, 0.4f);
}

// The page

void MoteoriteEarthPage::OnCreate()
{
    generator = node->Get<MoteoriteGenerator>("MoteoriteGenerator");
    timerSlider = node->Get<TimerSliderController>("TimerSlider");
    scaleFactor = UI().MainCanvas()->Get<Canvas>()->ScaleFactor();
}

Vec2 MoteoriteEarthPage::VisibleSize() const
{
    return UI().MainCanvas()->Size() / scaleFactor;
}

void MoteoriteEarthPage::OnUpdate()
{
    if (!canTimer)
        return;
    winTimer += Time::Delta();
    timerSlider->progress = std::clamp(winTimer / winTime, 0.f, 1.f);
    if (winTimer >= winTime) {
        // Meteorites still in flight are not removed on a win, so the Earth's collider goes off to
        // keep them from blowing it up.
        node->Get<Collider2D>("Earth")->SetEnabled(false);
        canTimer = false;
        generator->StopGenerateMoteorite();
        Win();
    }
}

void MoteoriteEarthPage::GameStart()
{
    canTimer = true;
    winTimer = 0;
    generator->StartGenerateMoteorite();
}

void MoteoriteEarthPage::GameEnd()
{
    Failed();
    // With the clock stopped, OnUpdate no longer writes the progress, so the bar stands still
    // during the explosion until ResetGame empties it.
    canTimer = false;
    winTimer = 0;
    generator->StopGenerateMoteorite();
    DestoryAllMoteorite();
}

void MoteoriteEarthPage::AddMoteoriteToList(const Ref<Node>& m)
{
    usedMoteorites.push_back(m);
}

void MoteoriteEarthPage::RemoveMoteoriteFromList(const Ref<Node>& m)
{
    std::erase(usedMoteorites, m);
}

void MoteoriteEarthPage::DestoryAllMoteorite()
{
    for (const Ref<Node>& m : usedMoteorites)
        if (m)
            m->Destroy();
    usedMoteorites.clear();
}

} // namespace game

/*
 * Moves one duck at a time across seven lanes of looping traffic and wins once all four doors are
 * shut. Buttons and arrow keys end in the same step methods, which ask BeginStep for the duck; it
 * sets isMoving, and the end of the step, a blocked step or a death clears it. The rest hangs on
 * currentDuckRt: the shadow follows it, DuckMono compares itself with it before reporting a hit,
 * and TakeDoor empties it until the shutter is down and GenerateDuck sends in the next duck.
 */
#include "levels/arcade/duck_cross_road/DuckCrossRoadPage.h"

#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/render/Drawable.h"

#include <fmt/format.h>

namespace game {
namespace {

// CarLane adds half the car's height to y, so cars of different heights share a lower edge, not a
// middle line. The sign of direction sets both the starting side and the mirroring of the picture.
struct Lane {
    float y;
    int direction;
    int order;
    float firstDelay;
};

/// Nearer lanes draw over farther ones; +1 drives from the right edge to the left.
constexpr std::array<Lane, 7> lanes{{
    {-581.5f, +1, 10, 0},
    {-442.5f, -1, 9, 0.5f},
    {-303.5f, +1, 8, 0.3f},
    {-164.5f, -1, 7, 0.8f},
    {-25.5f, +1, 6, 0.6f},
    {113.5f, -1, 5, 0.7f},
    {252.5f, +1, 4, 0.2f},
}};

/// The x of each door lies strictly between these.
constexpr std::array<std::array<float, 2>, 4> doorWindows{{{-481, -461}, {-167, -147}, {147, 167}, {461, 481}}};
/// A forward step from this high reaches the row of houses.
constexpr float houseRow = 323;
/// Side steps stop short of the kerbs.
constexpr float sideLimit = 472;
constexpr Vec2 duckEntry{0, -900};
constexpr Vec2 duckStart{0, -651};
constexpr float shadowDrop = 70;
constexpr float stepScale = 1.25f;

} // namespace

REGISTER_COMPONENT(DuckCrossRoadButtonController);
REGISTER_COMPONENT(DuckMono);
REGISTER_COMPONENT(DuckCrossRoadPage);

// A button

void DuckCrossRoadButtonController::OnCreate()
{
    buttonRt = node->Find("Button");
}

void DuckCrossRoadButtonController::OnPointerDown(const PointerEvent&)
{
    // A quick tap lets go before the 0.1 s slide is over; without this the two moves would pull
    // the cap in opposite directions.
    buttonRt->KillTweens();
    buttonRt->MoveTo(Vec2(0, 0), 0.1f, Space::Anchored);
    OnButtonDown();
    Audio().PlayEFF(fmt::format("anjian{}", Random::Int(1, 3)));
}

void DuckCrossRoadButtonController::OnPointerUp(const PointerEvent&)
{
    buttonRt->KillTweens();
    buttonRt->MoveTo(Vec2(0, 50), 0.1f, Space::Anchored);
}

// A duck

void DuckMono::OnTriggerBegin(const Contact2D& contact)
{
    if (!contact.node->name.starts_with("Car"))
        return;
    const Ref<DuckCrossRoadPage> page = node->GetAbove<DuckCrossRoadPage>();
    // A duck let go at a door is on its way in: only the one in play can be run over.
    if (page && page->CurrentDuck() == node)
        page->DuckDeath(node->AnchoredPosition());
}

// The page

void DuckCrossRoadPage::OnCreate()
{
    buttonUp = node->Get<DuckCrossRoadButtonController>("BtnUp");
    buttonLeft = node->Get<DuckCrossRoadButtonController>("BtnLeft");
    buttonRight = node->Get<DuckCrossRoadButtonController>("BtnRight");
    road = node->Find("Road");
    duckTemplate = road->Find("Duck");
    carTemplates = {road->Find("Car01"), road->Find("Car02"), road->Find("Car03")};
    deathTemplate = road->Find("Death");
    shadowRt = road->Find("DuckShadow");
}

void DuckCrossRoadPage::OnStart()
{
    buttonUp->OnButtonDown.Add(this, [this] { OnButtonUp(); });
    buttonLeft->OnButtonDown.Add(this, [this] { OnButtonLeft(); });
    buttonRight->OnButtonDown.Add(this, [this] { OnButtonRight(); });
    GenerateDuck();
    for (int lane = 0; lane < std::ssize(lanes); ++lane)
        Start(fmt::format("lane{}", lane + 1), CarLane(lane));
    Audio().PlayAMB("maluxunhuan");
}

void DuckCrossRoadPage::OnUpdate()
{
    // Stands ahead of the win check because a key press can take the last door and win further
    // down in the same call; the shadow is then hidden on the next frame.
    if (shadowRt) {
        shadowRt->SetActive(static_cast<bool>(currentDuckRt));
        if (currentDuckRt)
            shadowRt->SetAnchoredPosition(currentDuckRt->AnchoredPosition() - Vec2(0, shadowDrop));
    }
    if (IsWin)
        return;
    if (Input::WasPressed(Key::Up))
        OnButtonUp();
    if (Input::WasPressed(Key::Left))
        OnButtonLeft();
    if (Input::WasPressed(Key::Right))
        OnButtonRight();
    // A door counts from the moment it is taken, so the last one wins before its shutter is down.
    if (std::ranges::all_of(isDoorClosed, [](bool closed) { return closed; }))
        Win();
}

Routine DuckCrossRoadPage::CarLane(int index)
{
    // The reference may outlive the waits below because lanes is a constant of the namespace.
    const Lane& lane = lanes[index];
    co_await Seconds(lane.firstDelay);
    while (true) {
        const float v = Random::Float();
        const Ref<Node>& original = v > 0 && v < 0.5f       ? carTemplates[0]
                                    : v >= 0.5f && v < 0.8f ? carTemplates[1]
                                                            : carTemplates[2];
        const Ref<Node> car = original->Copy(road);
        UIDepth::Of(car)->SetOrder(SortingLayer::GameUI, lane.order);
        car->SetScale(Vec3(static_cast<float>(lane.direction), 1, 1));
        // Half the road plus half the car puts the car just out of sight: a road of 1440 and a car
        // of 400 give 920, so it drives from 920 to -920 or back.
        const float reach = road->Size().x / 2 + car->Size().x / 2;
        const float y = lane.y + car->Size().y / 2;
        car->SetAnchoredPosition({lane.direction * reach, y});
        car->MoveTo(Vec2(-lane.direction * reach, y), Random::Float(5.5f, 8), Space::Anchored)
            .SetEase(Ease::Linear)
            .OnComplete(car, [car] { car->Destroy(); });
        car->SetActive(true);
        // Counted from start to start. Even the shortest wait and the quickest crossing, 3 + 5.5 =
        // 8.5 s, end after the slowest car ahead has gone at 8 s; keep that in mind when changing
        // either range.
        co_await Seconds(Random::Float(3, 6));
    }
}

void DuckCrossRoadPage::GenerateDuck()
{
    if (IsWin)
        return;
    isGenerating = true;
    // TakeDoor and DuckDeath have emptied the reference by now; this covers a call made while a
    // duck is still in play.
    if (currentDuckRt)
        currentDuckRt->Destroy();
    const Ref<Node> duck = duckTemplate->Copy(road);
    duck->Add<DuckMono>();
    currentDuckRt = duck;
    duck->SetAnchoredPosition(duckEntry);
    duck->SetActive(true);
    duck->MoveTo(duckStart, 0.5f, Space::Anchored).OnComplete(this, [this] { isGenerating = false; });
}

// Whoever receives a duck must see that isMoving is cleared again, by the end of a tween or by
// hand, or later presses are refused. A step then blocked at a kerb or a wall has already buzzed.
Ref<Node> DuckCrossRoadPage::BeginStep()
{
    // Refused at once, without a buzz, while a step runs or a duck walks in.
    if (IsWin || !currentDuckRt || isMoving || isGenerating)
        return nullptr;
    Vibrate(15, 0, 0.8f, 0.8f);
    isMoving = true;
    return currentDuckRt;
}

void DuckCrossRoadPage::Pulse(Ref<Node> duck)
{
    ShadowAnim();
    duck->ScaleTo(stepScale, moveDuration / 2).OnComplete(duck, [this, duck] { duck->ScaleTo(1, moveDuration / 2); });
}

void DuckCrossRoadPage::OnButtonUp()
{
    const Ref<Node> duck = BeginStep();
    if (!duck)
        return;
    const Vec2 at = duck->AnchoredPosition();
    const float h = duck->Size().y;
    // With a duck 139 high, seven steps from -651 lead to 322, and 322 + 139 = 461 reaches the
    // houses. One lane lower, 183 + 139 = 322 falls just short of 323 and is a plain step.
    if (at.y + h >= houseRow) {
        int taken = -1;
        for (int door = 0; door < std::ssize(doorWindows) && taken < 0; ++door)
            if (at.x > doorWindows[door][0] && at.x < doorWindows[door][1] && !isDoorClosed[door])
                taken = door;
        if (taken < 0) {
            // A wall and a door already shut are treated alike: the duck stays in its lane and may
            // step again at once.
            isMoving = false;
            return;
        }
        TakeDoor(taken, duck);
    }
    // A duck taken by a door still makes this step, through the local reference. It lasts 0.15 s,
    // and the fade removes the duck only after 0.2 s.
    Pulse(duck);
    duck->MoveTo(at + Vec2(0, h), moveDuration, Space::Anchored).OnComplete(this, [this] { isMoving = false; });
}

void DuckCrossRoadPage::TakeDoor(int door, Ref<Node> duck)
{
    isDoorClosed[door] = true;
    currentDuckRt = nullptr;
    Start(DoorSound());
    // The duck goes in and fades; once gone it is removed, so that nothing is left to meet the cars.
    duck->Get<Drawable>("Body")->FadeTo(0, 0.1f).SetDelay(0.1f).OnComplete(duck, [duck] { duck->Destroy(); });
    const Ref<Node> shutter = road->Find(fmt::format("House0{}/Door", door + 1));
    shutter->MoveTo(Vec2(0, -85), 0.3f, Space::Anchored).SetDelay(0.1f).OnComplete(this, [this] { GenerateDuck(); });
}

Routine DuckCrossRoadPage::DoorSound()
{
    for (int i = 0; i < 3; ++i) {
        Audio().PlayEFF("baiyechuang1");
        co_await Seconds(0.15f);
    }
}

void DuckCrossRoadPage::OnButtonLeft()
{
    Sidestep(-1);
}

void DuckCrossRoadPage::OnButtonRight()
{
    Sidestep(+1);
}

void DuckCrossRoadPage::Sidestep(int direction)
{
    const Ref<Node> duck = BeginStep();
    if (!duck)
        return;
    const Vec2 at = duck->AnchoredPosition();
    const float x = at.x + direction * duck->Size().x;
    // A duck 157 wide, starting from 0, stands at 471 after three steps, just inside the limit and
    // in the window of the outer door; a fourth step, to 628, is refused.
    if (direction < 0 ? x <= -sideLimit : x >= sideLimit) {
        isMoving = false;
        return;
    }
    Pulse(duck);
    duck->MoveTo(Vec2(x, at.y), moveDuration, Space::Anchored).OnComplete(this, [this] { isMoving = false; });
}

void DuckCrossRoadPage::ShadowAnim()
{
    if (!shadowRt)
        return;
    // Scale belongs to the node and fade to its picture, so both are stopped before the new pulse
    // starts.
    shadowRt->KillTweens();
    const Ref<Drawable> picture = shadowRt->Get<Drawable>();
    picture->KillTweens();
    const float half = moveDuration / 2;
    shadowRt->ScaleTo(0.7f, half).OnComplete(shadowRt, [this, half] { shadowRt->ScaleTo(0.9f, half); });
    picture->FadeTo(0.4f, half).OnComplete(shadowRt, [picture, half] { picture->FadeTo(0.8f, half); });
}

void DuckCrossRoadPage::DuckDeath(Vec2 position)
{
    Vibrate(15, 0, 1, 0.4f);
    Audio().PlayEFF("cuowu", 1, 0.5f);
    if (currentDuckRt)
        currentDuckRt->Destroy();
    currentDuckRt = nullptr;
    const Ref<Node> splat = deathTemplate->Copy(road);
    splat->SetAnchoredPosition(position);
    splat->SetAngle(static_cast<float>(Random::Int(0, 360)), Space::Local);
    splat->SetActive(true);
    splat->Get<Drawable>()->FadeTo(0, 0.2f).SetDelay(0.3f).OnComplete(splat, [splat] { splat->Destroy(); });
    // The step under way is cut off with the duck, so its end can't be relied on to clear the
    // flag, and the next duck would be stuck.
    isMoving = false;
    GenerateDuck();
    node->ShakePosition(0.15f, {Vec3(20), 50, 90, true});
}

} // namespace game

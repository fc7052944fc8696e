/*
 * Lets the player carry sewing buttons between dishes and wins once they are sorted. A press lifts
 * a button and turns its collider into a trigger, a drag moves it, and a release lays it down at a
 * random tilt. Trigger contacts with the dishes then keep the page's lists: a settled button is
 * added by OnTriggerStay and taken off by OnTriggerEnd. Each new entry runs CheckWin, which reads
 * those lists and nothing else.
 */
#include "levels/placing/organize_buttons/OrganizeButtonsPage.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "toolkit/drag/Reach.h"

namespace game {
namespace {

constexpr float poseSeconds = 0.1f;
constexpr float settleSeconds = 0.3f;
constexpr float heldScale = 1.1f;
constexpr Vec2 heldShadow{15, -15};
constexpr Vec2 restingShadow{5, -5};
constexpr int heldOrder = 20;
constexpr int restingOrder = 10;
constexpr float mostTilt = 15;

} // namespace

REGISTER_COMPONENT(OrganizeButtonsPage);
REGISTER_COMPONENT(OrganizeButtonsController);

std::optional<size_t> OrganizeButtonsPage::AreaOf(const std::string& name)
{
    // "Area01" gives 0 and "Area05" gives 4; contact with anything else, such as another button,
    // gives no index.
    for (size_t i = 0; i < 5; ++i)
        if (name == fmt::format("Area0{}", i + 1))
            return i;
    return std::nullopt;
}

void OrganizeButtonsPage::CheckWin()
{
    // A button across two dishes adds two entries, so 26 buttons with one of them in both count 27
    // and do not win.
    size_t entries = 0;
    for (const auto& area : areas)
        entries += area.size();
    if (entries != buttonCount)
        return;
    Log("已全部进入盘子");
    for (const auto& area : areas) {
        if (area.empty())
            continue;
        // The first button sets the kind for its dish, so no kind is tied to a certain dish:
        // "Heart1" asks for "Heart" from the rest.
        const std::string kind = area.front()->node->name.substr(0, kindLength);
        for (const Ref<OrganizeButtonsController>& button : area)
            if (!button->node->name.starts_with(kind))
                return;
    }
    Win();
}

void OrganizeButtonsController::OnCreate()
{
    coll = node->Get<Collider2D>();
    shadow = node->Children().front();
    shadowImg = shadow->Get<Drawable>();
    uIDepth = UIDepth::Of(node);
    page = node->GetAbove<OrganizeButtonsPage>();
}

void OrganizeButtonsController::OnUpdate()
{
    // Held or not.
    Reach::Keep(node);
}

void OrganizeButtonsController::OnPointerDown(const PointerEvent& event)
{
    if (page->IsWin || IsGameLevelPaused())
        return;
    // Tweens left from the last release would pull against the ones started below.
    StopTweens();
    node->ScaleTo(heldScale, poseSeconds);
    node->RotateTo(0, poseSeconds);
    shadow->MoveTo(heldShadow, poseSeconds, Space::Anchored);
    shadowImg->FadeTo(0.5f, poseSeconds);
    SetOrder(heldOrder);
    // Keeps the grabbed point under the pointer: a button at x 100 pressed at 90 stores 10, and a
    // drag to 200 puts it at 210.
    posDelta = Vec2(node->Position()) - event.WorldPosition();
    coll->isTrigger = true;
    isDown = true;
    canCheck = false;
    Audio().PlayEFF("niukounaqi");
}

void OrganizeButtonsController::OnDrag(const PointerEvent& event)
{
    if (!isDown || page->IsWin || IsGameLevelPaused())
        return;
    node->SetPosition(Vec3(event.WorldPosition() + posDelta, 0));
}

void OrganizeButtonsController::OnPointerUp(const PointerEvent&)
{
    // A pause is not checked here, so a button let go during one is still laid down.
    if (!isDown || page->IsWin)
        return;
    StopTweens();
    shadowImg->FadeTo(0.9f, poseSeconds);
    shadow->MoveTo(restingShadow, poseSeconds, Space::Anchored);
    node->ScaleTo(1, poseSeconds);
    // The collider turns solid after the tilt, and counting starts 0.3 s after that, about 0.4 s
    // after the release.
    node->RotateTo(Random::Float(-mostTilt, mostTilt), poseSeconds).OnComplete(this, [this] {
        coll->isTrigger = false;
        Tween::Timer(this, settleSeconds).OnComplete(this, [this] { canCheck = true; });
    });
    SetOrder(restingOrder);
    isDown = false;
    Audio().PlayEFF(fmt::format("niukoufangxia{}", Random::Int(1, 4)));
    Vibrate(15, 0, 0.5f, 0.8f);
}

void OrganizeButtonsController::OnTriggerStay(const Contact2D& other)
{
    const std::optional<size_t> area = OrganizeButtonsPage::AreaOf(other.node->name);
    if (!area || isDown || !canCheck)
        return;
    auto& buttons = page->areas[*area];
    // Stay contacts repeat while the button lies there; the search keeps it to one entry a dish
    // and runs the win check just for a new one.
    if (std::ranges::find(buttons, Ref<OrganizeButtonsController>(this)) == buttons.end()) {
        buttons.push_back(this);
        page->CheckWin();
    }
}

void OrganizeButtonsController::OnTriggerEnd(const Contact2D& other)
{
    if (const std::optional<size_t> area = OrganizeButtonsPage::AreaOf(other.node->name))
        std::erase(page->areas[*area], Ref<OrganizeButtonsController>(this));
}

void OrganizeButtonsController::StopTweens()
{
    node->KillTweens();
    shadow->KillTweens();
    shadowImg->KillTweens();
}

void OrganizeButtonsController::SetOrder(int order)
{
    uIDepth->SetOrder(SortingLayer::GameUI, order);
    // The shadow goes one below its button: 19 under 20 while held, 9 under 10 at rest.
    UIDepth::Of(shadow)->SetOrder(SortingLayer::GameUI, order - 1);
}

} // namespace game

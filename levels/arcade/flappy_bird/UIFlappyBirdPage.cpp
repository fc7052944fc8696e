#include "levels/arcade/flappy_bird/UIFlappyBirdPage.h"

#include "engine/core/Random.h"
#include "engine/scene/Fields.h"

#include <fmt/format.h>

namespace game {
namespace {

constexpr int gapsToWin = 10;
constexpr float bob = 0.25f;
/// World units.
constexpr float flyOffX = 10;
constexpr float fallDepth = 20;
/// The lip of a section stays this far from the far end of its travel.
constexpr float lipMargin = 300;

} // namespace

REGISTER_COMPONENT(BirdController);
REGISTER_COMPONENT(WaterPipe_FlappyBirdController);
REGISTER_COMPONENT(UIFlappyBirdPage);

// The bird

void BirdController::OnCreate()
{
    page = node->GetAbove<UIFlappyBirdPage>();
    const float y = node->Position().y;
    upPos = y + bob;
    downPos = y - bob;
    BirdFly();
}

void BirdController::Flap()
{
    Audio().CheckEff(fmt::format("chibang{}", Random::Int(1, 3)));
}

void BirdController::BirdFly()
{
    if (page->IsWin)
        return;
    node->KillTweens();
    Flap();
    node->MoveYTo(upPos, time).OnComplete(this, [this] {
        Flap();
        node->MoveYTo(downPos, time).OnComplete(this, [this] { BirdFly(); });
    });
}

void BirdController::ReStart()
{
    node->SetActive(true);
    node->SetAngle(0, Space::Local);
    node->SetY(upPos - bob);
    Count = 0;
    BirdFly();
}

void BirdController::OnTriggerEnd(const Contact2D&)
{
    if (page->IsFail || page->IsWin)
        return;
    if (++Count == gapsToWin) {
        node->MoveXTo(flyOffX, 1);
        page->Win();
    }
}

void BirdController::OnCollisionBegin(const Contact2D&)
{
    // Once won the bird flies off over whatever is left of the scenery.
    if (page->IsFail || page->IsWin)
        return;
    Audio().PlayEFF("zhuangji");
    page->Fail();
    node->KillTweens();
    node->RotateTo(-90, 0.2f, Space::Local);
    Vibrate(15, 0, 0.8f, 0.8f);
    node->MoveYTo(node->Position().y - fallDepth, 2).OnComplete(this, [this] { page->ReStart(); });
}

// The pipe sections

void WaterPipe_FlappyBirdController::OnStart()
{
    DragComponent::OnStart();
    page = node->GetAbove<UIFlappyBirdPage>();
    defaltPos = node->AnchoredPosition();
    const float height = node->Size().y;
    if (node->name == "up")
        SetBoundary(defaltPos.x, defaltPos.x, defaltPos.y, height - lipMargin);
    else
        SetBoundary(defaltPos.x, defaltPos.x, lipMargin - height, defaltPos.y);
}

bool WaterPipe_FlappyBirdController::TakesDrag() const
{
    return !page->IsWin && !IsGameLevelPaused() && !page->IsFail;
}

void WaterPipe_FlappyBirdController::OnBeginDrag(const PointerEvent& event)
{
    if (!TakesDrag()) {
        allowDrag = false;
        return;
    }
    Audio().PlayEFF("shitouhuadong");
    Vibrate(15, 0, 0.8f, 0.6f);
    page->Running = true;
    DragComponent::OnBeginDrag(event);
}

void WaterPipe_FlappyBirdController::OnDrag(const PointerEvent& event)
{
    if (!allowDrag || !TakesDrag())
        return;
    // A section only slides along its own line, between bounds that keep its lip on the screen, while the scenery
    // carries it sideways; it is not pulled towards the middle of the screen as a loose piece would be.
    const Vec2 wanted = event.position + offset;
    target->SetAnchoredPosition(Rect{{minX, minY}, {maxX, maxY}}.Nearest(wanted));
    lastPos = Vec3(target->AnchoredPosition(), 0);
}

void WaterPipe_FlappyBirdController::ReStart()
{
    node->SetAnchoredPosition(defaltPos);
}

// The page

void UIFlappyBirdPage::Describe(Fields& fields)
{
    UILevel::Describe(fields);
    fields("IsFail", IsFail);
    fields("Running", Running);
}

void UIFlappyBirdPage::OnCreate()
{
    background = node->Find("background");
    bird = node->Get<BirdController>("bird");
    for (const Ref<Node>& stretch : background->Children())
        for (const Ref<Node>& pipe : stretch->Children())
            for (const Ref<Node>& section : pipe->Children())
                if (const auto drag = section->Get<WaterPipe_FlappyBirdController>())
                    sections.push_back(drag);
}

void UIFlappyBirdPage::OnPhysicsStep()
{
    if (end || IsFail || !Running)
        return;
    const auto& stretches = background->Children();
    for (const Ref<Node>& stretch : stretches)
        stretch->SetAnchoredPosition(stretch->AnchoredPosition() - Vec2(speed, 0));
    const Ref<Node>& last = stretches.back();
    if (last->AnchoredPosition().x <= 0) {
        last->SetAnchoredPosition({0, 0});
        end = true;
    }
}

void UIFlappyBirdPage::Fail()
{
    Failed();
    IsFail = true;
    Running = false;
}

void UIFlappyBirdPage::ReStart()
{
    // The scenery goes back to its beginning, and may run to its end again.
    end = false;
    const auto& stretches = background->Children();
    for (std::size_t index = 0; index < stretches.size(); ++index) {
        const Ref<Node>& stretch = stretches[index];
        Tween back = stretch->MoveXTo(stretch->Size().x * static_cast<float>(index), 0.5f, Space::Anchored);
        if (index + 1 == stretches.size())
            back.OnComplete(this, [this] {
                bird->ReStart();
                IsFail = false;
                Running = false;
            });
    }
    for (const auto& section : sections)
        section->ReStart();
}

} // namespace game

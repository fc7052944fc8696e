/*
 * Aims and pushes a ball by dragging, and sinks it into a hole. The page turns the drag into a
 * direction and a clamped strength, shows both with the arrow, and applies them as a force on
 * release. The ball's controller decides at the trigger whether it is slow enough; while it sinks,
 * willWin on the page shuts out the drag handlers.
 */
#include "levels/physics/golf/UIGolfPage.h"

#include "engine/physics2d/Body2D.h"

namespace game {
namespace {

/// How much stronger the push grows for each world unit of drag.
constexpr float pushPerUnit = 200;

} // namespace

REGISTER_COMPONENT(UIGolfPage);
REGISTER_COMPONENT(GolfController);

void UIGolfPage::Describe(Fields& fields)
{
    fields("speed", speed);
    fields("minHeight", minHeight);
    fields("maxHeight", maxHeight);
}

void UIGolfPage::OnCreate()
{
    ball = node->Find("boll");
    ballRig2D = ball->Get<Body2D>();
    arrowhead = ball->Find("arrowhead");
    arrowhead->SetActive(false);
}

void UIGolfPage::OnBeginDrag(const PointerEvent& event)
{
    if (willWin)
        return;
    arrowhead->SetActive(true);
    startPos = Vec3(event.WorldPosition(), 0);
    Audio().PlayEFF("lasheng");
}

void UIGolfPage::OnDrag(const PointerEvent& event)
{
    if (willWin)
        return;
    const Vec2 p = event.WorldPosition();
    const Vec2 pull = Vec2(startPos) - p;
    // A finger back where it began points nowhere, and pushes nothing.
    direction = Length(pull) > 1e-6f ? Vec3(Normalized(pull), 0) : Vec3();
    // atan2(x, y) measures clockwise from straight up, hence the subtraction: a direction of (1,
    // 0) measures 90 and sets 270.
    arrowhead->SetAngles({0, 0, 360 - Degrees(std::atan2(direction.x, direction.y))});
    // With the default limits, 3 units of drag give 600, less than 1 gives 200 and more than 5
    // gives 1000.
    speed = std::clamp(pushPerUnit * Length(pull), minHeight, maxHeight);
    arrowhead->SetSize({arrowhead->Size().x, speed});
}

void UIGolfPage::OnEndDrag(const PointerEvent&)
{
    if (willWin)
        return;
    arrowhead->SetActive(false);
    ball->KillTweens();
    // Stopped first, so that the push alone sets the new course of a ball still rolling.
    ballRig2D->velocity = {};
    ballRig2D->AddForce(Vec2(speed * direction.x, speed * direction.y));
    Vibrate(15, 0, 0.8f, 0.8f);
    Audio().StopEFF("lasheng");
    Audio().PlayEFF("dagaoerfu");
}

void GolfController::OnCreate()
{
    page = node->Parent()->Get<UIGolfPage>();
    rig2D = node->Get<Body2D>();
}

void GolfController::OnTriggerBegin(const Contact2D& other)
{
    if (page->willWin)
        return;
    // (-3, -4) has length 5 and sinks; (-12, -12) is about 17 and leaves at (-6, -6), halved once
    // per entry.
    if (Length(rig2D->velocity) < sinkingSpeed) {
        Start(Sink(other.node->Position()));
        return;
    }
    rig2D->velocity = rig2D->velocity / 2.f;
}

Routine GolfController::Sink(Vec2 hole)
{
    // Set before the first wait, so that no drag can push the ball while it is moved and shrunk.
    page->willWin = true;
    page->arrowhead->SetActive(false);
    rig2D->velocity = {};
    node->KillTweens();
    co_await node->MoveTo(hole, 1);
    Audio().PlayEFF("gaoerfujindong");
    co_await node->ScaleTo(0, 1);
    if (!page->IsWin)
        page->Win();
}

void GolfController::OnTriggerEnd(const Contact2D&)
{
    page->willWin = false;
}

void GolfController::OnCollisionBegin(const Contact2D&)
{
    Audio().PlayEFF("gaoerfuqiu");
    Vibrate(15, 0, 0.5f, 0.8f);
}

} // namespace game

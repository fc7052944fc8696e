#include "levels/placing/stack_turtle/StackTurtlePage.h"

#include <fmt/format.h>

#include "toolkit/drag/Reach.h"

namespace game {
namespace {

constexpr int turtleCount = 6;
/// Each turtle sinks this share of its own height into the one below.
constexpr float sink = 1 / 6.5f;
constexpr float turtleSlideSeconds = 0.3f;
constexpr float shadowSeconds = 0.1f;
constexpr int heldOrder = 100;

} // namespace

REGISTER_COMPONENT(StackTurtlePage);
REGISTER_COMPONENT(StackTurtleController);

void StackTurtlePage::OnCreate()
{
    shadowRt = node->Find("Shadow");
    turtles.axis = RowAxis::BottomToTop;
    for (const Ref<Node>& child : node->Children())
        if (const Ref<StackTurtleController> turtle = child->Get<StackTurtleController>())
            turtles.items.push_back(turtle);
}

void StackTurtlePage::OnStart()
{
    // The first sort learns every slot, so that a turtle that already stands in its own is let go there too.
    turtles.StartUp([this](int index, StackTurtleController& turtle) { return SlotOf(index, turtle); });
}

void StackTurtlePage::OnUpdate()
{
    turtles.Resort(currentTurtle, [this](int index, StackTurtleController& turtle) { return SlotOf(index, turtle); });
    if (turtles.items.empty())
        return;
    const Ref<Node> bottom = turtles.items.front()->node;
    if (bottom != lastTurtle) {
        lastTurtle = bottom;
        ShadowTo(bottom->Size().x);
    }
}

Vec2 StackTurtlePage::SlotOf(int index, StackTurtleController& turtle)
{
    // Up from the shadow, each turtle sinking a little into the one below.
    float y = shadowRt->AnchoredPosition().y;
    for (int i = 0; i < index; ++i) {
        const float h = turtles.items[i]->node->Size().y;
        y += h - (i == 0 ? 0 : h * sink);
    }
    const float h = turtle.node->Size().y;
    return {0, y + h / 2 - (index == 0 ? 0 : h * sink)};
}

void StackTurtlePage::ShadowTo(float width)
{
    shadowRt->KillTweens();
    shadowRt->ResizeTo({width, shadowRt->Size().y}, shadowSeconds).SetEase(Ease::Linear);
}

void StackTurtlePage::CheckWin()
{
    if (turtles.items.size() < turtleCount || IsWin)
        return;
    const auto nameOf = [](int number) { return fmt::format("Turtle0{}", number); };
    const auto& stack = turtles.items;
    const bool isUp = stack.front()->node->name == nameOf(stack.front()->sortingNum + 1);
    for (const Ref<StackTurtleController>& turtle : stack)
        if (turtle->node->name != nameOf(isUp ? turtle->sortingNum + 1 : turtleCount - turtle->sortingNum))
            return;
    Win();
}

void StackTurtleController::Describe(Fields& fields)
{
    fields("sortIndex", sortingNum);
}

void StackTurtleController::OnCreate()
{
    RowItem::OnCreate();
    page = node->GetAbove<StackTurtlePage>();
    slideSeconds = turtleSlideSeconds;
    shiftBuzz.reset();
}

void StackTurtleController::OnStart()
{
    uIDepth->SetOrder(SortingLayer::GameUI, sortingNum + 1);
}

void StackTurtleController::OnSlotTaken()
{
    // Higher turtles are drawn over lower ones.
    uIDepth->SetOrder(SortingLayer::GameUI, sortingNum + 1);
    page->CheckWin();
}

void StackTurtleController::OnPointerDown(const PointerEvent& event)
{
    if (page->currentTurtle || page->IsWin || IsGameLevelPaused())
        return;
    page->currentTurtle = this;
    isDown = true;
    Grab(event, heldOrder, "mutoudala", {15, 0, 0.8f, 1});
    std::erase(page->turtles.items, Ref<StackTurtleController>(this));
}

void StackTurtleController::OnDrag(const PointerEvent& event)
{
    if (page->currentTurtle != this || page->IsWin || IsGameLevelPaused() || !Follow(event, {0, 1}))
        return;
    Reach::Keep(node);
}

void StackTurtleController::OnPointerUp(const PointerEvent& event)
{
    if (page->currentTurtle != this || page->IsWin || !Drop(event, heldOrder, "", "mutouhuala", {15, 0, 0.8f, 0.3f}))
        return;
    page->currentTurtle = nullptr;
    isDown = false;
    page->turtles.items.push_back(this);
    // Back to the slot it left; the next sort ranks it where it was let go.
    SetSortingNum(sortingNum, currentPos, true, false, true);
}

} // namespace game

/*
 * Cuts a pizza in three knife strokes, brings a fresh one after a crooked stroke and has six hands
 * carry off the slices after three straight ones. Letting go of the knife counts the stroke and
 * either parts the slices or marks the cut bad, then plays "move"; when that completes, the knife
 * goes to the next line and the page restarts or finishes. Each cut hangs the same six slices
 * under another pair of holders, so that turning two nodes moves them all. cutting and isBoardAway
 * shut out input while a stroke or a board slide runs.
 */
#include "levels/cut/pizza/UIPizzaPage.h"

#include "engine/core/Screen.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/tween/Tween.h"
#include "toolkit/helpers/SpineHelper.h"

namespace game {
namespace {

constexpr float straightAngle = 5;
constexpr float knifeTilt = 20;
constexpr float boardSlideSeconds = 0.8f;
constexpr float boardSlideMargin = 800;
// Entry i of both tables belongs to chips[i]: the hands for l1 to l3 come in from the left, those
// for r1 to r3 from the right.
constexpr std::array<Vec2, 6> handStarts = {
    {{-1000, 1000}, {-1000, 0}, {-1000, -1000}, {1000, 1000}, {1000, 0}, {1000, -1000}}};
constexpr std::array<float, 6> handAngles = {-135, -90, -45, 135, 90, 45};

} // namespace

REGISTER_COMPONENT(UIPizzaPage);
REGISTER_COMPONENT(Knife_PizzaController);

// The page

void UIPizzaPage::OnCreate()
{
    righthand = node->Find("righthand");
    Area = node->Find("Area");
    pizza = Area->Find("pizza");
    l1 = pizza->Find("l1");
    l2 = pizza->Find("l2");
    l3 = pizza->Find("l3");
    r1 = pizza->Find("r1");
    r2 = pizza->Find("r2");
    r3 = pizza->Find("r3");
    left1 = pizza->Find("left1");
    left2 = pizza->Find("left2");
    left3 = pizza->Find("left3");
    right1 = pizza->Find("right1");
    right2 = pizza->Find("right2");
    right3 = pizza->Find("right3");
    cutpoint1 = Area->Find("cutpoint1");
    cutpoint2 = Area->Find("cutpoint2");
    cutpoint3 = Area->Find("cutpoint3");
    knife = cutpoint1->Get<Knife_PizzaController>("spine_knife");
    const auto parts = Parts();
    for (std::size_t i = 0; i < parts.size(); ++i)
        startPositons[i] = parts[i]->LocalPosition();
    boardStart = Area->AnchoredPosition();
}

std::array<Ref<Node>, 12> UIPizzaPage::Parts() const
{
    return {l1, l2, l3, r1, r2, r3, left1, left2, left3, right1, right2, right3};
}

void UIPizzaPage::Part(Ref<Node> first, std::array<Ref<Node>, 3> firstSlices, Ref<Node> second,
                       std::array<Ref<Node>, 3> secondSlices, float firstTurn, Vec2 slide)
{
    for (const Ref<Node>& slice : firstSlices)
        slice->SetParent(first);
    for (const Ref<Node>& slice : secondSlices)
        slice->SetParent(second);
    first->RotateTo(firstTurn, 1, Space::Local).SetDelay(0.2f);
    second->RotateTo(-firstTurn, 1, Space::Local).SetDelay(0.2f).OnComplete(this, [first, second, slide] {
        first->RotateTo(0, 0.2f, Space::Local);
        second->RotateTo(0, 0.2f, Space::Local);
        first->MoveTo(-slide, 0.2f, Space::Local).Relative();
        second->MoveTo(slide, 0.2f, Space::Local).Relative();
    });
}

// The groupings of the three cuts follow the circle l1, l2, l3, r3, r2, r1: each gives three
// neighbours to one holder and the other three to the other.
void UIPizzaPage::FirstCut()
{
    Part(left1, {l1, l2, l3}, right1, {r1, r2, r3}, -1, {20, 0});
}

void UIPizzaPage::SecondCut()
{
    Part(left2, {l2, l3, r3}, right2, {l1, r1, r2}, 1, {20, 20});
}

void UIPizzaPage::ThirdCut()
{
    Part(left3, {l1, l2, r1}, right3, {l3, r2, r3}, 1, {20, -20});
}

void UIPizzaPage::Restart()
{
    Failed();
    Audio().PlayEFF("cuowu");
    const float away = Screen::width + boardSlideMargin;
    isBoardAway = true;
    // With boardStart.x at 0 and a screen 1000 wide, the board leaves to 1800, is reset there,
    // jumps to -1800 and slides back in to 0.
    Area->MoveXTo(boardStart.x + away, boardSlideSeconds, Space::Anchored).OnComplete(this, [this, away] {
        Reset();
        Area->SetAnchoredPosition({boardStart.x - away, boardStart.y});
        Area->MoveXTo(boardStart.x, boardSlideSeconds, Space::Anchored).OnComplete(this, [this] {
            isBoardAway = false;
        });
    });
}

void UIPizzaPage::Reset()
{
    isbad = false;
    knife->SetParent(0);
    knife->Restart();
    // Must come before the positions are put back: startPositons were read while the slices lay
    // under the pizza, and are local to it.
    for (const Ref<Node>& slice : {l1, l2, l3, r1, r2, r3})
        slice->SetParent(pizza);
    const auto parts = Parts();
    for (std::size_t i = 0; i < parts.size(); ++i) {
        parts[i]->KillTweens();
        parts[i]->SetAngles(Vec3(0), Space::Local);
        parts[i]->SetLocalPosition(startPositons[i]);
    }
    for (const Ref<Node>& cutpoint : {cutpoint1, cutpoint2, cutpoint3})
        cutpoint->Child(0)->SetActive(false);
}

void UIPizzaPage::CheckWin()
{
    if (isbad)
        Restart();
    else
        TakePizza();
}

void UIPizzaPage::TakePizza()
{
    Start(PlayTakePizzaAnimation());
}

Routine UIPizzaPage::PlayTakePizzaAnimation()
{
    chips = {l1, l2, l3, r1, r2, r3};
    for (int i = 0; i < 6; ++i) {
        const Ref<Node> hand = righthand->Copy(node);
        hand->SetActive(true);
        // The scale, offset and angle are set after this because they are relative to the slice;
        // as its child, the hand later travels with it.
        hand->SetParent(chips[i]);
        hand->SetScale(1);
        hand->SetAnchoredPosition(handStarts[i]);
        hand->SetAngles({0, 0, handAngles[i]}, Space::Local);
        wordPosition[i] = hand->Position();
        PlayAnim(i, hand);
        co_await Seconds(0.2f);
    }
}

void UIPizzaPage::PlayAnim(int index, Ref<Node> hand)
{
    hand->MoveTo(Vec2(0, 0), 0.5f, Space::Anchored).OnComplete(this, [this, index] {
        const auto arrived = chips[index]->MoveTo(wordPosition[index], 0.5f);
        // Hand 0 reaches its slice after 0.5 seconds and that slice is away at 1, while the last,
        // started a second later, is away at 2. The win comes with the first, as the others are
        // still leaving.
        if (index == 0)
            arrived.OnComplete(this, [this] { Win(); });
    });
}

// The knife

void Knife_PizzaController::OnCreate()
{
    page = node->GetAbove<UIPizzaPage>();
    spine_knife = node->Get<Skeleton>();
    cutpoint1 = page->node->Find("Area/cutpoint1");
    cutpoint2 = page->node->Find("Area/cutpoint2");
    cutpoint3 = page->node->Find("Area/cutpoint3");
}

void Knife_PizzaController::OnStart()
{
    LookAtComponent::OnStart();
    spine_knife->onComplete.Add(this, [this](const Animation& animation) {
        if (animation.name != "move")
            return;
        if (page->isbad)
            page->Restart();
        cutting = false;
        SetParent(cutCount);
        // isbad is still set after Restart, since Reset clears it only once the board has slid
        // out; a crooked third cut thus does not start a second restart.
        if (cutCount == 3 && !page->isbad)
            page->CheckWin();
    });
}

bool Knife_PizzaController::TakesInput() const
{
    return !cutting && !page->isBoardAway && !IsGameLevelPaused();
}

float Knife_PizzaController::Angle() const
{
    const float angle = target->Angles(Space::Local).z;
    // Brings 0 to 360 into -180 to 180: 350 becomes -10, so that a slight tilt to either side is a
    // small number.
    return angle > 180 ? angle - 360 : angle;
}

void Knife_PizzaController::OnBeginDrag(const PointerEvent& event)
{
    isHeld = TakesInput();
    if (isHeld)
        LookAtComponent::OnBeginDrag(event);
}

void Knife_PizzaController::OnDrag(const PointerEvent& event)
{
    if (!isHeld || !TakesInput())
        return;
    LookAtComponent::OnDrag(event);
    if (std::abs(Angle()) <= straightAngle) {
        target->KillTweens();
        target->RotateTo(0, 0.1f, Space::Local);
    }
}

void Knife_PizzaController::OnEndDrag(const PointerEvent&)
{
    const bool wasHeld = std::exchange(isHeld, false);
    if (!wasHeld || !TakesInput())
        return;
    // Raised first, it is the number of this cut and also the index of the next place: 1 makes
    // FirstCut, then SetParent(1) picks cutpoint2.
    ++cutCount;
    const bool isStraight = std::abs(Angle()) < straightAngle;
    if (isStraight) {
        if (cutCount == 1)
            page->FirstCut();
        else if (cutCount == 2)
            page->SecondCut();
        else if (cutCount == 3)
            page->ThirdCut();
    } else if (cutCount <= 3) {
        page->BadCut();
        MarkCrookedCut();
    }
    cutting = true;
    Audio().PlayEFF("qiepisa");
    SpineHelper::PlayAnimation(spine_knife, 0, "move", false);
}

void Knife_PizzaController::MarkCrookedCut()
{
    // Found through the knife's present parent, so this must run before SetParent moves the knife
    // on.
    const Ref<Node> mask = node->Parent()->Find("mask");
    if (const Ref<Node> line = mask->Find("line")) {
        line->SetParent(node);
        line->SetAngles(Vec3(0), Space::Local);
        line->SetParent(mask);
        line->SetActive(false);
    }
    mask->SetActive(true);
}

void Knife_PizzaController::SetParent(int count)
{
    const std::array<Ref<Node>, 3> places = {cutpoint1, cutpoint2, cutpoint3};
    if (count < 3) {
        node->SetActive(true);
        node->SetParent(places[count]);
    } else {
        node->SetActive(false);
    }
    target->KillTweens();
    // Beyond straightAngle, so a knife let go without being turned cuts crooked.
    target->SetAngles({0, 0, knifeTilt}, Space::Local);
    target->SetAnchoredPosition({0, -target->Size().y / 2});
    SpineHelper::PlayAnimation(spine_knife, 0, "idle", true);
}

} // namespace game

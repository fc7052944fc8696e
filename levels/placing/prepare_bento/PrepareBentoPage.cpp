/*
 * Lets pieces of food be dragged into compartments, and wins once each piece reports itself in
 * place. A press frees a piece from its box. After the release, the piece's next update asks the
 * page for a compartment, the page starts a slide, and the slide's end calls SetLimit, which holds
 * the piece inside by clamping it on each update. The isOk flag that the page polls is set by
 * SetLimit for weak detection, or by trigger contact with a mark.
 */
#include "levels/placing/prepare_bento/PrepareBentoPage.h"

#include "engine/physics2d/Collider2D.h"
#include "toolkit/drag/Reach.h"

namespace game {
namespace {

constexpr float slideSeconds = 0.1f;

} // namespace

REGISTER_COMPONENT(PrepareBentoPage);
REGISTER_COMPONENT(PrepareBentoPieceController);

void PrepareBentoPage::OnCreate()
{
    // Child order matters: where compartments overlap, the earlier one is tried first.
    for (const Ref<Node>& child : node->Children())
        if (child->name.starts_with("Area"))
            areas.push_back(child);
}

void PrepareBentoPage::OnUpdate()
{
    CheckWin();
}

void PrepareBentoPage::CheckWin()
{
    if (IsWin)
        return;
    for (const Ref<Node>& child : node->Children())
        if (const Ref<PrepareBentoPieceController> piece = child->Get<PrepareBentoPieceController>();
            piece && !piece->isOk)
            return;
    Win();
}

void PrepareBentoPage::CheckEnterArea(Ref<Node> targetRt)
{
    const Vec2 at = targetRt->AnchoredPosition();
    for (const Ref<Node>& area : areas) {
        const Vec2 middle = area->AnchoredPosition();
        const Vec2 half = area->Size() / 2.f;
        if (!(at.x > middle.x - half.x && at.x < middle.x + half.x && at.y > middle.y - half.y &&
              at.y < middle.y + half.y))
            continue;
        // Only the first compartment that holds it is tried.
        const Vec2 size = targetRt->Size();
        // The fit also keeps each minimum below no more than its maximum, as std::clamp requires.
        if (size.x > area->Size().x || size.y > area->Size().y)
            return;
        // Limits for the piece's middle, half its size in from the walls. With a middle of 100, a
        // half width of 150 and a piece 80 wide, x may run from -10 to 210, so a piece let go at
        // 240 slides back to 210.
        const float minX = middle.x - half.x + size.x / 2, maxX = middle.x + half.x - size.x / 2;
        const float minY = middle.y - half.y + size.y / 2, maxY = middle.y + half.y - size.y / 2;
        const Ref<PrepareBentoPieceController> piece = targetRt->Get<PrepareBentoPieceController>();
        // Marked before the tween starts, so that the piece's next updates don't begin the slide
        // again.
        piece->StartSliding();
        const Vec2 inside{std::clamp(at.x, minX, maxX), std::clamp(at.y, minY, maxY)};
        targetRt->MoveTo(inside, slideSeconds, Space::Anchored).OnComplete(piece, [=] {
            piece->SetLimit(minX, maxX, minY, maxY, area);
        });
        return;
    }
}

void PrepareBentoPieceController::Describe(Fields& fields)
{
    fields("isWeakDetection", isWeakDetection);
    fields("targetArea", targetArea);
    fields.Clip("SFX", SFX);
    fields("triggerDistance", triggerDistance);
    fields("triggerObjs", triggerObjs);
}

void PrepareBentoPieceController::OnCreate()
{
    page = node->GetAbove<PrepareBentoPage>();
    uIDepth = UIDepth::Of(node);
    shadowDepth = UIDepth::Of(node->Find("shadow"));
    coll = node->Get<Collider2D>();
}

void PrepareBentoPieceController::OnUpdate()
{
    // A boxed piece is neither tested against the compartments nor passed to Reach::Keep.
    if (isLimit) {
        const Vec2 at = node->AnchoredPosition();
        node->SetAnchoredPosition({std::clamp(at.x, minX, maxX), std::clamp(at.y, minY, maxY)});
        return;
    }
    if (!isDown && !isSliding)
        page->CheckEnterArea(node);
    Reach::Keep(node);
}

void PrepareBentoPieceController::OnPointerDown(const PointerEvent& event)
{
    if (page->IsWin || IsGameLevelPaused())
        return;
    isDown = true;
    node->KillTweens();
    // The press interrupts any slide, so SetLimit may not clear this flag; left set, it would keep
    // OnUpdate from looking for a compartment after the release.
    isSliding = false;
    // Its shadow lies just beneath it.
    shadowDepth->SetOrder(SortingLayer::GameUI, page->depth - 1);
    // From a depth of 5 the first pick-up puts the shadow at 4 and the piece at 5, the next one 5
    // and 6.
    uIDepth->SetOrder(SortingLayer::GameUI, page->depth++);
    node->SetLayer("OnlyIgnoreUI");
    isLimit = false;
    if (isWeakDetection)
        isOk = false;
    posDelta = Vec2(node->Position()) - event.WorldPosition();
    coll->isTrigger = true;
    Vibrate(10, 0, 0.8f, 0.8f);
    Audio().PlayEFF(SFX);
}

void PrepareBentoPieceController::OnDrag(const PointerEvent& event)
{
    if (!isDown || page->IsWin || IsGameLevelPaused())
        return;
    node->SetPosition(Reach::Nearest(node, event.WorldPosition() + posDelta));
}

void PrepareBentoPieceController::OnPointerUp(const PointerEvent&)
{
    // Neither pause nor win is tested here, so a hold that has begun can still end.
    if (!isDown)
        return;
    isDown = false;
    coll->isTrigger = false;
    Vibrate(10, 0, 0.8f, 0.4f);
    Audio().PlayEFF(SFX);
}

void PrepareBentoPieceController::SetLimit(float newMinX, float newMaxX, float newMinY, float newMaxY, Ref<Node> area)
{
    node->SetLayer("UI");
    // In a foreign compartment the piece is boxed in all the same, but stays not in place.
    if (isWeakDetection && area == targetArea)
        isOk = true;
    minX = newMinX;
    maxX = newMaxX;
    minY = newMinY;
    maxY = newMaxY;
    isLimit = true;
    isSliding = false;
}

void PrepareBentoPieceController::OnTriggerStay(const Contact2D& other)
{
    if (isOk || isDown)
        return;
    for (const Ref<Node>& mark : triggerObjs) {
        if (other.node != mark)
            continue;
        // A taken mark has an underscore in its name: "egg1Mark" becomes "egg1Mark_egg2" once egg2
        // rests there, and other pieces then pass it by.
        if (Distance(Vec2(mark->Position()), Vec2(node->Position())) < triggerDistance &&
            mark->name.find('_') == std::string::npos) {
            isOk = true;
            mark->name += "_" + node->name;
        }
        return;
    }
}

void PrepareBentoPieceController::OnTriggerEnd(const Contact2D& other)
{
    if (!isOk)
        return;
    // Runs for a held piece too, so dragging it off its mark withdraws isOk. Cutting the name at
    // the first underscore frees the mark, which relies on mark names having none of their own.
    for (const Ref<Node>& mark : triggerObjs)
        if (other.node == mark && mark->name.find("_" + node->name) != std::string::npos) {
            isOk = false;
            mark->name = mark->name.substr(0, mark->name.find('_'));
            return;
        }
}

} // namespace game

/*
 * Takes each piece from riding the belt, through being held, to gliding into its place and
 * settling there. Moving, isIn and IsOk mark these stages, and the drag handlers and the physics
 * step consult them before acting. A settled piece reports to the page, whose count starts the
 * closing animation, and the end of that animation wins the level.
 */
#include "levels/placing/ui_sushi/UISushiPage.h"

#include "engine/core/Screen.h"
#include "toolkit/helpers/SpineHelper.h"

namespace game {
namespace {

const std::string liftedSprite = "atles/ui/page/check/sushiPage/img_sushipage_";
const std::string plateSprite = "atles/ui/page/check/sushiPage/img_sushipage_cell";
constexpr int pieces = 6;
constexpr float liftScale = 1.1f;
constexpr float scaleSeconds = 0.1f;
constexpr float glideSeconds = 0.2f;
constexpr int settledOrder = 100;

/// Whether a screen point lies on the node's rectangle.
bool IsUnder(const Ref<Node>& node, const PointerEvent& event)
{
    // A missing or hidden node counts as not under the pointer, so the result of a search can be
    // passed in unchecked.
    return node && node->IsActiveInTree() && node->WorldRect().Contains(event.WorldPosition());
}

} // namespace

REGISTER_COMPONENT(UISushiPage);
REGISTER_COMPONENT(SushiController);

void UISushiPage::OnCreate()
{
    spine_box = node->Get<Skeleton>("box/spine_box");
}

void UISushiPage::CheckWin()
{
    // Compared for equality, so only the sixth call closes the box; the first five just count.
    if (++Count != pieces)
        return;
    spine_box->node->SetActive(true);
    const Ref<TrackEntry> entry = SpineHelper::PlayAnimation(spine_box, 0, "animation", false);
    entry->onEvent.Add(this, [](const std::string&) { Audio().PlayEFF("gaigai"); });
    entry->onComplete.Add(this, [this] { Win(); });
}

void SushiController::Describe(Fields& fields)
{
    DragComponent::Describe(fields);
    fields("speed", speed);
    fields("rangeRect", rangeRect);
    fields("page", page);
}

void SushiController::OnStart()
{
    DragComponent::OnStart();
    // References not already set are found from the tree. The belt must be known before the
    // boundary below is worked out from it.
    if (!rangeRect)
        rangeRect = target->Parent();
    if (!page)
        page = node->GetAbove<UISushiPage>();
    rig2D = node->Get<Body2D>();
    boxCollider2D = node->Get<Collider2D>();
    sushiImage = node->Get<Image>();
    uIDepth = UIDepth::Of(node);
    // The piece is anchored to the belt's left end: the whole screen, in the belt's own units.
    const float beltY = Screen::height * 0.5f + rangeRect->AnchoredPosition().y;
    // On a screen 2000 high with the belt anchored at y 300, beltY is 1300 and the piece may go
    // from -1300 to 700, which is the full height again.
    SetBoundary(0, Screen::width, -beltY, Screen::height - beltY);
}

void SushiController::OnPhysicsStep()
{
    if (IsOk || IsGameLevelPaused() || !Moving)
        return;
    node->SetPosition(node->Position() - node->Right() * speed);
    const float halfWidth = node->Size().x * 0.5f;
    const Vec2 at = node->AnchoredPosition();
    // Wraps once the piece is wholly past the left end. On a belt 1200 wide, a piece 200 wide that
    // drops below x -100 reappears at 1100, with its y unchanged.
    if (at.x < -halfWidth)
        node->SetAnchoredPosition({rangeRect->Size().x - halfWidth, at.y});
}

void SushiController::ShowSprite(const std::string& prefix)
{
    sushiImage->sprite = Resources().Load<Sprite>(prefix + node->name);
    // The lifted and the plated picture may differ in size, so the node is fitted again after each
    // change.
    sushiImage->SetNativeSize();
}

void SushiController::OnBeginDrag(const PointerEvent& event)
{
    if (IsOk || isIn || IsGameLevelPaused())
        return;
    Moving = false;
    boxCollider2D->isTrigger = true;
    Audio().PlayEFF("shunaqi");
    ShowSprite(liftedSprite);
    // Every lift takes the next order from the shared counter, 161 for the first and 162 for the
    // second, so the piece lifted last lies over those lifted before it.
    uIDepth->SetOrder(SortingLayer::GameUI, ++page->maxOrder);
    node->ScaleTo(liftScale, scaleSeconds);
    DragComponent::OnBeginDrag(event);
}

void SushiController::OnDrag(const PointerEvent& event)
{
    if (IsOk || isIn || IsGameLevelPaused())
        return;
    DragComponent::OnDrag(event);
}

// Unlike the other two handlers, this one does not test for a pause, so a piece held when the
// level pauses is still put down. Dropped on neither the belt nor its place, it stays where it
// lies with Moving off.
void SushiController::OnEndDrag(const PointerEvent& event)
{
    // A second flick while it glides in would stop the glide, and leave it neither to drag nor to settle.
    if (IsOk || isIn)
        return;
    DragComponent::OnEndDrag(event);
    node->KillTweens();
    node->ScaleTo(1, scaleSeconds);
    Audio().PlayEFF("yitanrou");
    // What lies under the finger, front first: the belt takes it back, and its own place takes it in.
    if (IsUnder(rangeRect, event)) {
        boxCollider2D->isTrigger = false;
        ShowSprite(plateSprite);
        Moving = true;
    }
    if (const Ref<Node> place = page->node->Find(node->name + "_"); IsUnder(place, event))
        GlideTo(place);
}

// isIn goes up first and shuts out further drags, then the collider and the body's motion are
// switched off so that physics does not disturb the glide. IsOk is set on arrival, before the page
// counts the piece. The settled order of 100 is lower than that of any lifted piece, so one
// carried across the box stays in front.
void SushiController::GlideTo(Ref<Node> place)
{
    isIn = true;
    boxCollider2D->SetEnabled(false);
    rig2D->type = BodyType::Static;
    node->KillTweens();
    node->ScaleTo(1, scaleSeconds);
    node->MoveTo(place->Position(), glideSeconds).OnComplete(this, [this] {
        node->SetScale(1);
        Vibrate(18, 0, 1, 0.5f);
        IsOk = true;
        uIDepth->SetOrder(SortingLayer::GameUI, settledOrder);
        page->CheckWin();
    });
}

} // namespace game

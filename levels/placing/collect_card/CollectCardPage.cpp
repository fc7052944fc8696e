/*
 * Slides cards into a slot and counts them until the level is won. Each drag first limits the
 * card's position and then lets CheckPos decide from it whether the card is caught, let out or
 * home, so the state changes during the drag and not on release. The page holds the one card in
 * the slot, and others are refused until that card is home or pulled out again.
 */
#include "levels/placing/collect_card/CollectCardPage.h"

#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/physics2d/Body2D.h"
#include "engine/render/Canvas.h"
#include "engine/ui/Image.h"
#include "toolkit/drag/Reach.h"

namespace game {
namespace {

/// The slot's mouth, in anchored units from the slot's home: a free card whose middle lies within it is caught.
constexpr float mouthHalfWidth = 40;
constexpr float mouthBottom = 600;
constexpr float mouthTop = 800;
/// Pushed below this, a card in the slot is home.
constexpr float homeLine = 150;
constexpr int winCount = 10;
constexpr int starCount = 25;
constexpr float heldScale = 1.05f;

float RandomPitch()
{
    return Random::Float(0.9f, 1.1f);
}

} // namespace

REGISTER_COMPONENT(CollectCardPage);
REGISTER_COMPONENT(CollectCardController);

void CollectCardPage::OnCreate()
{
    for (const char* name : {"Cards/Star01", "Cards/Star02"})
        stars.push_back(node->Find(name));
}

void CollectCardPage::ShowStarVFX()
{
    Audio().PlayEFF("buling");
    Start("StarVFXCoroutine", StarVFXCoroutine());
}

// The stars burst above the slot's home, among the cards: that is where the card went in.
Routine CollectCardPage::StarVFXCoroutine()
{
    // A frame passes after each even index, so one star appears at first and then two per frame,
    // 25 stars over 13 steps.
    for (int i = 0; i < starCount; ++i) {
        const Ref<Node> star = stars[Random::Int(0, std::ssize(stars))]->Copy();
        star->SetAnchoredPosition(
            {static_cast<float>(Random::Int(-200, 200)), static_cast<float>(Random::Int(250, 350))});
        star->SetActive(true);
        const Vec2 u = Random::InUnitCircle();
        const float r = Random::Float(0.5f, 1.5f);
        const float e = static_cast<float>(Random::Int(15, 25));
        // The sideways push may go either way, but r is at least 0.5, so the upward part stays
        // positive and every star starts by rising.
        star->Get<Body2D>()->AddImpulse({u.x * e, r * e});
        star->ScaleTo(Random::Float(0.8f, 1.2f), 0.5f);
        const Ref<Image> image = star->Get<Image>();
        // Each copy removes itself: it fades in for 0.4 s, waits 0.3 s, fades out for 0.3 s and is
        // then destroyed. The templates are left as they are.
        image->FadeTo(1, 0.4f).OnComplete(star, [star, image] {
            image->FadeTo(0, 0.3f).SetDelay(0.3f).OnComplete(star, [star] { star->Destroy(); });
        });
        if (i % 2 == 0)
            co_await NextFrame();
    }
}

void CollectCardPage::CheckWin()
{
    if (IsWin)
        return;
    // The count starts at 1 and is raised before the comparison, so the ninth card takes it from 9
    // to 10 and wins. This relies on one call per card, which isOK ensures.
    if (++count >= winCount)
        Win();
}

void CollectCardController::OnCreate()
{
    page = node->GetAbove<CollectCardPage>();
    uIDepth = UIDepth::Of(node);
}

bool CollectCardController::IsBlocked() const
{
    return isOK || page->IsWin || IsGameLevelPaused();
}

void CollectCardController::OnPointerDown(const PointerEvent& event)
{
    if (IsBlocked())
        return;
    // A card left halfway in the slot can be taken up again, but keeps the order and size it got
    // on entering.
    if (!isEnter) {
        uIDepth->SetOrder(SortingLayer::GameUI, page->sortNum++);
        node->KillTweens();
        node->ScaleTo(heldScale, 0.2f);
        node->RotateTo(0, 0.2f);
    }
    posDelta = Vec2(node->Position()) - event.WorldPosition();
    Vibrate(15, 0, 0.8f, 0.8f);
    Audio().PlayEFF("kaso", RandomPitch());
}

void CollectCardController::OnDrag(const PointerEvent& event)
{
    if (IsBlocked())
        return;
    node->SetPosition(Vec3(event.WorldPosition() + posDelta, 0));
    const Vec2 at = node->AnchoredPosition();
    const Vec2 size = node->Size();
    // Screen pixels become canvas units here: a width of 1080 at a factor of 0.75 is 1440 units,
    // so half is 720.
    const float scaleFactor = UI().MainCanvas()->Get<Canvas>()->ScaleFactor();
    const Vec2 half = Vec2(Screen::width, Screen::height) / scaleFactor / 2.f;
    const Vec2 page0 = Vec2(node->Parent()->AnchoredPosition());
    // The screen's bounds, in the units of the cards' parent, whose origin is the slot's home.
    const Vec2 low = -half - page0 + size / 4.f;
    // The margin is a quarter of the card. With half at 720, the parent at 0 and a card 400 wide,
    // x stays within 620 of the middle; a card with a centred pivot can then stick out by 100.
    const Vec2 high = half - page0 - size / 4.f;
    if (isEnter) {
        node->SetAnchoredPosition({0, std::clamp(at.y, 0.f, high.y)});
        // Kept where a finger can take it again: never under the buttons at the top.
        const Vec2 reach = Reach::Nearest(node, node->AnchoredPosition(), Space::Anchored, Vec2(0.25f));
        // Whatever x Reach gives is dropped and y is held at 0 or more, so the card stays on the
        // slot's line and never goes below home.
        node->SetAnchoredPosition({0, std::max(0.f, reach.y)});
    } else {
        node->SetAnchoredPosition({std::clamp(at.x, low.x, high.x), std::clamp(at.y, low.y, high.y)});
        node->SetAnchoredPosition(Reach::Nearest(node, node->AnchoredPosition(), Space::Anchored, Vec2(0.25f)));
    }
    CheckPos();
}

// A card at x 30, y 700 is caught. It then stays in the slot down to 150 and leaves only above
// 800, so sinking below the mouth's lower edge at 600 does not free it.
void CollectCardController::CheckPos()
{
    const Vec2 at = node->AnchoredPosition();
    if (isEnter && page->enterObj == node) {
        if (at.y > mouthTop) {
            isEnter = false;
            uIDepth->SetOrder(SortingLayer::GameUI, page->sortNum);
            node->KillTweens();
            node->ScaleTo(heldScale, 0.1f);
            page->enterObj = nullptr;
        }
        if (at.y < homeLine) {
            isOK = true;
            node->KillTweens();
            // Being caught stops the turn begun at the press, perhaps before it ends, so the angle
            // is set outright here.
            node->SetAngle(0, Space::Local);
            node->MoveTo(Vec2(0), 0.1f, Space::Anchored);
            page->ShowStarVFX();
            // The number is used up only when a card is home; one that is pulled out again leaves
            // it for the next.
            uIDepth->SetOrder(SortingLayer::GameUI, page->enterSortNum++);
            page->CheckWin();
            page->enterObj = nullptr;
            Vibrate(15, 0, 1, 1);
            Audio().PlayEFF("chaka", RandomPitch());
        }
    } else if (!isEnter && std::abs(at.x) < mouthHalfWidth && !page->enterObj && at.y > mouthBottom &&
               at.y < mouthTop) {
        isEnter = true;
        uIDepth->SetOrder(SortingLayer::GameUI, page->enterSortNum);
        node->KillTweens();
        node->ScaleTo(1, 0.1f);
        page->enterObj = node;
    }
}

void CollectCardController::OnPointerUp(const PointerEvent&)
{
    if (isOK || page->IsWin)
        return;
    // Only a free card is tilted and shrunk back; one in the slot stays straight where it was
    // left, and still occupies the slot.
    if (!isEnter) {
        node->KillTweens();
        node->ScaleTo(1, 0.2f);
        node->RotateTo(Random::Float(-25, 25), 0.2f);
    }
    Vibrate(15, 0, 0.8f, 0.3f);
}

} // namespace game

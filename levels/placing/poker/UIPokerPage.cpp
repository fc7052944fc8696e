/*
 * Deals numbered cards into a fan and wins when their numbers run steadily up or down. A card's
 * node keeps its place in the fan while its child picture, target, follows the finger. The drag
 * events only record the pointer; OnUpdate turns its travel into steps through DragOtherPoker,
 * which reorders the siblings. Sibling order is the hand itself, and CheckWin reads it once a
 * released picture is back in place.
 */
#include "levels/placing/poker/UIPokerPage.h"

#include <algorithm>
#include <charconv>

#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/ui/Image.h"

namespace game {
namespace {

constexpr const char* cardSprites = "atles/ui/page/check/pokerPage/img_pokerpage_";
constexpr std::string_view spritePrefix = "img_pokerpage_";
constexpr int cardKinds = 6;
/// The card that always leads the hand.
constexpr int firstCard = 4;
constexpr int baseOrder = 160;
constexpr float fanSeconds = 0.3f;
constexpr float backSeconds = 0.3f;
/// The fan runs from this angle at the left, so many degrees less a place.
constexpr float leftAngle = 20;
constexpr float anglePerPlace = 10;
/// The finger's way, as a share of the screen's width, that moves a card one place.
constexpr float stepShare = 0.1f;

int NumberOf(const std::string& name)
{
    // from_chars reads digits from the very start of the name, so the sprite prefix must be gone
    // by then; a name without leading digits gives 0.
    int number = 0;
    std::from_chars(name.data(), name.data() + name.size(), number);
    return number;
}

} // namespace

REGISTER_COMPONENT(UIPokerPage);
REGISTER_COMPONENT(pokerController);

void UIPokerPage::OnCreate()
{
    pokerNode = node->Find("hand1/pokers");
    std::vector<SpritePtr> sprites;
    for (int n = 1; n <= cardKinds; ++n)
        sprites.push_back(Resources().Load<Sprite>(cardSprites + std::to_string(n)));
    bool isFirst = true;
    for (const Ref<Node>& card : pokerNode->Children()) {
        if (sprites.empty())
            break;
        // The first child takes index 3, the sprite numbered 4, while the list is still whole and
        // in order. The others draw from what is left, and the erase below keeps a sprite from
        // being dealt twice.
        const size_t drawn = isFirst ? firstCard - 1 : Random::Int(0, static_cast<int>(sprites.size()));
        isFirst = false;
        const SpritePtr sprite = sprites[drawn];
        card->Get<Image>()->sprite = sprite;
        card->Get<Image>("Image")->sprite = sprite;
        // The name becomes the card's value: "img_pokerpage_4" turns into "4", which CheckWin
        // parses.
        card->name = sprite->name.substr(sprite->name.starts_with(spritePrefix) ? spritePrefix.size() : 0);
        sprites.erase(sprites.begin() + static_cast<std::ptrdiff_t>(drawn));
    }
}

void UIPokerPage::OnStart()
{
    // The cards' OnCreate must have run by now: they lower minY to the lowest picture, and this
    // adds a margin of one unit below it.
    minY -= 1;
    for (const Ref<pokerController>& card : Cards())
        card->Move();
}

std::vector<Ref<pokerController>> UIPokerPage::Cards() const
{
    std::vector<Ref<pokerController>> cards;
    for (const Ref<Node>& child : pokerNode->Children())
        if (const Ref<pokerController> card = child->Get<pokerController>())
            cards.push_back(card);
    return cards;
}

void UIPokerPage::DragOtherPoker(Ref<pokerController> card, int current, int target)
{
    if (IsGameLevelPaused())
        return;
    const int last = pokerNode->ChildCount() - 1;
    // A step past either end clamps back to the card's own place and ends below as no move.
    current = std::clamp(current, 0, last);
    target = std::clamp(target, 0, last);
    if (current == target)
        return;
    card->node->SetSiblingIndex(target);
    card->pokerIndex = target;
    // The other cards still hold their old indices, so the range picks those that must shift. From
    // 2 to 3 it is just 3: the neighbour that was there, which moves to 2, and the dragged card,
    // which has taken 3 already and turns as well.
    const int from = target < current ? target : current + 1;
    const int to = target < current ? current - 1 : target;
    for (const Ref<pokerController>& other : Cards())
        if (other->pokerIndex >= from && other->pokerIndex <= to)
            other->Move();
}

void UIPokerPage::EndDragOtherPoker()
{
    if (IsGameLevelPaused())
        return;
    for (const Ref<pokerController>& card : Cards()) {
        card->node->Get<Image>()->SetEnabled(false);
        card->target->SetActive(true);
    }
}

void UIPokerPage::CheckWin()
{
    std::vector<int> numbers;
    for (const Ref<Node>& card : pokerNode->Children())
        numbers.push_back(NumberOf(card->name));
    if (numbers.size() < 2)
        return;
    // The first pair sets the direction and the later pairs must agree. 1 2 3 5 4 fails at its
    // last pair, while 5 4 3 2 1 passes as falling.
    const bool isRising = numbers[0] <= numbers[1];
    for (size_t i = 2; i < numbers.size(); ++i)
        if ((numbers[i - 1] <= numbers[i]) != isRising)
            return;
    Audio().PlayEFF("ding");
    Win();
}

void pokerController::OnCreate()
{
    page = node->GetAbove<UIPokerPage>();
    target = node->Find("Image");
    uidepth = UIDepth::Of(node);
    childUIDepth = UIDepth::Of(target);
    SetBoundary(-Screen::width, Screen::width, -Screen::height, Screen::height);
    page->minY = std::min(page->minY, target->Position().y);
}

void pokerController::Move()
{
    // The sibling index is the truth and pokerIndex a copy of it, so this has to run after the
    // siblings are reordered.
    pokerIndex = node->SiblingIndex();
    SetOrder(pokerIndex);
    node->KillTweens();
    // Place 0 stands at 20 degrees, place 2 at 0 and place 4 at -20.
    node->RotateTo(leftAngle - anglePerPlace * static_cast<float>(pokerIndex), fanSeconds, Space::Local);
}

void pokerController::SetOrder(int index)
{
    uidepth->SetOrder(SortingLayer::GameUI, baseOrder + index);
    childUIDepth->SetOrder(SortingLayer::GameUI, baseOrder + index);
}

void pokerController::OnBeginDrag(const PointerEvent& event)
{
    if (IsGameLevelPaused())
        return;
    isDrag = true;
    pointer = event.position;
    worldPointer = event.WorldPosition();
    // The steps through the hand count from where the card was picked up.
    lastAnchorPos = pointer;
    // A picture still sliding back from the last drag follows the finger at once.
    target->KillTweens();
    Audio().PlayEFF("paiyidong");
}

void pokerController::OnDrag(const PointerEvent& event)
{
    pointer = event.position;
    worldPointer = event.WorldPosition();
    DragComponent::OnDrag(event);
}

void pokerController::OnUpdate()
{
    if (IsGameLevelPaused())
        return;
    if (isDrag) {
        // On a screen 1000 wide, more than 100 pixels of travel makes one step, and the count
        // restarts from there. A frame makes one step at most, however far the finger jumped.
        if (std::abs(pointer.x - lastAnchorPos.x) > Screen::width * stepShare) {
            page->DragOtherPoker(this, pokerIndex, pointer.x > lastAnchorPos.x ? pokerIndex + 1 : pokerIndex - 1);
            lastAnchorPos = pointer;
        }
        // Set in world space each frame, because the parent card may be turning to a new place in
        // the fan and would carry the picture along.
        target->SetPosition(Vec3(worldPointer, 0));
        target->SetRotation(Quat(1, 0, 0, 0));
    }
    if (target->Position().y < page->minY)
        target->SetY(page->minY);
}

void pokerController::OnEndDrag(const PointerEvent& event)
{
    DragComponent::OnEndDrag(event);
    isDrag = false;
    Audio().StopEFF("paiyidong");
    Audio().PlayEFF("paifangxia");
    target->RotateTo(Vec3(0), backSeconds, Space::Local);
    // The picture returns to its card's place, which may have changed during the drag, and only
    // then is the hand judged.
    target->MoveTo(Vec2(0), backSeconds, Space::Anchored).OnComplete(this, [this] { page->CheckWin(); });
    page->EndDragOtherPoker();
    SetOrder(pokerIndex);
    Vibrate(18, 0, 1, 0.3f);
}

} // namespace game

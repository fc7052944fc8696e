/*
 * Sorts coins into a purse and notes and cards into pockets, one held thing at a time. The page's
 * currentObj is set on a press and cleared on release, and the drag and release handlers ignore a
 * node that is not it. A coin asks the page on each drag whether it lies over the purse, while a
 * note or card calls CheckPocket, which answers through EnterPocket with narrower limits. A taken
 * pocket is marked in its own node name. Between drags, MoveCoroutine moves notes and cards within
 * those limits.
 */
#include "levels/placing/storing_coins/StoringCoinsPage.h"

#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/render/Canvas.h"
#include "toolkit/drag/Reach.h"

namespace game {
namespace {

/// A coin dragged this close to the purse's bottom edge drops in by itself.
constexpr float purseFloorMargin = 3;
constexpr float droppedGravity = 5;
// Added on each physics step on top of gravity, for as long as the coin is in the purse.
const Vec2 dropPush{0, -10};
/// How far below a pocket's bottom edge its note or card may sink, in shares of its height.
constexpr float noteSink = 0.76f;
constexpr float cardSink = 0.75f;
/// Sunk this far below the pocket's top, the thing sounds in the pocket.
constexpr float pocketSoundDepth = 300;
/// Canvas units a second at which a caught thing slides to its pocket's middle.
constexpr float centreSpeed = 300;
/// World units a second at which a thing catches up with a fast finger, and how near counts as caught up.
constexpr float followSpeed = 70;
constexpr float followNear = 0.3f;

// "Money_3" gives "Money", and a name without an underscore comes back whole. ResetLimit also uses
// it to turn "MoneyWallet1_Money_3" back into "MoneyWallet1".
std::string KindOf(const std::string& name)
{
    return name.substr(0, name.find('_'));
}

/// Its rectangle among its siblings, in anchored units.
Rect AnchoredRect(const Ref<Node>& node)
{
    return Rect::Around(node->AnchoredPosition(), node->Size());
}

bool StrictlyInside(const Rect& rect, Vec2 point)
{
    // A point exactly on an edge counts as outside.
    return point.x > rect.min.x && point.x < rect.max.x && point.y > rect.min.y && point.y < rect.max.y;
}

/// A small tilt, as a thing let go lies.
void Tilt(const Ref<Node>& node)
{
    node->RotateTo(static_cast<float>(Random::Int(-10, 10)), 0.2f);
}

} // namespace

REGISTER_COMPONENT(StoringCoinsPage);
REGISTER_COMPONENT(StoringCoinsController);
REGISTER_COMPONENT(StoringCoinsMoneyCardController);

void StoringCoinsPage::OnCreate()
{
    // ResetLimit divides the screen size by this, first from the OnStart of each note and card.
    scaleFactor = UI().MainCanvas()->Get<Canvas>()->ScaleFactor();
}

// More than a test: a coin found over the purse is also put behind its front, so a caller that
// sees it leave again must restore the order.
bool StoringCoinsPage::IsCoinInPocket(const Ref<Node>& coin)
{
    const Ref<Node> purse = node->Find("CoinWallet");
    if (!StrictlyInside(AnchoredRect(purse), coin->AnchoredPosition()))
        return false;
    UIDepth::Of(coin)->SetOrder(SortingLayer::GameUI, UIDepth::Of(purse)->order - 1);
    return true;
}

void StoringCoinsPage::CheckPocket(StoringCoinsMoneyCardController& thing)
{
    const std::string kind = KindOf(thing.node->name);
    float sink = 0;
    std::string prefix;
    if (kind == "Money") {
        prefix = "MoneyWallet";
        sink = noteSink;
    } else if (kind == "Card") {
        prefix = "CardWallet";
        sink = cardSink;
    } else {
        return;
    }
    const Vec2 at = thing.node->AnchoredPosition();
    for (const Ref<Node>& pocket : node->Children()) {
        // Loose notes share this parent, but "Money_1" does not start with "MoneyWallet". An
        // underscore in a pocket's name means that it is taken.
        if (!pocket->name.starts_with(prefix) || pocket->name.find('_') != std::string::npos)
            continue;
        Rect limits = AnchoredRect(pocket);
        if (!StrictlyInside(limits, at))
            continue;
        // Lowered only after the catch test, so the thing must be over the pocket itself to enter.
        // A note 500 high may then sink 380 below the pocket's bottom edge.
        limits.min.y -= sink * thing.node->Size().y;
        thing.EnterPocket(pocket, limits);
        UIDepth::Of(thing.node)->SetOrder(SortingLayer::GameUI, UIDepth::Of(pocket)->order + 1);
        return;
    }
}

// Children with neither controller are passed over.
void StoringCoinsPage::CheckWin()
{
    for (const Ref<Node>& child : node->Children()) {
        if (const auto coin = child->Get<StoringCoinsController>()) {
            if (!coin->isOk)
                return;
        } else if (const auto thing = child->Get<StoringCoinsMoneyCardController>()) {
            if (!thing->isOk)
                return;
        }
    }
    Win();
}

void StoringCoinsController::OnCreate()
{
    page = node->GetAbove<StoringCoinsPage>();
    uIDepth = UIDepth::Of(node);
    coinWalletRt = page->node->Find("CoinWallet");
    rb = node->Get<Body2D>();
    coll = node->Get<Collider2D>();
    // Off while the coin is loose; OnPointerUp turns it on once the coin is in the purse.
    coll->SetEnabled(false);
}

void StoringCoinsController::OnPhysicsStep()
{
    if (isOk)
        rb->AddForce(dropPush);
}

void StoringCoinsController::OnPointerDown(const PointerEvent& event)
{
    if (isOk || page->currentObj || page->IsWin || IsGameLevelPaused())
        return;
    page->currentObj = node;
    // A tilt or shrink left over from the last release would work against the tweens started here.
    node->KillTweens();
    node->RotateTo(Vec3(0), 0.1f);
    node->ScaleTo(1.1f, 0.1f);
    uIDepth->SetOrder(SortingLayer::GameUI, page->sortNum++);
    // Keeps the spot where the coin was gripped under the finger, instead of its middle jumping
    // there.
    posDelta = Vec2(node->Position()) - event.WorldPosition();
    // Whether it lay over the purse is asked afresh on each drag: one let go by itself just below the purse's floor
    // would otherwise drop again at the first step of the next drag, and never get in.
    isEnterArea = islastEnterArea = false;
    Vibrate(15, 0, 0.8f, 0.8f);
    Audio().PlayEFF("yingbi" + std::to_string(Random::Int(1, 3)));
}

void StoringCoinsController::OnDrag(const PointerEvent& event)
{
    if (isOk || page->currentObj != node || page->IsWin || IsGameLevelPaused())
        return;
    // Kept in reach before the purse's floor is looked at, so that a coin let go there lies where it is seen and never
    // out of reach.
    node->SetPosition(Vec3(Reach::Nearest(node, event.WorldPosition() + posDelta), 0));
    // A purse at height 0 and 400 high has its bottom edge at -200, so the floor is at -197.
    const float purseFloor = coinWalletRt->AnchoredPosition().y - (coinWalletRt->Size().y / 2 - purseFloorMargin);
    // The flag still tells of the previous drag, so a coin that moves past the floor in one step
    // is noticed too. The release clears currentObj, so further drags of the same press do
    // nothing.
    if (isEnterArea && node->AnchoredPosition().y < purseFloor) {
        OnPointerUp(event);
        Audio().PlayEFF("yinbicharu");
        return;
    }

    isEnterArea = page->IsCoinInPocket(node);
    // On leaving the purse the coin comes to the front again, as IsCoinInPocket had put it behind.
    if (!isEnterArea && islastEnterArea)
        uIDepth->SetOrder(SortingLayer::GameUI, page->sortNum);
    islastEnterArea = isEnterArea;
}

void StoringCoinsController::OnPointerUp(const PointerEvent&)
{
    // After a drop at the floor, the finger's real release still comes later and ends here.
    if (isOk || page->currentObj != node)
        return;
    page->currentObj = nullptr;
    // A pick-up tween still running would undo the scale set below.
    node->KillTweens();
    if (page->IsCoinInPocket(node)) {
        // Set before CheckWin, which reads this flag too.
        isOk = true;
        page->CheckWin();
        node->SetScale(1);
        coll->SetEnabled(true);
        rb->gravityScale = droppedGravity;
        Audio().PlayEFF("yinbicharu");
    } else {
        Tilt(node);
        node->ScaleTo(1, 0.2f);
    }
    Vibrate(15, 0, 0.8f, 0.4f);
}

void StoringCoinsMoneyCardController::OnCreate()
{
    page = node->GetAbove<StoringCoinsPage>();
    uIDepth = UIDepth::Of(node);
}

void StoringCoinsMoneyCardController::OnStart()
{
    // The limits start at zero, and clamping to them would pin the thing to one point.
    ResetLimit();
    Start(MoveCoroutine());
}

Routine StoringCoinsMoneyCardController::MoveCoroutine()
{
    // Runs without end; a continue also passes through the wait for the next frame.
    for (;; co_await NextFrame()) {
        // A pocket is entered only from OnDrag with isAnim false, and this branch leaves it so,
        // which lets OnDrag go on moving the thing in the pocket.
        if (isEnterPocket) {
            const Vec2 at = node->AnchoredPosition();
            const float middle = (minX + maxX) / 2;
            const float step = centreSpeed * Time::Delta();
            // The step is capped by the distance left, so it never overshoots. At 60 frames a
            // second a step is 5 units, and a gap of 12 closes in 5, 5 and 2.
            node->SetAnchoredPosition({at.x + std::clamp(middle - at.x, -step, step), at.y});
        } else if (isDown) {
            const Vec2 at(node->Position());
            isAnim = Distance(at, recordPos) > followNear;
            if (!isAnim)
                continue;
            // The gap is longer than followNear here, so the division by its length is never by
            // zero.
            const Vec2 way = recordPos - at;
            const float step = std::min(followSpeed * Time::Delta(), Length(way));
            node->SetPosition(Vec3(at + way / Length(way) * step, 0));
            const Vec2 anchored = node->AnchoredPosition();
            node->SetAnchoredPosition({std::clamp(anchored.x, minX, maxX), std::clamp(anchored.y, minY, maxY)});
            Reach::Keep(node);
        }
    }
}

void StoringCoinsMoneyCardController::OnPointerDown(const PointerEvent& event)
{
    if (page->currentObj || page->IsWin || IsGameLevelPaused())
        return;
    page->currentObj = node;
    isDown = true;
    // Unlike a coin, a stored note or card can be taken out again, and does not count while held.
    isOk = false;
    node->KillTweens();
    // In a pocket it keeps its order just above that pocket.
    if (!isEnterPocket) {
        node->RotateTo(Vec3(0), 0.1f);
        uIDepth->SetOrder(SortingLayer::GameUI, page->sortNum++);
    }
    posDelta = Vec2(node->Position()) - event.WorldPosition();
    // Without this the coroutine would pull it towards the target of the last drag before the
    // finger moves.
    recordPos = Vec2(node->Position());
    Vibrate(15, 0, 0.8f, 0.8f);
    if (node->name.starts_with("Card"))
        Audio().PlayEFF("kaso");
    else if (node->name.starts_with("Money"))
        Audio().PlayEFF("zhi");
}

void StoringCoinsMoneyCardController::OnDrag(const PointerEvent& event)
{
    if (page->currentObj != node || page->IsWin || IsGameLevelPaused())
        return;
    // Recorded even while catching up, so that the coroutine heads for the newest finger position.
    recordPos = event.WorldPosition() + posDelta;
    if (isAnim)
        return;
    node->SetPosition(Vec3(isEnterPocket ? node->Position().x : recordPos.x, recordPos.y, 0));
    const Vec2 at = node->AnchoredPosition();
    if (isEnterPocket) {
        const float y = std::max(at.y, minY);
        // Above the pocket's top edge it is free again; the next drag lets it move sideways too.
        if (y > maxY) {
            ResetLimit();
        } else if (y < maxY - pocketSoundDepth && playSFX) {
            playSFX = false;
            Audio().PlayEFF("chaka");
        }
        node->SetAnchoredPosition({at.x, y});
        return;
    }
    node->SetAnchoredPosition({std::clamp(at.x, minX, maxX), std::clamp(at.y, minY, maxY)});
    Reach::Keep(node);
    // Comes last, as the pocket is chosen by the final, clamped position.
    page->CheckPocket(*this);
}

void StoringCoinsMoneyCardController::OnPointerUp(const PointerEvent&)
{
    if (page->currentObj != node)
        return;
    page->currentObj = nullptr;
    isDown = false;
    node->KillTweens();
    if (isEnterPocket) {
        isOk = true;
        page->CheckWin();
        // minY already includes the sink, so it slides down to its deepest place.
        node->MoveTo(Vec2((maxX + minX) / 2, minY), 0.3f, Space::Anchored);
    } else {
        Tilt(node);
    }
    Vibrate(15, 0, 0.8f, 0.4f);
}

void StoringCoinsMoneyCardController::EnterPocket(const Ref<Node>& pocket, Rect limits)
{
    // Frees the pocket it was in, whose name would otherwise stay marked as taken.
    if (isEnterPocket)
        ResetLimit();
    playSFX = true;
    currentPocket = pocket;
    // "CardWallet2" becomes "CardWallet2_Card_1", which keeps other cards out until ResetLimit
    // cuts the name back.
    pocket->name += "_" + node->name;
    isEnterPocket = true;
    minX = limits.min.x;
    maxX = limits.max.x;
    minY = limits.min.y;
    maxY = limits.max.y;
}

// Also runs at the start, when there is no pocket to free and only the limits are set.
void StoringCoinsMoneyCardController::ResetLimit()
{
    if (currentPocket) {
        currentPocket->name = KindOf(currentPocket->name);
        currentPocket = nullptr;
        uIDepth->SetOrder(SortingLayer::GameUI, page->sortNum++);
    }
    isEnterPocket = false;
    // Half the screen in canvas units, around a middle of zero: 1080 pixels at a scale of 1.5 give
    // -360 to 360.
    maxX = Screen::width / page->scaleFactor / 2;
    minX = -maxX;
    maxY = Screen::height / page->scaleFactor / 2;
    minY = -maxY;
}

} // namespace game

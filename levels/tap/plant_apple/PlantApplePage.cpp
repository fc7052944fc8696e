/*
 * Runs the farm as a set of draggable things under one page node, where a release decides what
 * happens. The release looks for another thing under the dropped one, and the pair of states picks
 * the outcome: the target takes the thing in, or the thing hops away. Taking in mostly runs
 * through a progress ring on the target, whose callback changes the target and spawns copies of
 * named templates. Apples released below the basket's top edge go into the bar's list instead, and
 * the page polls that list's length for the win. The bar also works the other way, pulling out its
 * last apple and then feeding it the same pointer events as a direct touch.
 */
#include "levels/tap/plant_apple/PlantApplePage.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "toolkit/drag/Reach.h"

namespace game {
namespace {

using enum PlantAppleState;

// Indexed by the enum's value, so the order here must match PlantAppleState: Apple is 8 and must
// stay the ninth name. GenerateNewItem also looks templates up by these names.
constexpr std::initializer_list<const char*> stateNames = {
    "Field_Empty",  "Field_Seed",  "Field_Bud", "Field_Aspling", "Field_Tree", "Field_Apple",
    "Bucket_Empty", "Bucket_Full", "Apple",     "Seed",          "Pig",        "Well",
};
const char* NameOf(PlantAppleState state)
{
    return std::data(stateNames)[static_cast<int>(state)];
}

constexpr int heldOrder = 250;
constexpr int basketSize = 5;
constexpr int harvest = 3;
// The time the ring takes to fill, not its whole life: SetProgress adds 0.3 s before it and 0.3 s
// after.
constexpr float ringSeconds = 1;
/// Basket apples sit this far below the middle of the basket.
constexpr float basketDrop = 86;
constexpr int burstParticles = 15;
/// The picture rests a little above the thing's middle, and rises higher while it is held.
const Vec2 restingPicture(0, 15);
const Vec2 heldPicture(0, 80);

// Turns screen pixels into canvas units: a screen of 1440 by 2560 at a scale factor of 2 gives 720
// by 1280.
Vec2 CanvasSize(float scaleFactor)
{
    return Screen::size / scaleFactor;
}

} // namespace

REGISTER_COMPONENT(PlantApplePage);
REGISTER_COMPONENT(PlantAppleItemController);
REGISTER_COMPONENT(PlantAppleBar);

// The page

void PlantApplePage::Describe(Fields& fields)
{
    fields("items", items);
}

void PlantApplePage::OnCreate()
{
    targetBarRt = node->Find("TargetBar");
    appleBar = node->GetInSubtree<PlantAppleBar>().front();
    errorObj = node->Find("ErrorVFX");
    trueObj = node->Find("TrueVFX");
}

void PlantApplePage::OnUpdate()
{
    if (!IsWin && appleBar->CurrentAppleNum() > basketSize - 1)
        Win();
}

// Tests the middle of `rt` against each sibling's rectangle, not rectangle against rectangle. For
// a sibling 200 wide at x = 100, the middle must lie strictly between 0 and 200. The first match
// in child order wins, and an empty Ref means that nothing was hit.
Ref<PlantAppleItemController> PlantApplePage::CheckOverlap(Ref<Node> rt)
{
    const Vec2 at = rt->AnchoredPosition();
    for (const Ref<Node>& child : node->Children()) {
        const auto candidate = child->Get<PlantAppleItemController>();
        if (!candidate || child == rt || !child->IsActive())
            continue;
        const Vec2 centre = child->AnchoredPosition(), half = child->Size() / 2.f;
        if (std::abs(at.x - centre.x) < half.x && std::abs(at.y - centre.y) < half.y)
            return candidate;
    }
    return {};
}

// Copies the template whose name matches the state, and does nothing if `items` has none. The copy
// goes under the page's node, where CheckOverlap looks for targets.
void PlantApplePage::GenerateNewItem(PlantAppleState state, Ref<Node> startRt)
{
    const auto found = std::ranges::find_if(items, [&](const Ref<Node>& item) { return item->name == NameOf(state); });
    if (found == items.end())
        return;
    const Ref<Node> copy = (*found)->Copy(node);
    copy->SetAnchoredPosition(startRt->AnchoredPosition());
    copy->SetActive(true);
    // BounceOpen moves away from the point it is given, and the copy stands exactly on `startRt`,
    // so the random offset supplies a direction. An offset of (0.6, -0.8) sends it along (-0.6,
    // 0.8).
    copy->Get<PlantAppleItemController>()->BounceOpen(
        startRt->AnchoredPosition() + Vec2(Random::Float(-1, 1), Random::Float(-1, 1)), false);
    Audio().CheckEff("bo02");
}

void PlantApplePage::ShowTrueVFX(Vec2 pos)
{
    Audio().PlayEFF("bo01");
    Start(Burst(trueObj, pos));
}

void PlantApplePage::ShowErrorVFX(Vec2 pos)
{
    Audio().PlayEFF("timeng");
    Start(Burst(errorObj, pos));
}

// Spreads the copies over six frames, as 1, 3, 3, 3, 3 and 2, since the wait comes after particles
// 0, 3, 6, 9 and 12.
Routine PlantApplePage::Burst(Ref<Node> holder, Vec2 pos)
{
    for (int i = 0; i < burstParticles; ++i) {
        const Ref<Node> particle = holder->Child(Random::Int(0, holder->ChildCount()))->Copy(node);
        particle->SetScale(0.7f);
        const Vec2 way = Normalized(Random::InUnitCircle());
        particle->SetAnchoredPosition(pos + way * 80.f);
        // The shrinking starts at 0.15 s and lasts 0.15 s, so it ends together with the 0.3 s
        // flight, whose completion destroys the particle.
        particle->ScaleTo(0, 0.15f).SetDelay(0.15f);
        particle->MoveTo(pos + way * 270.f, 0.3f, Space::Anchored).OnComplete(particle, [particle] {
            particle->Destroy();
        });
        if (i % 3 == 0)
            co_await NextFrame();
    }
}

// A thing on the farm

void PlantAppleItemController::Describe(Fields& fields)
{
    fields("state", state, stateNames);
    fields("progressHeight", progressHeight);
}

void PlantAppleItemController::OnCreate()
{
    page = node->GetAbove<PlantApplePage>();
    rt = node;
    uIDepth = UIDepth::Of(node);
    progressRt = node->Find("Progress");
    progressFill = node->Get<Image>("Progress/Fill");
    item = node->Find("Item");
    shadow = node->Find("Shadow");
    shadowImg = shadow->Get<Image>();
}

void PlantAppleItemController::OnStart()
{
    progressRt->SetLocalPosition(Vec2(0, static_cast<float>(progressHeight)));
    item->SetLocalPosition(restingPicture);
}

void PlantAppleItemController::OnUpdate()
{
    // A held thing keeps `heldOrder`. One being taken in keeps its last order too, so it fades out
    // in front of its target instead of dropping behind it.
    if (!isDown && !isDestorying)
        RefreshLayer();
}

void PlantAppleItemController::RefreshLayer()
{
    // Things lower on the screen are drawn in front. On a canvas 3000 high, y = 500 gives 150 - 50
    // = 100 and y = -500 gives 150 + 50 = 200.
    const int order =
        static_cast<int>(CanvasSize(scaleFactor).y / 2 / 10) - static_cast<int>(rt->AnchoredPosition().y / 10);
    if (order != uIDepth->order)
        uIDepth->SetOrder(SortingLayer::GameUI, order);
}

void PlantAppleItemController::PlaySFX()
{
    switch (state) {
    case Bucket_Empty:
    case Bucket_Full:
        Audio().PlayEFF("mutoudongdong");
        break;
    case Apple:
        Audio().PlayEFF("juzipeng");
        break;
    case Seed:
        Audio().PlayEFF("yaqianda");
        break;
    case Pig:
        Audio().PlayEFF("zhu1");
        break;
    case Well:
        Audio().PlayEFF("bolang");
        break;
    default:
        Audio().PlayEFF("dameng1");
        break;
    }
}

bool PlantAppleItemController::CanEnterBar() const
{
    return state == Apple && page->appleBar->CurrentAppleNum() < basketSize;
}

// The height of a thing's middle when its bottom edge rests on the basket's top. With a canvas
// 2560 high, a thing 200 high and a basket of 440, that is -1280 + 100 + 440 = -740.
float PlantAppleItemController::BarLine() const
{
    return -CanvasSize(scaleFactor).y / 2 + rt->Size().y / 2 + page->BarHeight();
}

// Without `needExpand` the lowest height equals BarLine. With it the basket's height is left out,
// so the thing may go down to the screen's bottom edge: -1180 instead of -740 in BarLine's
// example.
Vec2 PlantAppleItemController::ClampAnchorPos(Vec2 pos, bool needExpand) const
{
    const float bar = needExpand ? 0 : page->BarHeight();
    const float lowest = -CanvasSize(scaleFactor).y / 2 + rt->Size().y / 2 + bar;
    return Reach::Nearest(rt, {pos.x, std::max(pos.y, lowest)}, Space::Anchored);
}

void PlantAppleItemController::OnPointerDown(const PointerEvent& event)
{
    if (page->IsWin || IsGameLevelPaused() || isDestorying)
        return;
    PlaySFX();
    // Killing the item's tweens below also kills the callback that would have cleared this flag,
    // so it is cleared by hand. Left set, it would make the next release skip Land.
    isBouncing = false;
    isDown = true;
    uIDepth->SetOrder(SortingLayer::GameUI, heldOrder);
    // Keeps the grip's offset from the middle, so that the thing doesn't jump to centre itself
    // under the finger.
    posDelta = Vec2(node->Position()) - event.WorldPosition();
    item->KillTweens();
    shadowImg->KillTweens();
    shadow->KillTweens();
    item->MoveTo(heldPicture, 0.15f, Space::Anchored);
    item->ScaleTo(Vec3(0.9f, 1, 1), 0.15f);
    shadowImg->FadeTo(0.4f, 0.15f);
    shadow->ScaleTo(0.85f, 0.15f);
    Vibrate(15, 0, 0.8f, 0.8f);
}

void PlantAppleItemController::OnDrag(const PointerEvent& event)
{
    if (!isDown || page->IsWin || IsGameLevelPaused() || isDestorying)
        return;
    node->SetPosition(Vec3(event.WorldPosition() + posDelta, 0));
    const bool expands = CanEnterBar();
    node->SetAnchoredPosition(ClampAnchorPos(node->AnchoredPosition(), expands));
    if (!expands)
        return;
    // The shadow is hidden while an apple hangs over the basket. The two flags are equal just when
    // the shadow is in the wrong state, so SetActive runs on a crossing and not at each drag
    // event.
    const bool belowBar = node->AnchoredPosition().y < BarLine();
    if (belowBar == shadow->IsActive())
        shadow->SetActive(!belowBar);
}

// Unlike a press or a drag, a release is handled during a pause too. It also doesn't ask for
// `isDown`, because the bar may release an apple that Pull has not yet handed over.
void PlantAppleItemController::OnPointerUp(const PointerEvent&)
{
    if (page->IsWin || isDestorying)
        return;
    PlaySFX();
    isDown = false;
    Vibrate(15, 0, 0.8f, 0.3f);
    if (CanEnterBar() && node->AnchoredPosition().y < BarLine()) {
        item->KillTweens();
        item->ScaleTo(2.25f, 0.25f);
        node->KillTweens();
        // In the basket the apple no longer catches the pointer itself; presses there are for the
        // bar, which picks the apple to take out.
        EnableClick(false);
        const Vec2 slot(page->appleBar->AutoSortAnchorPos().x,
                        -CanvasSize(scaleFactor).y / 2 + page->BarHeight() / 2 - basketDrop);
        // The apple is counted when it arrives, 0.25 s after the release, so the win can't come
        // before that.
        node->MoveTo(slot, 0.25f, Space::Anchored).OnComplete(this, [this] { page->appleBar->AddApple(this); });
        return;
    }
    // An apple pulled from the basket still has its pointer catching turned off, and gets it back
    // here when it is dropped on the farm.
    EnableClick(true);
    ExcuteCheckResult();
    // Land would kill the tweens of a hop that has just begun, along with the callback that ends
    // it. After a successful drop it does run, but it touches the item and the shadow, while
    // DestorySelf animates the node.
    if (!isBouncing)
        Land();
}

void PlantAppleItemController::Land()
{
    item->KillTweens();
    shadowImg->KillTweens();
    shadow->KillTweens();
    shadow->ScaleTo(1, 0.1f);
    shadowImg->FadeTo(1, 0.15f);
    item->ScaleTo(1, 0.15f);
    item->MoveTo(restingPicture, 0.1f, Space::Anchored).OnComplete(this, [this] {
        item->ScaleTo(Vec3(1.05f, 0.95f, 1), 0.1f).OnComplete(this, [this] { item->ScaleTo(1, 0.08f); });
    });
}

void PlantAppleItemController::EnableClick(bool enable)
{
    for (const Ref<Node>& part : {node, shadow, item})
        if (const auto image = part->Get<Image>())
            image->catchesPointer = enable;
}

// Things of the same state ignore each other, so an apple dropped on an apple simply lands there.
// Any other pair without a rule, or a target whose ring is still showing, makes the dropped thing
// hop away.
void PlantAppleItemController::ExcuteCheckResult()
{
    const auto target = page->CheckOverlap(rt);
    if (!target || target->state == state)
        return;
    if (target->isProgressing) {
        BounceOpen(target->node->AnchoredPosition(), true);
        return;
    }
    // The callbacks below run 1.3 s after the drop, when this dropped thing has long been
    // destroyed. They therefore capture the page and the target's node, never `this`.
    PlantApplePage& farm = *page;
    const Ref<Node> at = target->node;
    const auto succeed = [&farm, at] { farm.ShowTrueVFX(at->AnchoredPosition()); };
    switch (target->state) {
    case Field_Empty:
        if (state != Seed)
            break;
        Log("种种子");
        // Planting has no ring: the field changes at once, and can be watered straight away.
        target->FieldGrowUp(Field_Seed);
        DestorySelf(at->AnchoredPosition());
        succeed();
        return;
    case Field_Seed:
    case Field_Bud:
    case Field_Aspling:
    case Field_Tree:
    case Field_Apple:
        if (state != Bucket_Full)
            break;
        // The next stage is the next enum value, Field_Seed (1) to Field_Bud (2) and so on, so the
        // field states must stay consecutive. A field with apples goes back to bare and yields
        // three.
        target->Water(*this,
                      target->state == Field_Apple ? Field_Empty : PlantAppleState(static_cast<int>(target->state) + 1),
                      target->state == Field_Apple ? harvest : 0);
        return;
    case Well:
        if (state != Bucket_Empty)
            break;
        target->TakeIn(*this, [&farm, at, succeed] {
            Log("装水");
            farm.GenerateNewItem(Bucket_Full, at);
            succeed();
        });
        return;
    case Pig:
        if (state != Apple)
            break;
        at->Get<Skeleton>("Item")->Play("eat");
        target->TakeIn(*this, [&farm, at, succeed] {
            at->Get<Skeleton>("Item")->Play("daiji", true);
            Log("吐种子");
            farm.GenerateNewItem(Seed, at);
            succeed();
        });
        return;
    default:
        break;
    }
    BounceOpen(at->AnchoredPosition(), true);
}

void PlantAppleItemController::TakeIn(PlantAppleItemController& dropped, std::function<void()> grown)
{
    // This sets `isProgressing` at once, so a second thing dropped during the ring is turned away.
    SetProgress(ringSeconds, std::move(grown));
    dropped.DestorySelf(node->AnchoredPosition());
}

void PlantAppleItemController::Water(PlantAppleItemController& bucket, PlantAppleState next, int apples)
{
    static constexpr std::array<const char*, 5> growthLines = {"树发芽", "树苗", "大树", "苹果树", "给苹果"};
    // Field_Seed maps to index 0 and Field_Apple to 4; `at` throws for a state outside that range.
    // The line is chosen before the ring starts, as FieldGrowUp changes `state`.
    const char* line = growthLines.at(static_cast<int>(state) - static_cast<int>(Field_Seed));
    TakeIn(bucket, [this, next, apples, line] {
        Log("{}", line);
        FieldGrowUp(next);
        for (int i = 0; i < apples; ++i)
            page->GenerateNewItem(Apple, node);
        page->GenerateNewItem(Bucket_Empty, node);
        page->ShowTrueVFX(node->AnchoredPosition());
    });
}

void PlantAppleItemController::SetProgress(float duration, std::function<void()> endAction)
{
    isProgressing = true;
    const auto ring = progressRt->Get<Image>();
    // The last run faded the fill to nothing, so its colour must be restored along with its
    // amount.
    progressFill->color = {1, 1, 1, 1};
    progressFill->fillAmount = 0;
    progressRt->SetScale(0.3f);
    ring->color = {1, 1, 1, 0};
    progressRt->SetActive(true);
    Sequence(this)
        .Append(progressRt->ScaleTo(1.1f, 0.2f))
        .Append(progressRt->ScaleTo(1, 0.1f))
        .Insert(0, ring->FadeTo(1, 0.3f))
        .Append(progressFill->FillTo(1, duration).SetEase(Ease::Linear))
        .AppendCall(this, std::move(endAction))
        .Append(progressRt->ScaleTo(1.1f, 0.1f))
        .Append(progressFill->FadeTo(0, 0.2f))
        .Join(ring->FadeTo(0, 0.2f))
        .Join(progressRt->ScaleTo(0.3f, 0.2f))
        .AppendCall(this, [this] {
            isProgressing = false;
            progressRt->SetActive(false);
        });
}

// Shows the one picture that fits the stage and lifts the ring above taller plants. An item
// without exactly five children is left alone, and its `state` doesn't change either.
void PlantAppleItemController::FieldGrowUp(PlantAppleState targetState)
{
    if (item->ChildCount() != 5)
        return;
    for (int stage = 1; stage <= 5; ++stage)
        item->Find(fmt::format("State0{}", stage))->SetActive(false);
    // This height remains for a bare field, which shows no stage picture; `show` sets its own for
    // the others.
    progressRt->SetLocalPosition(Vec2(0, 210));
    const auto show = [&](int stage, float height) {
        item->Find(fmt::format("State0{}", stage))->SetActive(true);
        progressRt->SetLocalPosition(Vec2(0, height));
    };
    switch (targetState) {
    case Field_Seed:
        show(1, 210);
        break;
    case Field_Bud:
        show(2, 210);
        break;
    case Field_Aspling:
        show(3, 250);
        break;
    case Field_Tree:
        show(4, 410);
        break;
    case Field_Apple:
        show(5, 410);
        break;
    default:
        break;
    }
    state = targetState;
}

// Throws the thing 250 to 350 units from `from`, through its present position. From (0, 0), a
// thing at (30, 40) and a distance of 300 end at (180, 240), before clamping. The clamp keeps even
// an apple out of the basket.
void PlantAppleItemController::BounceOpen(Vec2 from, bool needVfx)
{
    isBouncing = true;
    const Vec2 way = Normalized(node->AnchoredPosition() - from);
    const float distance = static_cast<float>(Random::Int(250, 350));
    const Vec2 end = ClampAnchorPos(from + way * distance, false);
    node->KillTweens();
    shadowImg->KillTweens();
    shadow->KillTweens();
    item->KillTweens();
    node->MoveTo(end, 0.15f, Space::Anchored);
    item->ScaleTo(Vec3(1, 0.75f, 1), 0.075f);
    shadowImg->FadeTo(0.2f, 0.075f);
    shadow->ScaleTo(0.7f, 0.075f);
    // The item rises for 0.075 s and falls for 0.075 s, which matches the node's 0.15 s slide.
    item->MoveYTo(150, 0.075f, Space::Anchored).OnComplete(this, [this] {
        item->ScaleTo(1, 0.075f).OnComplete(this, [this] { isBouncing = false; });
        shadowImg->FadeTo(1, 0.075f);
        shadow->ScaleTo(1, 0.075f);
        item->MoveYTo(restingPicture.y, 0.075f, Space::Anchored);
    });
    if (needVfx)
        page->ShowErrorVFX(from);
    Vibrate(15, 0, 0.8f, 1);
}

void PlantAppleItemController::DestorySelf(Vec2 to)
{
    // From here on presses, drags and releases are ignored, though the node lives on for the 0.2 s
    // of the fade.
    isDestorying = true;
    node->KillTweens();
    node->MoveTo(to, 0.2f, Space::Anchored);
    node->ScaleTo(0.3f, 0.2f);
    node->GetOrAdd<Group>()->FadeTo(0, 0.2f).OnComplete(this, [this] {
        Vibrate(15, 0, 0.8f, 0.2f);
        node->Destroy();
    });
}

// The basket

void PlantAppleBar::OnCreate()
{
    page = node->GetAbove<PlantApplePage>();
    rt = node;
}

void PlantAppleBar::OnStart()
{
    for (int i = 0; i < node->ChildCount(); ++i)
        node->Child(i)->SetAnchoredPosition({SortAnchorPos(i), 0});
}

// Slot 0 is the rightmost. For a width of 1440 each slot is 288 wide, so slot 0 lies at 720 - 144
// = 576 and slot 4 at 720 - 1296 = -576.
float PlantAppleBar::SortAnchorPos(int num) const
{
    const float width = CanvasSize(scaleFactor).x;
    return width / 2 - (static_cast<float>(num) + 0.5f) * width / basketSize;
}

Ref<PlantAppleItemController> PlantAppleBar::GetApple()
{
    if (appleList.empty())
        return {};
    // Leaving the list lowers the count, which lets CanEnterBar accept this same apple again if it
    // is dropped back.
    const auto apple = appleList.back();
    appleList.pop_back();
    return apple;
}

void PlantAppleBar::AddApple(Ref<PlantAppleItemController> apple)
{
    appleList.push_back(apple);
    if (CurrentAppleNum() < basketSize + 1)
        Audio().PlayEFF("ding");
}

void PlantAppleBar::Follow(const PointerEvent& event)
{
    // Moves the origin from the screen's corner to its middle and scales to canvas units, as Pull
    // mixes this with anchored positions.
    targetAnchorPos = (event.position - Screen::size / 2.f) / scaleFactor;
    targetEventData = event;
}

void PlantAppleBar::OnPointerDown(const PointerEvent& event)
{
    if (page->IsWin || IsGameLevelPaused())
        return;
    currentApple = GetApple();
    Follow(event);
    if (currentApple) {
        currentApple->node->KillTweens();
        currentApple->item->KillTweens();
    }
    Start("Pull", Pull());
}

void PlantAppleBar::OnDrag(const PointerEvent& event)
{
    if (page->IsWin || IsGameLevelPaused())
        return;
    Follow(event);
    // Until Pull has pressed the apple, its `isDown` is false and this call does nothing; Follow
    // alone steers it.
    if (currentApple)
        currentApple->OnDrag(event);
}

void PlantAppleBar::OnPointerUp(const PointerEvent& event)
{
    if (page->IsWin)
        return;
    // Stopping comes first: a Pull that went on would press the apple after the finger had gone,
    // leaving it held.
    Stop("Pull");
    if (currentApple)
        currentApple->OnPointerUp(event);
    currentApple = {};
}

Routine PlantAppleBar::Pull()
{
    const Ref<PlantAppleItemController> apple = currentApple;
    if (!apple)
        co_return;
    const Vec2 start = apple->node->AnchoredPosition();
    // The timer reaches 1 after a tenth of a second. The target is read anew each frame, so the
    // apple chases a moving finger.
    for (float timer = 0; timer < 1; timer += 10 * Time::Delta()) {
        if (!apple)
            co_return;
        apple->node->SetAnchoredPosition(Mix(start, targetAnchorPos, std::clamp(timer, 0.f, 1.f)));
        co_await NextFrame();
    }
    // From here the apple handles the drag itself. The press records whatever gap is left to the
    // finger, so the apple doesn't jump.
    if (apple)
        apple->OnPointerDown(targetEventData);
}

} // namespace game

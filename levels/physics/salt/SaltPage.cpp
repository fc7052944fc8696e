/*
 * Runs the salt level from tearing the bag open to capping the bottle. Pulling the strip off
 * starts the pour, which takes grains from the page's pool; grains that fall below the screen go
 * back to it. The bottle slides to and fro, counting entries, and when full it stops the pour and
 * heads for the middle. Its arrival there unlocks the cap, and letting the cap go near its place
 * wins. The bottle finds the bag and the cap by node name among its siblings.
 */
#include "levels/physics/salt/SaltPage.h"

#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/render/Canvas.h"
#include "engine/scene/Fields.h"
#include "toolkit/drag/Reach.h"

namespace game {
namespace {

constexpr int poolSize = 200;
/// Grains leave the spout this far to either side of it, in world units.
constexpr float spoutSpread = 0.8f;
/// The bag moves in a band this deep at the top of the screen.
constexpr float bagBand = 400;
/// Entries past this fill the bottle.
constexpr int fullCount = 160;
/// The bottle's legs, in world units and seconds.
constexpr float legEnd = 6;
constexpr float legSeconds = 2;
// Six units in one second is the same pace as a full leg of twelve units in two.
constexpr float homeSeconds = 1;
/// Where the cap sits on the centred bottle, and how near it must be let go.
const Vec2 capPlace{0, -610};
constexpr float capReach = 100;
/// The strip tears off once pulled more than this share of the way.
constexpr float tearShare = 0.8f;

// Screen pixels to a canvas unit; at a factor of 2, a screen 1440 pixels wide is 720 units wide.
float CanvasScale()
{
    return IController::UI().MainCanvas()->Get<Canvas>()->ScaleFactor();
}

/// The screen in canvas units.
Vec2 ScreenSize(float scaleFactor)
{
    return Screen::size / scaleFactor;
}

} // namespace

REGISTER_COMPONENT(PooringSaltPage);
REGISTER_COMPONENT(PooringSaltBagController);
REGISTER_COMPONENT(PooringSaltBagDownController);
REGISTER_COMPONENT(PooringSaltController);
REGISTER_COMPONENT(PooringSaltBottleController);
REGISTER_COMPONENT(PooringSaltCoverController);

void PooringSaltPage::OnCreate()
{
    for (const char* name : {"Salt01", "Salt02", "Salt03", "Salt04"})
        saltObjs.push_back(node->Find(name));
}

void PooringSaltPage::OnStart()
{
    Start(FillPool());
}

Routine PooringSaltPage::FillPool()
{
    for (int made = 0; made < poolSize; ++made) {
        MakeSalt();
        // One copy a frame spreads the cost of filling the pool; GetSalt can already be used
        // meanwhile.
        co_await NextFrame();
    }
}

Ref<Node> PooringSaltPage::MakeSalt()
{
    const Ref<Node> grain = Random::Pick(saltObjs)->Copy(node);
    // Extra grains made during the pour join the pool too, so it may grow past its starting size.
    saltPool.push_back(grain);
    return grain;
}

Ref<Node> PooringSaltPage::GetSalt()
{
    for (const Ref<Node>& grain : saltPool)
        if (grain && !grain->IsActive()) {
            grain->SetActive(true);
            return grain;
        }
    // All in use: a new one, which keeps its template's state and is shown by the pour.
    return MakeSalt();
}

void PooringSaltBagController::OnCreate()
{
    page = node->GetAbove<PooringSaltPage>();
    rt = node;
    saltOutRt = node->Find("SaltOut");
    scaleFactor = CanvasScale();
}

void PooringSaltBagController::ReleseSalt()
{
    // Only the first call starts the pour. The flag is not cleared when the pour stops, so the bag
    // can still be dragged but does not pour again.
    if (std::exchange(isReleased, true))
        return;
    Start("Pour", Pour());
}

void PooringSaltBagController::StopReleseSalt()
{
    Stop("Pour");
}

Routine PooringSaltBagController::Pour()
{
    // Has no end of its own and lets out one grain a step until the routine is stopped by its
    // name.
    while (true) {
        const Ref<Node> grain = page->GetSalt();
        // Done before the routine next waits, so a reused grain has left its old place below the
        // screen before its own update checks the height.
        grain->SetPosition(Vec3(Vec2(saltOutRt->Position()) + Vec2(Random::Float(-spoutSpread, spoutSpread), 0), 0));
        grain->SetActive(true);
        Vibrate(Random::Int(5, 12), 0, Random::Float(0.4f, 0.8f), Random::Float(0.2f, 1));
        co_await NextStep();
    }
}

void PooringSaltBagController::OnPointerDown(const PointerEvent& event)
{
    if (!isReleased || page->IsWin || IsGameLevelPaused())
        return;
    isDown = true;
    // Keeps the grip's offset, so the bag does not jump to the finger.
    posDelta = Vec2(rt->Position()) - event.WorldPosition();
}

void PooringSaltBagController::OnDrag(const PointerEvent& event)
{
    if (!isReleased || !isDown || page->IsWin || IsGameLevelPaused())
        return;
    rt->SetPosition(Vec3(event.WorldPosition() + posDelta, 0));
    const Vec2 screen = ScreenSize(scaleFactor);
    const float half = rt->Size().x / 2;
    const Vec2 at = rt->AnchoredPosition();
    // The bag stays wholly within the sides, while its height keeps to the top band: on a canvas
    // 3000 units high, y runs from 1100 to 1500.
    const Vec2 bounded{std::clamp(at.x, -screen.x / 2 + half, screen.x / 2 - half),
                       std::clamp(at.y, screen.y / 2 - bagBand, screen.y / 2)};
    rt->SetAnchoredPosition(Reach::Nearest(rt, bounded, Space::Anchored));
}

void PooringSaltBagController::OnPointerUp(const PointerEvent&)
{
    isDown = false;
}

void PooringSaltBagDownController::OnCreate()
{
    mainImg = node->Get<Image>("Main");
    backImg = node->Get<Image>("Back");
}

void PooringSaltBagDownController::OnDrag(const PointerEvent& event)
{
    if (isFillFull)
        return;
    const float w = backImg->node->Size().x;
    float x = backImg->node->AnchoredPosition().x + event.delta.x;
    // Pulling past either end wraps to the opposite end and turns the direction round, so the
    // strip can be torn either way, with the share starting from 0 again.
    if (x < -w) {
        x = w;
        direction = -1;
    } else if (x > w) {
        x = -w;
        direction = 1;
    }
    backImg->node->SetAnchoredPosition({x, backImg->node->AnchoredPosition().y});
    mainImg->fillOrigin = direction == 1 ? Side::Right : Side::Left;
    backImg->fillOrigin = direction == 1 ? Side::Left : Side::Right;
    // The share runs from 0 to 1 along the current direction. With w = 100, x = 70 going right and
    // x = -70 going left both give 0.85, enough to tear.
    const float p = direction == 1 ? (x + w) / (2 * w) : std::abs(x - w) / (2 * w);
    mainImg->fillAmount = 1 - p;
    backImg->fillAmount = p;
    if (p > tearShare)
        FillFull();
}

void PooringSaltBagDownController::FillFull()
{
    // Set first, so that further dragging cannot disturb the closing tweens.
    isFillFull = true;
    const float w = backImg->node->Size().x;
    mainImg->FillTo(0, 0.2f);
    backImg->FillTo(1, 0.2f);
    // Salt flows only once the strip is fully over; the strip then slides off and its node is
    // destroyed.
    backImg->node->MoveTo(Vec2(direction * w, 0), 0.2f, Space::Anchored).OnComplete(this, [this] {
        if (const Ref<PooringSaltBagController> bag = node->GetAbove<PooringSaltBagController>())
            bag->ReleseSalt();
        const Vec3 away = backImg->node->LocalPosition() + Vec3(direction * 1000.f, 0, 0);
        backImg->node->MoveTo(away, 0.5f, Space::Local).OnComplete(this, [this] { node->Destroy(); });
    });
}

void PooringSaltController::OnCreate()
{
    rt = node;
    scaleFactor = CanvasScale();
    // Half a grain below the bottom edge, where it is just out of sight: -1510 for a grain 20 high
    // on a canvas 3000 high.
    minY = -ScreenSize(scaleFactor).y / 2 - rt->Size().y / 2;
}

void PooringSaltController::OnUpdate()
{
    // Being inactive is what marks a grain as free for GetSalt.
    if (rt->AnchoredPosition().y < minY)
        node->SetActive(false);
}

void PooringSaltBottleController::Describe(Fields& fields)
{
    fields("enterCount", enterCount);
}

void PooringSaltBottleController::OnCreate()
{
    rb = node->Get<Body2D>();
}

void PooringSaltBottleController::OnStart()
{
    MoveAnim();
}

Tween PooringSaltBottleController::MoveX(float x, float seconds)
{
    return rb->MoveTo(Vec2(x, rb->Position().y), seconds);
}

void PooringSaltBottleController::MoveAnim()
{
    rb->KillTweens();
    MoveX(-legEnd, legSeconds).OnComplete(this, [this] {
        // Fullness is looked at only at the end of a leg, so a bottle filled halfway finishes that
        // leg before turning for the middle.
        if (isOK)
            return HeadForMiddle();
        MoveX(legEnd, legSeconds).OnComplete(this, [this] {
            if (isOK)
                return HeadForMiddle();
            MoveAnim();
        });
    });
}

void PooringSaltBottleController::HeadForMiddle()
{
    rb->KillTweens();
    MoveX(0, homeSeconds).OnComplete(this, [this] {
        // The cap is freed only now because its place is fixed for a bottle standing in the
        // middle.
        if (const Ref<Node> cover = node->Parent()->Find("Cover"))
            cover->Get<PooringSaltCoverController>()->canMove = true;
    });
}

void PooringSaltBottleController::OnTriggerBegin(const Contact2D&)
{
    // Counts entries, not grains inside: nothing is taken off when one leaves, and one that comes
    // back counts again.
    ++enterCount;
}

void PooringSaltBottleController::OnUpdate()
{
    // Entry 161 is the first that fills the bottle, and isOK keeps this from running twice.
    if (isOK || enterCount <= fullCount)
        return;
    isOK = true;
    if (const Ref<Node> bag = node->Parent()->Find("SaltBag"))
        bag->Get<PooringSaltBagController>()->StopReleseSalt();
}

void PooringSaltCoverController::Describe(Fields& fields)
{
    fields("canMove", canMove);
}

void PooringSaltCoverController::OnCreate()
{
    rt = node;
    scaleFactor = CanvasScale();
    uIDepth = node->Get<UIDepth>();
    page = node->GetAbove<PooringSaltPage>();
}

bool PooringSaltCoverController::IsLocked() const
{
    return isOk || !canMove || page->IsWin;
}

void PooringSaltCoverController::OnPointerDown(const PointerEvent& event)
{
    if (IsLocked() || IsGameLevelPaused())
        return;
    uIDepth->SetOrder(SortingLayer::GameUI, 30);
    posDelta = Vec2(rt->Position()) - event.WorldPosition();
    Vibrate(15, 0, 0.8f, 0.8f);
}

void PooringSaltCoverController::OnDrag(const PointerEvent& event)
{
    if (IsLocked() || IsGameLevelPaused())
        return;
    // Follows the finger in world space first, then is read back in canvas units to keep the whole
    // cap on the screen.
    rt->SetPosition(Vec3(event.WorldPosition() + posDelta, 0));
    const Vec2 half = ScreenSize(scaleFactor) / 2.f - rt->Size() / 2.f;
    const Vec2 at = rt->AnchoredPosition();
    rt->SetAnchoredPosition(Reach::Nearest(rt, glm::clamp(at, -half, half), Space::Anchored));
}

void PooringSaltCoverController::OnPointerUp(const PointerEvent&)
{
    if (IsLocked())
        return;
    Vibrate(15, 0, 0.8f, 0.4f);
    // Let go at (30, -650), the cap is 50 away and goes on; at (60, -690) it is exactly 100 away
    // and stays where it is.
    if (Distance(rt->AnchoredPosition(), capPlace) >= capReach)
        return;
    // Locks the cap before the closing moves, so a new drag cannot pull against them.
    isOk = true;
    page->Win();
    // Lifts the cap to 160 above its place, then drops it on.
    rt->MoveTo(capPlace + Vec2(0, 160), 0.3f, Space::Anchored).OnComplete(this, [this] {
        rt->MoveTo(capPlace, 0.15f, Space::Anchored);
    });
}

} // namespace game

/*
 * Runs the pan as three endless page routines, started once the heat has faded in: one fills empty
 * slots, one sends up flames, one looks for burnt shrimps and scrapes them off. Each shrimp keeps
 * its own frying clock in FireCoroutine and moves `stageIndex` on, which decides whether a tap or
 * the spatula may have it. A slot counts as free when it has no child, so plating, which changes
 * the shrimp's parent, and scraping, which destroys it, both make room for a new one.
 */
#include "levels/tap/grilled_shrimp/GrilledShrimpPage.h"

#include <fmt/format.h>

#include "engine/core/Random.h"
#include "engine/physics2d/Body2D.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

namespace game {
namespace {

constexpr int slotCount = 7;
constexpr int oilKinds = 4;
constexpr int flameKinds = 3;
constexpr int platedToWin = 10;
constexpr float dropHeight = 2000;
constexpr float flameRadius = 550;
/// The spatula's pivot stands this far from the blade that it puts under a shrimp.
const Vec2 spatulaReach(380, 350);
constexpr float scrapeDistance = 2000;
constexpr int scrapingOrder = 21;
constexpr int doneBurstDrops = 10;

/// A random whole number from `from` up to, but not including, `to`, as a float.
float WholeBetween(int from, int to)
{
    return static_cast<float>(Random::Int(from, to));
}

// Draws points in the cube from -1 to 1 until one lies within the sphere, which keeps the spread
// even. The sphere fills about 52% of the cube, so it takes about two tries on average.
Vec3 InUnitSphere()
{
    while (true) {
        const Vec3 point(Random::Float(-1, 1), Random::Float(-1, 1), Random::Float(-1, 1));
        if (Dot(point, point) <= 1)
            return point;
    }
}

} // namespace

REGISTER_COMPONENT(GrilledShrimpPage);
REGISTER_COMPONENT(GrilledShrimpController);

// The page

void GrilledShrimpPage::Describe(Fields& fields)
{
    fields("shrimpOkSprite", shrimpOkSprite);
    fields("shrimpNoSprites", shrimpNoSprites);
}

void GrilledShrimpPage::OnCreate()
{
    for (int i = 1; i <= slotCount; ++i)
        shrimpPosList.push_back(node->Find(fmt::format("ShrimpPos0{}", i)));
    for (int i = 1; i <= oilKinds; ++i)
        oilParList.push_back(node->Find(fmt::format("OilPar0{}", i)));
    for (int i = 1; i <= flameKinds; ++i)
        fireParList.push_back(node->Find(fmt::format("Pot/Hot/Par0{}", i)));
    plantRt = node->Find("Plant");
    spatulaRt = node->Find("Spatula");
    hotImg = node->Find("Pot/Hot")->Get<Image>();
}

void GrilledShrimpPage::OnStart()
{
    hotImg->FadeTo(1, 2).OnComplete(this, [this] {
        Start("ShrimpCoroutine", ShrimpCoroutine());
        Start("FireParticleCoroutine", FireParticleCoroutine());
        Start("PickItOutCoroutine", PickItOutCoroutine());
        HotAnim();
    });
}

void GrilledShrimpPage::HotAnim()
{
    Audio().CheckEff("huoxunhuan", 1, 1.5f);
    hotImg->FadeTo(0.5f, Random::Float(0.8f, 1.5f)).OnComplete(this, [this] {
        hotImg->FadeTo(1, Random::Float(0.8f, 1.5f)).OnComplete(this, [this] { HotAnim(); });
    });
}

void GrilledShrimpPage::GenerateShrimp(Ref<Node> slot)
{
    const Ref<Node> shrimp = node->Find("Shrimp")->Copy(slot);
    const float x = WholeBetween(-50, 50);
    // Start and landing share the same x, so the shrimp falls straight down.
    shrimp->SetAnchoredPosition({x, dropHeight});
    shrimp->SetScale(0.5f);
    shrimp->SetAngle(WholeBetween(0, 360), Space::Local);
    shrimp->MoveTo(Vec2(x, WholeBetween(-30, 30)), 1, Space::Anchored).SetEase(Ease::InOutBounce);
    After(0.8f, [] { Audio().PlayEFF("xiarendiaoluo"); });
    shrimp->SetActive(true);
    shrimps.push_back(shrimp->Get<GrilledShrimpController>());
}

Vec2 GrilledShrimpPage::PutTheFood()
{
    const int n = ++foodCount;
    // Two rows of five, 200 apart: shrimps 1 to 5 stand at x -450 to 350 in the upper row, and 6
    // to 10 at the same x values in the lower one, since 200 * 6 - 1650 is -450 again.
    const Vec2 place = n <= 5 ? Vec2(200.f * n - 650, 130) : Vec2(200.f * n - 1650, -130);
    if (n == platedToWin) {
        Win();
        StopRoutines();
    }
    return place;
}

Routine GrilledShrimpPage::ShrimpCoroutine()
{
    for (int index = 0;; index = (index + 1) % slotCount) {
        const Ref<Node> slot = shrimpPosList[index];
        if (slot->ChildCount() == 0) {
            GenerateShrimp(slot);
            co_await Seconds(Random::Float(0.3f, 1));
        }
        // When the slots are all taken, this is the only wait in the loop; without it the routine
        // would never hand control back.
        co_await NextFrame();
    }
}

Routine GrilledShrimpPage::FireParticleCoroutine()
{
    const Ref<Node> hot = node->Find("Pot/Hot");
    while (true) {
        const Ref<Node> flame = Random::Pick(fireParList)->Copy(hot);
        flame->SetAnchoredPosition(Random::InUnitCircle() * flameRadius);
        flame->SetActive(true);
        flame->MoveTo(Vec2(0, WholeBetween(100, 300)), 3, Space::Anchored)
            .Relative()
            .SetDelay(Random::Float(0.1f, 0.3f));
        const float grown = Random::Float(0.5f, 0.8f);
        flame->ScaleTo(grown, 0.3f).SetDelay(Random::Float(0.1f, 0.3f)).OnComplete(flame, [flame] {
            flame->ScaleTo(0, Random::Float(0.1f, 1)).SetDelay(Random::Float(0.5f, 0.8f));
        });
        flame->RotateTo(WholeBetween(-180, 180), 3, Space::Local).SetEase(Ease::Linear);
        // This tween serves as the flame's lifetime: it is destroyed about 1.9 seconds after it
        // appears, so the three-second rise and turn are cut off on the way.
        flame->Get<Image>()->FadeTo(1, 0.1f).SetDelay(1.8f).OnComplete(flame, [flame] { flame->Destroy(); });
        co_await Seconds(Random::Float(0.1f, 0.3f));
    }
}

Routine GrilledShrimpPage::PickItOutCoroutine()
{
    // The index stays on the shrimp that followed a scraped one, and is wrapped into range before every look.
    std::size_t index = 0;
    while (true) {
        // Burnt shrimps wait while the spatula is busy; one scraping takes about 1.2 seconds,
        // delay included.
        if (!shrimps.empty() && !isSpatulaing) {
            if (index >= shrimps.size())
                index = 0;
            const Ref<GrilledShrimpController> shrimp = shrimps[index];
            if (shrimp && shrimp->stageIndex == 2) {
                // Taken off the list first, so that no later look finds it again. If it was the
                // last of three, at index 2, two are left and the next look starts at 0.
                shrimps.erase(shrimps.begin() + static_cast<std::ptrdiff_t>(index));
                Scrape(shrimp);
            } else if (!shrimp) {
                shrimps.erase(shrimps.begin() + static_cast<std::ptrdiff_t>(index));
            } else {
                ++index;
            }
        }
        co_await NextFrame();
    }
}

void GrilledShrimpPage::Scrape(Ref<GrilledShrimpController> shrimp)
{
    isSpatulaing = true;
    const Ref<Node> body = shrimp->node;
    UIDepth::Of(body)->SetOrder(SortingLayer::GameUI, scrapingOrder);
    // The shrimp's offset in its slot plus the slot's own place gives its place on the page, where
    // the spatula moves: 10 in a slot at 100 puts the pivot at x 490.
    const Vec2 blade = body->AnchoredPosition() + body->Parent()->AnchoredPosition() + spatulaReach;
    spatulaRt->MoveTo(blade, 0.5f, Space::Anchored).SetDelay(0.2f).OnComplete(this, [this, body] {
        const Vec2 away(scrapeDistance, 0);
        // Both go the same distance in the same time, so the shrimp seems to ride on the blade.
        // The spatula stays out there until the next scraping fetches it.
        spatulaRt->MoveTo(away, 0.5f, Space::Anchored).Relative();
        body->MoveTo(away, 0.5f, Space::Anchored).Relative().OnComplete(this, [this, body] {
            isSpatulaing = false;
            body->DestroyNow();
        });
    });
}

// A shrimp

void GrilledShrimpController::OnCreate()
{
    page = node->GetAbove<GrilledShrimpPage>();
    rt = node;
    stageImg = node->Find("Stage")->Get<Image>();
}

void GrilledShrimpController::OnStart()
{
    Start("FireCoroutine", FireCoroutine());
}

void GrilledShrimpController::OnUpdate()
{
    // A shrimp on its way to the platter is left alone; otherwise the tenth, whose tap brings the
    // win, would stop short of its place.
    if (page->IsWin && !isMoving) {
        node->KillTweens();
        StopRoutines();
    }
}

// Hops on the spot for a second, then starts itself again; the chain lasts until the node's tweens
// are killed.
void GrilledShrimpController::JumpAnim()
{
    node->ShakeRotation(1, {.strength = Vec3(0, 0, 15), .vibrato = 20, .randomness = 90}).SetEase(Ease::Linear);
    node->JumpTo(node->AnchoredPosition(), 10, Random::Int(4, 6), 1, Space::Anchored)
        .SetEase(Ease::Linear)
        .OnComplete(this, [this] { JumpAnim(); });
}

Routine GrilledShrimpController::FireCoroutine()
{
    co_await Seconds(1);
    Start("FryCoroutine", FryCoroutine());
    JumpAnim();
    float timer = 0;
    const float startScale = node->Scale().x;
    const float fryingTime = Random::Float(4, 12);
    while (timer <= fryingTime) {
        timer += Time::Delta();
        // Grows from the 0.5 set at the drop to full size: with a frying time of 8 seconds, the
        // scale is 0.75 after 4. The clamp catches the last pass, where the timer overshoots.
        node->SetScale(Mix(startScale, 1.f, std::clamp(timer / fryingTime, 0.f, 1.f)));
        co_await NextFrame();
    }
    // Golden.
    Stop("FryCoroutine");
    Start("FryParticleCoroutine", FryParticleCoroutine());
    // Ends the hopping, and has to come before the pop below, which would otherwise be killed with
    // it.
    node->KillTweens();
    stageImg->sprite = page->shrimpOkSprite;
    Audio().PlayEFF(fmt::format("bo0{}", Random::Int(1, 3)));
    node->ScaleTo(1.15f, 0.1f).OnComplete(this, [this] {
        // The picture turns golden at once, but a tap counts only after the pop, about 0.2 seconds
        // later. Burning follows at 0.7, which leaves about half a second to take the shrimp.
        node->ScaleTo(1, 0.1f).OnComplete(this, [this] { ++stageIndex; });
    });
    co_await Seconds(0.7f);
    // Burnt.
    ++stageIndex;
    stageImg->sprite = Random::Pick(page->shrimpNoSprites);
    Audio().PlayEFF("jiaole");
    node->ScaleTo(1.05f, 0.1f).OnComplete(this, [this] { node->ScaleTo(0.7f, 0.3f); });
}

void GrilledShrimpController::Spatter(float gravityScale, float fadeDelay, float fadeSeconds)
{
    // The drop belongs to the page and not to the shrimp, so it flies on by itself when the shrimp
    // is plated or scraped away.
    const Ref<Node> drop = Random::Pick(page->oilParList)->Copy(page->node);
    drop->SetPosition(node->Position() + InUnitSphere());
    drop->SetActive(true);
    drop->SetScale(Random::Float(0.6f, 0.8f));
    const auto body = drop->Get<Body2D>();
    body->gravityScale = gravityScale;
    body->AddImpulse({Random::Float(-10, 10), Random::Float(3, 10)});
    drop->Get<Image>()->FadeTo(0, fadeSeconds).SetDelay(fadeDelay).OnComplete(drop, [drop] { drop->Destroy(); });
}

Routine GrilledShrimpController::FryCoroutine()
{
    while (true) {
        Spatter(5, 0.2f, 0.15f);
        co_await Seconds(0.2f);
    }
}

Routine GrilledShrimpController::FryParticleCoroutine()
{
    for (int i = 0; i < doneBurstDrops; ++i) {
        Spatter(4, 0.4f, 0.1f);
        co_await NextFrame();
    }
}

void GrilledShrimpController::OnPointerDown(const PointerEvent&)
{
    if (stageIndex != 1 || isMoving || page->IsWin)
        return;
    isMoving = true;
    // With its clock stopped the shrimp stays at stage 1, so it neither burns nor draws the
    // spatula, although it is still in `shrimps`.
    Stop("FireCoroutine");
    // The parent changes before the move, because PutTheFood gives a place on the platter.
    node->SetParent(page->plantRt);
    node->KillTweens();
    node->RotateTo(90, 0.5f, Space::Local);
    node->MoveTo(page->PutTheFood(), 0.5f, Space::Anchored);
}

} // namespace game

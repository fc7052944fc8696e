/*
 * Runs a level of scratch cards: dragging the coin hands the finger's screen point to the page,
 * which passes it to the listed fields of the current card. A field that completes reports its
 * prize back; the page adds it to the bar and, once all the listed fields are complete, moves on
 * to the next card or wins. Scratching is ignored while a finished card slides away. The scraping
 * sound takes its own path: an erased stamp raises a flag on the page, which a routine reads and
 * clears each frame.
 */
#include "levels/wipe/lottery/LotteryPage.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "toolkit/drag/Reach.h"

namespace game {
namespace {

/// The prize that fills the bar.
constexpr float fullBar = 1000;
constexpr int sparkleCount = 15;
/// Sparkles start this far from the field and fly this much farther, in screen units.
constexpr float sparkleStart = 200;
constexpr float sparkleFlight = 150;
/// A turn of the stroke, in degrees between two frames, that scrapes, once the coin moves this many pixels a frame.
constexpr float scrapeTurn = 100;
constexpr float scrapeMove = 6;

std::string CardName(int index)
{
    return "Lottery0" + std::to_string(index);
}

} // namespace

REGISTER_COMPONENT(LotteryPage);
REGISTER_COMPONENT(LotteryFaceController);
REGISTER_COMPONENT(LotteryCoinController);

void LotteryPage::OnCreate()
{
    fill = node->Get<Image>("Progress/Fill");
    // The index is still 0 here, so this sends no card away and just lists the fields of card 1.
    ChangeNextLottery();
    for (const char* name : {"Par01", "Par02", "Par03"})
        particles.push_back(node->Find(name));
}

void LotteryPage::OnStart()
{
    Start(ScratchSound());
}

void LotteryPage::CheckCull(Vec2 pos)
{
    if (isAnim || IsWin)
        return;
    // Completing a field may list the next card's, so the list is walked as it stood.
    const std::vector<Ref<LotteryFaceController>> fields = faceControllers;
    for (const Ref<LotteryFaceController>& field : fields)
        if (field)
            field->CheckPoint(pos);
}

void LotteryPage::AddPrice(int price)
{
    allPrice += price;
    // A prize may arrive while the bar still moves for the one before. The old tween is stopped
    // and the new one starts from the fill as it stands, so the two do not fight over it. A total
    // of 250 fills a quarter; beyond 1000 the bar stays full.
    fill->node->KillTweens();
    const Ref<Image> bar = fill;
    TweenFloat(bar->node, bar->fillAmount, std::clamp(allPrice / fullBar, 0.f, 1.f), 0.3f,
               [bar](float amount) { bar->fillAmount = amount; });
    // The reporting field must already have its flag set at this point, or the last field of a
    // card would not bring the next one.
    if (std::ranges::all_of(faceControllers, [](const Ref<LotteryFaceController>& field) { return field->isComplate; }))
        ChangeNextLottery();
}

// Moves from card `currentIndex` to the one after it. Calls made at index 1 and 2 send that card
// away; the call at 3 raises the index to 4 and wins, leaving the last card in place.
void LotteryPage::ChangeNextLottery()
{
    if (currentIndex == 1 || currentIndex == 2) {
        // Blocks scratching for about 1.3 seconds: 0.3 to straighten and grow, 0.3 of delay and
        // 0.7 to slide off. The next card's fields are listed at once below, so without this they
        // could be scratched while the old card still leaves.
        isAnim = true;
        const Ref<Node> card = node->Find(CardName(currentIndex));
        card->RotateTo(Vec3(0), 0.3f);
        card->ScaleTo(1.1f, 0.3f).OnComplete(this, [this, card] {
            card->MoveTo(Vec3(2000, 0, 0), 0.7f, Space::Local).Relative().SetDelay(0.3f).OnComplete(this, [this, card] {
                isAnim = false;
                card->Destroy();
            });
        });
    }
    ++currentIndex;
    faceControllers.clear();
    if (currentIndex >= 4) {
        Win();
        return;
    }
    for (const Ref<Node>& child : node->Find(CardName(currentIndex) + "/MainArea")->Children())
        if (const std::vector<Ref<LotteryFaceController>> found = child->GetInSubtree<LotteryFaceController>();
            !found.empty())
            faceControllers.push_back(found.front());
}

Routine LotteryPage::PlayParticle(Vec2 targetPos)
{
    const Ref<Camera> camera = Camera::Main();
    const Vec2 centre = camera->WorldToScreen(targetPos);
    for (int i = 0; i < sparkleCount; ++i) {
        // Points outside the unit circle are drawn again, as those in the square's corners would
        // favour the diagonals. A zero vector has no direction to normalise.
        Vec2 direction;
        do
            direction = Vec2(Random::Float(-1, 1), Random::Float(-1, 1));
        while (Length(direction) > 1 || Length(direction) == 0);
        direction = Normalized(direction);
        const Ref<Node> sparkle = particles[Random::Int(0, std::ssize(particles))]->Copy(node);
        // The offsets are added in screen space and converted back, so a burst spreads from 200 to
        // 350 screen units however the camera scales the world.
        sparkle->SetPosition(Vec3(camera->ScreenToWorld(centre + direction * sparkleStart), 0));
        sparkle->SetActive(true);
        const Vec2 to = camera->ScreenToWorld(centre + direction * (sparkleStart + sparkleFlight));
        sparkle->MoveTo(to, 0.3f).OnComplete(sparkle, [sparkle] { sparkle->Destroy(); });
        if (i % 2 == 0)
            co_await NextFrame();
    }
}

Routine LotteryPage::ScratchSound()
{
    Vec2 lastPosition = Input::Position();
    float lastAngle = 0;
    for (;;) {
        const Vec2 pointer = Input::Position();
        if (isPainted && lastPosition != pointer) {
            const Vec2 back = Normalized(lastPosition - pointer);
            // Measured from straight up: a stroke to the right gives 90 and one to the left -90,
            // so reversing between them is a turn of 180 and scrapes.
            const float angle = Degrees(std::atan2(-back.x, back.y));
            if (std::abs(lastAngle - angle) >= scrapeTurn && Distance(pointer, lastPosition) > scrapeMove)
                Audio().CheckEff("tu");
            lastAngle = angle;
        }
        lastPosition = pointer;
        // Cleared after the check, so that a scrape needs something erased since this frame.
        isPainted = false;
        co_await NextFrame();
    }
}

void LotteryFaceController::Describe(Fields& fields)
{
    StainEraser::Describe(fields);
    fields("price", price);
}

void LotteryFaceController::OnStart()
{
    StainEraser::OnStart();
    page = node->GetAbove<LotteryPage>();
}

void LotteryFaceController::OnStampErased()
{
    VibrateStamp();
    page->isPainted = true;
}

void LotteryFaceController::OnComplete()
{
    // A field without a prize skips the sound and sparkles but still reports below, since that
    // report is what advances the card.
    if (price > 0) {
        Audio().PlayEFF("shouyinji");
        page->Start(page->PlayParticle(Vec2(node->Position())));
    }
    page->AddPrice(price);
}

void LotteryCoinController::OnCreate()
{
    down = node->Find("Down");
    up = node->Find("Up");
    page = node->GetAbove<LotteryPage>();
}

void LotteryCoinController::OnPointerDown(const PointerEvent& event)
{
    if (page->IsWin || IsGameLevelPaused())
        return;
    // Keeps the coin from jumping to the finger: with the coin at x = 2 and the finger at 2.5, it
    // stays 0.5 to the left throughout the drag.
    posDelta = Vec2(node->Position()) - event.WorldPosition();
    isDown = true;
    down->SetActive(false);
    up->SetActive(true);
    Vibrate(15, 0, 0.8f, 0.8f);
    Audio().PlayEFF("yingbi" + std::to_string(Random::Int(1, 3)));
}

void LotteryCoinController::OnDrag(const PointerEvent& event)
{
    // A press refused by a win or a pause leaves `isDown` false, so its drag is refused too.
    if (!isDown || IsGameLevelPaused())
        return;
    node->SetPosition(Reach::Nearest(node, event.WorldPosition() + posDelta));
    // The finger scratches, not the coin's middle.
    page->CheckCull(event.position);
}

void LotteryCoinController::OnPointerUp(const PointerEvent&)
{
    // A pause is not checked here: a coin released during one must still be laid down.
    if (page->IsWin)
        return;
    isDown = false;
    down->SetActive(true);
    up->SetActive(false);
    Vibrate(15, 0, 0.8f, 0.4f);
}

} // namespace game

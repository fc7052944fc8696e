#include "levels/placing/pig_money_jar/PigMoneyJarPage.h"

#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/render/Canvas.h"

namespace game {
namespace {

/// A stage: the coins that the pig takes, how many, how large the pig grows once they are in, and what comes next.
struct Stage {
    const char* coin;
    int count;
    float pigScale;
    const char* next;
};
constexpr Stage stages[] = {
    {"Coin1", 10, 0.48f, "Coin5"},
    {"Coin5", 6, 0.6f, "Coin10"},
    {"Coin10", 2, 1.0f, "Coin100"},
    {"Coin100", 1, 0, nullptr},
};

const Stage* StageOf(const std::string& coin)
{
    for (const Stage& stage : stages)
        if (coin == stage.coin)
            return &stage;
    return nullptr;
}

/// Half the width of the column above the slot in which a coin may enter it.
constexpr float slotHalfWidth = 80;
/// How far a held coin may stick out past each edge of the screen.
constexpr float edgeOverhang = 10;
/// How far the pupils wander from the middle of their eyes.
constexpr float pupilRange = 14;
constexpr float growSeconds = 0.2f;
/// Sorting of a coin in the slot, behind the pig, and of one pulled back out, in front of it.
constexpr int inSlotOrder = 90;
constexpr int outOrder = 110;

} // namespace

REGISTER_COMPONENT(PigMoneyJarPage);
REGISTER_COMPONENT(PigMoneyJarController);

void PigMoneyJarPage::OnCreate()
{
    pigRt = node->Find("Pig");
    pigMaskRt = node->Find("Pig/Mask");
    pigEnterRt = node->Find("Pig/Enter");
    eyeBlack01 = node->Find("Pig/Eye01/Black");
    eyeBlack02 = node->Find("Pig/Eye02/Black");
    convertRt = node->Find("Convert");
}

void PigMoneyJarPage::OnStart()
{
    EyeAnim();
}

void PigMoneyJarPage::EyeAnim()
{
    const Vec2 to = Random::InUnitCircle() * pupilRange;
    const float seconds = Random::Float(0.1f, 0.8f);
    const float delay = Random::Float(0.1f, 0.8f);
    eyeBlack02->MoveTo(to, seconds, Space::Anchored).SetDelay(delay);
    eyeBlack01->MoveTo(to, seconds, Space::Anchored).SetDelay(delay).OnComplete(this, [this] { EyeAnim(); });
}

Vec2 PigMoneyJarPage::ToAnchored(Vec3 world)
{
    convertRt->SetPosition(world);
    return convertRt->AnchoredPosition();
}

void PigMoneyJarPage::GiveCoin(const std::string& coinName)
{
    const Stage* stage = StageOf(currentStage);
    if (coinName != currentStage || !stage)
        return;
    if (++coinNum < stage->count)
        return;
    if (!stage->next) {
        Win();
        return;
    }
    Start("ProgressSFXCoroutine", ProgressSFXCoroutine());
    pigRt->ScaleTo(stage->pigScale, growSeconds).SetEase(Ease::OutBack).OnComplete(this, [this, stage] {
        coinNum = 0;
        currentStage = stage->next;
    });
}

Routine PigMoneyJarPage::ProgressSFXCoroutine()
{
    for (float timer = 0; timer < growSeconds; co_await NextFrame()) {
        timer += Time::Delta();
        Audio().CheckEff("SE_gengduoguanqia01", std::lerp(1.f, 1.2f, std::clamp(2 * timer, 0.f, 1.f)), 1);
        Vibrate(5, 0, 0.8f, 0.8f);
    }
}

void PigMoneyJarController::OnCreate()
{
    page = node->GetAbove<PigMoneyJarPage>();
    uIDepth = UIDepth::Of(node);
    rb = node->Get<Body2D>();
    coll = node->Get<Collider2D>();
    scaleFactor = UI().MainCanvas()->Get<Canvas>()->ScaleFactor();
}

void PigMoneyJarController::OnStart()
{
    lastAnchorPos = node->AnchoredPosition();
}

void PigMoneyJarController::OnPointerDown(const PointerEvent& event)
{
    if (page->IsWin || IsGameLevelPaused())
        return;
    isDown = true;
    posDelta = Vec2(node->Position()) - event.WorldPosition();
    eventPosition = event.WorldPosition();
    rb->velocity = {};
    Audio().PlayEFF("yingbi" + std::to_string(Random::Int(1, 3)));
    Vibrate(15, 0, 0.8f, 0.8f);
}

void PigMoneyJarController::OnDrag(const PointerEvent& event)
{
    if (page->IsWin || IsGameLevelPaused())
        return;
    eventPosition = event.WorldPosition();
}

void PigMoneyJarController::OnPointerUp(const PointerEvent& event)
{
    if (page->IsWin)
        return;
    eventPosition = event.WorldPosition();
    isDown = false;
    Audio().PlayEFF("yingbi2");
    Vibrate(15, 0, 0.8f, 0.4f);
}

void PigMoneyJarController::OnPhysicsStep()
{
    if (page->IsWin || IsGameLevelPaused() || !isDown)
        return;
    Vec2 at = page->ToAnchored(Vec3(eventPosition + posDelta, 0));
    const Vec2 half = Vec2(Screen::width, Screen::height) / scaleFactor / 2.f;
    const Vec2 size = node->Size();
    const Vec2 reach = half - size / 2.f + edgeOverhang;
    at.x = isEnter ? 0 : std::clamp(at.x, -reach.x, reach.x);
    at.y = std::clamp(at.y, -reach.y, reach.y);
    page->convertRt->SetAnchoredPosition(at);
    // Held, it neither falls nor carries on with a speed of its own: it is let go from rest.
    rb->velocity = {};
    rb->MovePosition(Vec2(page->convertRt->Position()));
}

void PigMoneyJarController::OnUpdate()
{
    if (page->IsWin || IsGameLevelPaused())
        return;
    const Vec2 at = node->AnchoredPosition();
    const float h = node->Size().y;
    const float enterLine = page->ToAnchored(page->pigEnterRt->Position()).y;
    const float maskLine = page->ToAnchored(page->pigMaskRt->Position()).y;

    if (isEnter && at.y < maskLine) {
        Audio().PlayEFF("yinbicharu");
        page->GiveCoin(node->name);
        node->Destroy();
    }
    if (at.x > -slotHalfWidth && at.x < slotHalfWidth && node->name == page->currentStage) {
        if (isEnter) {
            if (at.y > enterLine + h / 2 && lastAnchorPos.y <= enterLine + h / 2) {
                coll->SetEnabled(true);
                isEnter = false;
                uIDepth->SetOrder(SortingLayer::GameUI, outOrder);
            }
        } else if (at.y > enterLine + h / 5 && at.y < enterLine + h / 2) {
            coll->SetEnabled(false);
            isEnter = true;
            uIDepth->SetOrder(SortingLayer::GameUI, inSlotOrder);
        }
    }
    lastAnchorPos = at;
}

} // namespace game

/*
 * Keeps the car in place while the road scrolls, plants slide towards it and a tap makes it jump.
 * The page owns the clock: startTimer fills the progress bar, ends the stream of plants and sends
 * the flag whose arrival wins. The car reports a collision to the page, which stops the run,
 * throws the car off and drives it back in; gameStart and isGameFailed are cleared together once
 * it is home, and the next tap starts from zero. The page's OnCreate must come before the car's,
 * which measures the road through it.
 */
#include "levels/arcade/banana_run/BananaRunPage.h"

#include "engine/core/Random.h"
#include "engine/render/Canvas.h"
#include "engine/scene/Time.h"

#include <fmt/format.h>

namespace game {
namespace {

constexpr float runSeconds = 27;
// The flag needs 2.2 seconds to arrive, so a run is won at about 28.7 seconds, after the bar has
// filled at 27.
constexpr float flagSentAfter = 26.5f;
constexpr float lastPlantAfter = 25;
constexpr float offRoad = 2000;
constexpr float roadScrollPerSecond = 0.19f;
constexpr float jumpHeight = 500;
constexpr float landingHeight = 70;

} // namespace

REGISTER_COMPONENT(BananaRunCarController);
REGISTER_COMPONENT(PlantMono);
REGISTER_COMPONENT(BananaRunPage);

// The car

void BananaRunCarController::OnCreate()
{
    page = node->GetAbove<BananaRunPage>();
    rt = node;
    sheepRt = node->Find("Sheep");
    tire01 = node->Find("Tire01");
    tire02 = node->Find("Tire02");
    // The car's middle when its lower edge rests on the road: a road top at -700 and a car 300
    // high give -550.
    underY = page->RoadTop() + rt->Size().y / 2;
}

void BananaRunCarController::OnStart()
{
    rt->MoveYTo(underY, 1, Space::Anchored).SetEase(Ease::OutBounce);
}

void BananaRunCarController::OnUpdate()
{
    if (page->IsRunning()) {
        tire01->SetAngle(tire01->Angle(Space::Local) - 2, Space::Local);
        tire02->SetAngle(tire02->Angle(Space::Local) - 2, Space::Local);
        if (!isEngineRunning) {
            isEngineRunning = true;
            Start("engine", EngineSound());
        }
    } else if (isEngineRunning) {
        isEngineRunning = false;
        Stop("engine");
    }
}

Routine BananaRunCarController::EngineSound()
{
    // Plays one of jiashi1 to jiashi5 per beat, with a longer gap after each fifth. A jump only
    // mutes the beat, and the loop lasts until OnUpdate stops it.
    for (int count = 1;; ++count) {
        if (!isJump)
            Audio().PlayEFF(fmt::format("jiashi{}", Random::Int(1, 6)));
        float wait = Random::Float(0.005f, 0.05f);
        if (count % 5 == 0)
            wait += Random::Float(0.1f, 0.2f);
        co_await Seconds(wait);
    }
}

void BananaRunCarController::Jump()
{
    if (isJump)
        return;
    isJump = true;
    Vibrate(15, 0, 0.8f, 0.8f);
    Audio().PlayEFF("so");
    // The last landing may still be easing the car down to underY, which would pull against the
    // new jump.
    rt->KillTweens();
    sheepRt->KillTweens();
    rt->RotateTo(15, 0.3f, Space::Local).SetEase(Ease::OutSine);
    sheepRt->MoveYTo(10, 0.3f, Space::Anchored).SetEase(Ease::OutSine);
    // The jump takes 0.3 seconds up and 0.3 down, but ends 70 above the rest height. Land covers
    // that last bit and already allows the next jump.
    rt->MoveYTo(underY + jumpHeight, 0.3f, Space::Anchored).OnComplete(this, [this] {
        sheepRt->MoveYTo(70, 0.3f, Space::Anchored).SetEase(Ease::InSine).OnComplete(this, [this] {
            sheepRt->MoveYTo(40, 0.15f, Space::Anchored).SetEase(Ease::OutBounce);
        });
        rt->RotateTo(-15, 0.3f, Space::Local).SetEase(Ease::InSine).OnComplete(this, [this] {
            rt->RotateTo(0, 0.1f, Space::Local);
        });
        rt->MoveYTo(underY + landingHeight, 0.3f, Space::Anchored).SetEase(Ease::InCirc).OnComplete(this, [this] {
            Land();
        });
    });
}

void BananaRunCarController::Land()
{
    Audio().PlayEFF("luodi");
    isJump = false;
    Vibrate(15, 0, 0.8f, 0.4f);
    rt->MoveYTo(underY, 0.1f, Space::Anchored).SetEase(Ease::OutBounce);
}

void BananaRunCarController::ResetCar()
{
    rt->SetAnchoredPosition({offRoad, underY});
    rt->SetAngle(0, Space::Local);
    // A crash in mid-air kills the tweens that lead to Land, so isJump would otherwise stay set
    // and block later jumps.
    isJump = false;
}

void BananaRunCarController::OnTriggerBegin(const Contact2D& contact)
{
    // The car thrown off by a crash may touch more plants, which must not count as new crashes.
    if (contact.node->name.starts_with("Plant") && !page->isGameFailed && !page->IsWin)
        page->Crash(contact.node->AnchoredPosition());
}

// The plants

void PlantMono::OnStart()
{
    const auto page = node->GetAbove<BananaRunPage>();
    const float y = page->RoadTop() + node->Size().y / 2 - 20;
    node->SetAnchoredPosition({offRoad, y});
    node->MoveTo(Vec2(-offRoad, y), 4, Space::Anchored).SetEase(Ease::Linear).OnComplete(this, [this] {
        node->Destroy();
    });
}

// The page

void BananaRunPage::OnCreate()
{
    roadRt = node->Find("Road");
    roadImg = roadRt->Get<RawImage>();
    controller = node->Get<BananaRunCarController>("BananaCar");
    startRt = node->Find("Start");
    fillImg = node->Get<Image>("Progress/Fill");
    fillBarRt = node->Find("Progress/Fill/Under");
    endRt = node->Find("End");
    for (const char* name : {"Plant01", "Plant02", "Plant03"})
        plants.push_back(node->Find(name));
}

float BananaRunPage::RoadTop() const
{
    return roadRt->AnchoredPosition().y + roadRt->Size().y / 2;
}

void BananaRunPage::OnStart()
{
    roadOffset = roadImg->uvOffset;
    originCarAnchorPos = controller->rt->AnchoredPosition();
    // The car may still be dropping in, so the height comes from underY and a reset brings it back
    // to the road.
    originCarAnchorPos.y = controller->underY;
    originStartAnchorPos = startRt->AnchoredPosition();
    Start("clouds", Clouds());
}

Routine BananaRunPage::Clouds()
{
    const float scaleFactor = UI().MainCanvas()->Get<Canvas>()->ScaleFactor();
    while (true) {
        const Ref<Node> cloud = node->Find(fmt::format("Cloud0{}", Random::Int(1, 4)))->Copy(node);
        cloud->SetSiblingIndex(1);
        cloud->SetScale(Random::Float(0.8f, 1));
        const float y = static_cast<float>(Random::Int(300, 1000));
        // Half the canvas plus half the cloud puts it just out of sight: widths of 1440 and 300
        // units give 870, and it leaves at -870.
        const float half = UI().MainCanvas()->Size().x / scaleFactor / 2 + cloud->Size().x / 2;
        cloud->SetAnchoredPosition({half, y});
        cloud->SetActive(true);
        cloud->MoveTo(Vec2(-half, y), static_cast<float>(Random::Int(10, 15)), Space::Anchored)
            .SetEase(Ease::Linear)
            .OnComplete(cloud, [cloud] { cloud->Destroy(); });
        co_await Seconds(static_cast<float>(Random::Int(5, 10)));
    }
}

void BananaRunPage::OnPointerDown(const PointerEvent&)
{
    if (!gameStart)
        StartRun();
    // The tap that starts a run jumps as well. After a crash gameStart stays set, so taps do
    // nothing until the reset ends.
    if (!isGameFailed)
        controller->Jump();
}

void BananaRunPage::StartRun()
{
    gameStart = true;
    Start("plants", PlantGenerator());
    startRt->KillTweens();
    startRt->MoveXTo(-offRoad, 1.75f, Space::Anchored).SetEase(Ease::Linear);
}

Routine BananaRunPage::PlantGenerator()
{
    co_await Seconds(1);
    while (!IsWin && startTimer <= lastPlantAfter) {
        GeneratePlant();
        co_await Seconds(Random::Float(0.7f, 1.5f));
    }
}

void BananaRunPage::GeneratePlant()
{
    const Ref<Node> plant = plants[static_cast<std::size_t>(Random::Int(0, 3))]->Copy(node);
    plant->Add<PlantMono>();
    plant->SetActive(true);
}

void BananaRunPage::OnUpdate()
{
    if (IsWin || !gameStart)
        return;
    if (!isGameFailed) {
        startTimer += Time::Delta();
        if (startTimer > flagSentAfter && !willWin)
            SendFlag();
        SetProgress(startTimer / runSeconds, false);
    }
    // The road rolls on during a crash and the way back, while the timer stands still.
    roadOffset.x += roadScrollPerSecond * Time::Delta();
    roadImg->uvOffset = roadOffset;
}

void BananaRunPage::SendFlag()
{
    willWin = true;
    const float y = RoadTop() + endRt->Size().y / 2 - 60;
    endRt->SetAnchoredPosition({offRoad, y});
    endRt->KillTweens();
    // The flag stops where its left edge meets the car's right one: a car at -300, 400 wide, and a
    // flag 200 wide give 0.
    const float x = controller->rt->AnchoredPosition().x + controller->rt->Size().x / 2 + endRt->Size().x / 2;
    endRt->MoveXTo(x, 2.2f, Space::Anchored).SetEase(Ease::Linear).OnComplete(this, [this] {
        Win();
        fillBarRt->Find("Icon")->ScaleTo(0, 0.2f);
        const Ref<Node> tick = fillBarRt->Find("True");
        tick->ScaleTo(1.1f, 0.2f).OnComplete(this, [tick] { tick->ScaleTo(1, 0.1f); });
    });
}

void BananaRunPage::SetProgress(float value, bool needAnim)
{
    value = std::clamp(value, 0.f, 1.f);
    const float x = value * fillImg->node->Size().x;
    if (!needAnim) {
        fillImg->fillAmount = value;
        fillBarRt->SetAnchoredPosition({x, 0});
        return;
    }
    // The bar takes 2 seconds to run back, which ends before a new run can begin: the throw and
    // the return take 3.6.
    fillImg->KillTweens();
    fillBarRt->KillTweens();
    fillImg->FillTo(value, 2);
    fillBarRt->MoveXTo(x, 2, Space::Anchored);
}

void BananaRunPage::GameFailed()
{
    Failed();
    isGameFailed = true;
    // With the timer back at zero the generator would keep planting, so it is stopped by name.
    Stop("plants");
    startTimer = 0;
    SetProgress(0, true);
    // A crash after the flag was sent calls it back: its arrival would otherwise win a lost run.
    endRt->KillTweens();
    endRt->SetAnchoredPosition({offRoad, endRt->AnchoredPosition().y});
    willWin = false;
}

void BananaRunPage::Crash(Vec2 plantPosition)
{
    GameFailed();
    Vibrate(15, 0, 1, 0.2f);
    Audio().PlayEFF("zhuangche");
    const Ref<Node> car = controller->rt;
    car->KillTweens();
    controller->sheepRt->KillTweens();
    // Points from the plant to the car, so the car flies away from what it hit.
    const Vec2 away = glm::normalize(car->AnchoredPosition() - plantPosition);
    car->ShiftBy(Vec3(away * 4000.f, 0), 1.2f, Space::Anchored).SetEase(Ease::OutSine);
    car->TurnBy({0, 0, 730}, 1.2f, Space::Local).SetEase(Ease::OutSine).OnComplete(this, [this] {
        controller->ResetCar();
        GameReset();
    });
}

void BananaRunPage::GameReset()
{
    const Ref<Node> car = controller->rt;
    startRt->SetAnchoredPosition({car->Size().x + offRoad - 100, originStartAnchorPos.y});
    car->KillTweens();
    startRt->KillTweens();
    startRt->MoveTo(originStartAnchorPos, 2.4f, Space::Anchored).SetEase(Ease::Linear);
    car->MoveTo(originCarAnchorPos, 2.4f, Space::Anchored).SetEase(Ease::Linear).OnComplete(this, [this] {
        isGameFailed = false;
        gameStart = false;
    });
}

} // namespace game

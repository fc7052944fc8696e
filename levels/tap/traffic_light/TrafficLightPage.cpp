/*
 * Runs a hold-to-hop street crossing against a light that changes on its own. OnUpdate paces the
 * hops, Jump moves either the dog or the road, and Landed judges the light when the hop's tweens
 * end. The first press starts the light routine, which shares currentLightType with Landed.
 * Landing on red hands over to GetImpact, whose chained tweens restore the starting layout.
 * Winning sets isOK, and the hops then go on without a finger.
 */
#include "levels/tap/traffic_light/TrafficLightPage.h"

#include "engine/core/Random.h"

namespace game {
namespace {

constexpr float flashStep = 0.11f;
constexpr float farAway = 3000;
constexpr float dogWalksBelow = -300;
constexpr float roadEnd = -4400;
constexpr float crossedAt = 700;
constexpr float footApart = 50;
constexpr float footprintSeconds = 3;
constexpr float jumpSwell = 1.1f;
constexpr Vec2 carStart{1500, 0};
constexpr float carStop = 250;
constexpr float carSeconds = 0.4f;
constexpr float knockDelay = 0.03f;
constexpr float knockSeconds = 0.8f;
constexpr float dogKnockedTo = -1800;
constexpr float carLeavesTo = -1550;
constexpr Vec2 dogBackFrom{0, -2100};
constexpr float roadBackDelay = 0.3f;
constexpr float roadBackSeconds = 0.8f;
constexpr float dogBackSeconds = 0.5f;
constexpr float eyeWander = 8;
constexpr float eyeSeconds = 0.1f;

} // namespace

REGISTER_COMPONENT(TrafficLightPage);

void TrafficLightPage::OnCreate()
{
    dogRt = node->Find("Dog");
    roadRt = node->Find("Road");
    carRt = node->Find("Car");
    eyeRt = dogRt->Find("NormalEye");
    normalEye = eyeRt;
    deathEye = dogRt->Find("DeathEye");
    greenLit = node->Find("TrafficLight/GreenSlot/Light");
    yellowLit = node->Find("TrafficLight/YellowSlot/Light");
    redLit = node->Find("TrafficLight/RedSlot/Light");
    footprintObj = node->Find("Footprint");
    // Read before anything moves, since GetImpact returns the road and the dog to these places and
    // EyeAnim wanders around the eye's.
    originRoadY = roadRt->AnchoredPosition().y;
    dogOriginPos = dogRt->AnchoredPosition();
    eyeOriginPos = eyeRt->AnchoredPosition();
}

void TrafficLightPage::OnStart()
{
    EyeAnim();
}

void TrafficLightPage::OnPointerDown(const PointerEvent&)
{
    // GetImpact also clears isDown, so a finger held through the crash has to press again after
    // the reset before the dog hops.
    if (isReseting)
        return;
    isDown = true;
    if (!isStarted) {
        isStarted = true;
        Start("TrafficLightCoroutine", TrafficLightCoroutine());
    }
}

void TrafficLightPage::OnPointerUp(const PointerEvent&)
{
    isDown = false;
}

void TrafficLightPage::OnUpdate()
{
    timer += Time::Delta();
    // The wait matches the length of a hop's tweens, so the shifts follow one another instead of
    // piling up.
    if ((isDown || isOK) && timer > onceJumpTime) {
        Jump();
        timer = 0;
    }
}

void TrafficLightPage::Jump()
{
    if (dogRt->AnchoredPosition().y > farAway)
        return;
    isJumping = true;
    // The dog itself moves near the start and once the street has scrolled out; in between it hops
    // on the spot and the road slides. The road is tested before the hop, so from -4300 it still
    // goes to -4450.
    if (dogRt->AnchoredPosition().y < dogWalksBelow || roadRt->AnchoredPosition().y <= roadEnd)
        dogRt->ShiftBy({0, onceJumpDistance, 0}, onceJumpTime, Space::Anchored).SetEase(Ease::Linear);
    else
        roadRt->ShiftBy({0, -onceJumpDistance, 0}, onceJumpTime, Space::Anchored).SetEase(Ease::Linear);
    Vibrate(15, 0, 0.8f, 0.8f);
    Sequence(dogRt)
        .Append(dogRt->ScaleTo(jumpSwell, onceJumpTime / 2))
        .Append(dogRt->ScaleTo(1, onceJumpTime / 2))
        .AppendCall(this, [this] { Landed(); });
}

void TrafficLightPage::Landed()
{
    isJumping = false;
    GenerateFootprint();
    if (isOK)
        return;
    if (currentLightType == TrafficLightType::Red)
        GetImpact();
    if (dogRt->AnchoredPosition().y > crossedAt) {
        Win();
        isOK = true;
        Stop("TrafficLightCoroutine");
    }
}

void TrafficLightPage::GenerateFootprint()
{
    Audio().PlayEFF(isLeftFoot ? "zuojiao" : "youjiao");
    const Ref<Node> print = footprintObj->Copy(node);
    const Vec2 dog = dogRt->AnchoredPosition();
    // Placed while still under the page node, where the dog's position is measured; the road
    // becomes its parent afterwards so that the print scrolls with the street.
    print->SetAnchoredPosition({dog.x + (isLeftFoot ? -footApart : footApart), dog.y});
    isLeftFoot = !isLeftFoot;
    print->SetParent(roadRt);
    print->SetActive(true);
    print->Destroy(footprintSeconds);
}

// Asking for red only begins the change: the state turns yellow, on which a landing brings no car,
// and FlashYellowLitCoroutine sets red later. Going green stops that routine, so a leftover flash
// cannot turn the light red.
void TrafficLightPage::SwitchTrafficLight(TrafficLightType lightType)
{
    if (lightType == TrafficLightType::Red) {
        greenLit->SetActive(false);
        currentLightType = TrafficLightType::Yellow;
        Start("FlashYellowLitCoroutine", FlashYellowLitCoroutine());
    } else if (lightType == TrafficLightType::Green) {
        currentLightType = TrafficLightType::Green;
        Stop("FlashYellowLitCoroutine");
        greenLit->SetActive(true);
        yellowLit->SetActive(false);
        redLit->SetActive(false);
        Audio().PlayEFF("honglvdeng1");
    }
}

Routine TrafficLightPage::TrafficLightCoroutine()
{
    co_await Seconds(Random::Float(0.5f, 2));
    for (;;) {
        if (currentLightType == TrafficLightType::Red) {
            SwitchTrafficLight(TrafficLightType::Green);
            co_await Seconds(1 + Random::Float(0, 1.5f));
        } else if (currentLightType == TrafficLightType::Green) {
            SwitchTrafficLight(TrafficLightType::Red);
            // Counted from the start of the flashing, not from red. Four flashes would take about
            // 4 * 0.22 + 0.11 = 0.99 s, leaving some 0.6 s of red even after the shortest wait.
            co_await Seconds(1.6f + Random::Float(0, 1));
        }
        co_await NextFrame();
    }
}

Routine TrafficLightPage::FlashYellowLitCoroutine()
{
    int flashes = 0;
    // The limit is drawn again at each pass; its lowest value is 1, so there is at least one
    // flash.
    while (flashes < Random::Int(1, 4)) {
        co_await Seconds(flashStep);
        yellowLit->SetActive(true);
        Audio().PlayEFF("honglvdeng1");
        co_await Seconds(flashStep);
        yellowLit->SetActive(false);
        ++flashes;
    }
    co_await Seconds(flashStep);
    currentLightType = TrafficLightType::Red;
    redLit->SetActive(true);
    Audio().PlayEFF("honglvdeng2");
}

// Runs the crash and the reset as nested callbacks, about 2.8 s in all: 0.4 for the car to arrive,
// 0.83 for the knock, 1.1 for the road and 0.5 for the dog's return. The last callback clears
// isReseting, so presses stay ignored if the chain is broken off.
void TrafficLightPage::GetImpact()
{
    if (isReseting)
        return;
    isStarted = false;
    isReseting = true;
    isDown = false;
    Stop("TrafficLightCoroutine");
    roadRt->KillTweens();
    dogRt->KillTweens();
    dogRt->SetScale(1);
    Audio().PlayEFF("qichedidi");
    carRt->SetAnchoredPosition({carStart.x, dogRt->AnchoredPosition().y});
    carRt->MoveXTo(carStop, carSeconds, Space::Anchored).SetEase(Ease::Linear).OnComplete(this, [this] {
        Vibrate(15, 0, 0.8f, 0.4f);
        deathEye->SetActive(true);
        normalEye->SetActive(false);
        Audio().PlayEFF("zhuangji");
        dogRt->MoveXTo(dogKnockedTo, knockSeconds, Space::Anchored).SetEase(Ease::Linear).SetDelay(knockDelay);
        carRt->MoveXTo(carLeavesTo, knockSeconds, Space::Anchored)
            .SetEase(Ease::Linear)
            .SetDelay(knockDelay)
            .OnComplete(this, [this] {
                // The light is green again as soon as the car has gone.
                SwitchTrafficLight(TrafficLightType::Green);
                dogRt->SetAnchoredPosition(dogBackFrom);
                deathEye->SetActive(false);
                normalEye->SetActive(true);
                roadRt->MoveTo(Vec2(0, originRoadY), roadBackSeconds, Space::Anchored)
                    .SetDelay(roadBackDelay)
                    .OnComplete(this, [this] {
                        dogRt->MoveTo(dogOriginPos, dogBackSeconds, Space::Anchored).OnComplete(this, [this] {
                            isReseting = false;
                        });
                    });
            });
    });
}

void TrafficLightPage::EyeAnim()
{
    eyeRt->KillTweens();
    const float angle = Random::Float(0, 360);
    // The square root spreads the points evenly over the disc instead of crowding its centre: a
    // draw of 0.25 gives a radius of 0.5, or 4 units after eyeWander.
    const Vec2 p = std::sqrt(Random::Float()) * Vec2(std::cos(glm::radians(angle)), std::sin(glm::radians(angle)));
    const Vec2 to = isJumping ? eyeOriginPos : eyeOriginPos + eyeWander * p;
    eyeRt->MoveTo(to, eyeSeconds, Space::Anchored).SetDelay(Random::Float(0.1f, 0.8f)).OnComplete(this, [this] {
        EyeAnim();
    });
}

} // namespace game

/*
 * Runs a rocket flight steered by two press zones. The zones only set two held flags, which the
 * page turns each frame into movement, background speed and flight time. Once enough time has
 * gathered, Mars slides to the middle, and a rocket above the middle after that wins. A contact
 * goes from the rocket's controller to the page, which breaks the rocket up and brings in a new
 * copy from below. While isDeath is true, as it is at the start, after a crash and during the
 * rise, steering, the clock and crashes are shut off.
 */
#include "levels/arcade/land_on_mars/LandOnMarsPage.h"

#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/physics2d/Body2D.h"
#include "engine/render/Canvas.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"

namespace game {
namespace {

// Counted only while a steered rocket is alive, and kept through crashes.
constexpr float marsAfter = 30;
constexpr float marsSeconds = 15;
constexpr float riseSeconds = 0.8f;
constexpr float turnSeconds = 0.5f;
constexpr float partImpulse = 8;
const std::string flameLoop = "penhuoxunhuan";

} // namespace

REGISTER_COMPONENT(LandOnMarsDownListener);
REGISTER_COMPONENT(LandOnMarsRocketController);
REGISTER_COMPONENT(LandOnMarsPage);

// The zones

void LandOnMarsDownListener::OnPointerDown(const PointerEvent&)
{
    OnDown();
}

void LandOnMarsDownListener::OnPointerUp(const PointerEvent&)
{
    OnUp();
}

void LandOnMarsDownListener::OnUpdate()
{
    const Key key = node->name == "Left" ? Key::A : node->name == "Right" ? Key::D : Key::None;
    if (key == Key::None)
        return;
    if (Input::WasPressed(key))
        OnDown();
    else if (Input::WasReleased(key))
        OnUp();
}

// The rocket

void LandOnMarsRocketController::OnCreate()
{
    page = node->GetAbove<LandOnMarsPage>();
}

void LandOnMarsRocketController::OnTriggerBegin(const Contact2D& contact)
{
    const std::string& other = contact.node->name;
    // Copies keep the original's name as a prefix, so only its start is compared.
    if (page->CanCrash() && (other.starts_with("UFO") || other.starts_with("Meteorite")))
        page->RocketDeath();
}

// The page

void LandOnMarsPage::OnCreate()
{
    for (const char* name : {"Meteorite01", "Meteorite02", "Meteorite03", "Meteorite04"})
        meteorites.push_back(node->Find(name));
    ufo = node->Find("UFO");
    rocketObj = node->Find("Rocket");
    starImg = node->Get<RawImage>("Stars");
    OnLeft = node->Get<LandOnMarsDownListener>("Left");
    OnRight = node->Get<LandOnMarsDownListener>("Right");
    marsRt = node->Find("Mars");
    scaleFactor = UI().MainCanvas()->Get<Canvas>()->ScaleFactor();
}

Vec2 LandOnMarsPage::VisibleSize() const
{
    return UI().MainCanvas()->Size() / scaleFactor;
}

void LandOnMarsPage::OnStart()
{
    GenerateRocket();
    // Presses made while a rocket rises are dropped, so a zone held since then must be pressed
    // anew before it steers.
    const auto guard = [this] { return isDeath || IsWin; };
    // The right zone sets isLeftDown and the left zone isRightDown. OnUpdate reads the flags in
    // that sense, so change both places together.
    OnRight->OnDown.Add(this, [this, guard] {
        if (guard())
            return;
        isLeftDown = true;
        if (isRightDown) {
            Turn(0);
        } else {
            FireAnim();
            Turn(-angle);
        }
    });
    OnRight->OnUp.Add(this, [this, guard] {
        if (guard())
            return;
        isLeftDown = false;
        if (isRightDown) {
            Turn(angle);
        } else {
            FlameOff(0.2f);
            Turn(0);
        }
    });
    OnLeft->OnDown.Add(this, [this, guard] {
        if (guard())
            return;
        isRightDown = true;
        if (isLeftDown) {
            Turn(0);
        } else {
            FireAnim();
            Turn(angle);
        }
    });
    OnLeft->OnUp.Add(this, [this, guard] {
        if (guard())
            return;
        isRightDown = false;
        if (isLeftDown) {
            Turn(-angle);
        } else {
            FlameOff(0.2f);
            Turn(0);
        }
    });
    Start(Rocks());
    Start(Rumble());
}

void LandOnMarsPage::OnExit()
{
    Audio().StopEFF(flameLoop);
}

void LandOnMarsPage::Turn(float to)
{
    // This would also end the rise, whose completion clears isDeath, so Turn must not run before
    // the rise is over. The guard in the handlers sees to that.
    currentRocket->KillTweens();
    currentRocket->RotateTo(to, turnSeconds, Space::Local);
}

// The copy goes from one rocket height below the screen to one height above its lower edge: with a
// view 1280 high and a rocket 100 tall, from y -740 to -540. Its body stays disabled until it
// arrives, and only then does isDeath become false.
void LandOnMarsPage::GenerateRocket()
{
    currentRocket = rocketObj->Copy(node);
    rocketRb = currentRocket->Get<Body2D>();
    rocketFireRt = currentRocket->Find("Fire");
    rocketRb->SetEnabled(false);
    currentRocket->SetActive(true);
    const float half = VisibleSize().y / 2;
    const float h = currentRocket->Size().y;
    currentRocket->SetAnchoredPosition({0, -half - h});
    currentRocket->MoveTo(Vec2(0, -half + h), riseSeconds, Space::Anchored).OnComplete(this, [this] {
        rocketRb->SetEnabled(true);
        isDeath = false;
    });
}

// Flickers by calling itself whenever a short scaling ends, until isDeath is set or FlameOff kills
// the tween.
void LandOnMarsPage::FireAnim()
{
    if (isDeath)
        return;
    rocketFireRt->KillTweens();
    rocketFireRt->ScaleTo(Random::Float(0.7f, 1.2f), Random::Float(0.05f, 0.2f)).OnComplete(this, [this] {
        FireAnim();
    });
}

void LandOnMarsPage::FlameOff(float seconds)
{
    rocketFireRt->KillTweens();
    rocketFireRt->ScaleTo(0, seconds);
}

Vec2 LandOnMarsPage::ClampLimit(Vec2 pos) const
{
    // Half the free space on each axis, measured from the middle: a view 720 wide and a rocket 100
    // wide give 310, which keeps the whole rocket in view.
    const Vec2 room = (VisibleSize() - currentRocket->Size()) / 2.f;
    return glm::clamp(pos, -room, room);
}

Routine LandOnMarsPage::Rumble()
{
    while (true) {
        co_await Seconds(0.1f);
        if ((isLeftDown || isRightDown) && !isDeath)
            Vibrate(Random::Int(5, 15), 0, Random::Float(0.5f, 1), Random::Float(0.2f, 1));
    }
}

void LandOnMarsPage::OnUpdate()
{
    const float dt = Time::Delta();
    if (!isMarsShowed) {
        if (isMoved && !isDeath)
            allTime += dt;
        if (allTime > marsAfter) {
            // Set at once so that the slide starts a single time. It then runs on even if the
            // rocket crashes.
            isMarsShowed = true;
            marsRt->MoveTo(Vec2(0, 0), marsSeconds, Space::Anchored).OnComplete(this, [this] { isMarsReached = true; });
        }
    }
    starImg->uvOffset.y += starMoveSpeed * dt;
    if (isDeath || IsWin)
        return;

    if (isLeftDown || isRightDown)
        Audio().CheckEff(flameLoop);
    else
        Audio().StopEFF(flameLoop);

    Vec2 pos = currentRocket->AnchoredPosition();
    if (isLeftDown && isRightDown) {
        currentRocket->SetAnchoredPosition(ClampLimit(pos + Vec2(0, 400 * dt)));
        starMoveSpeed = 0.2f;
    } else if (isLeftDown || isRightDown) {
        // isLeftDown means to the right here. One zone gives 300 units a second sideways and 170
        // up, both together 400 straight up.
        const float side = isLeftDown ? 1 : -1;
        currentRocket->SetAnchoredPosition(ClampLimit(pos + Vec2(side * 300 * dt, 170 * dt)));
        starMoveSpeed = 0.13f;
    } else {
        // The floor is half the screen's width below the middle, as it always was, not half its height.
        const float floor = -VisibleSize().x / 2 - currentRocket->Size().y / 2;
        // A rocket already below the floor is left where it is. In a view of 720 by 1280 with a
        // rocket 100 tall the floor is -410, so one that has just risen to -540 does not sink.
        if (pos.y > floor)
            currentRocket->SetAnchoredPosition(pos - Vec2(0, 300 * dt));
        starMoveSpeed = 0.1f;
    }
    if (isLeftDown || isRightDown)
        isMoved = true;

    if (isMarsReached && currentRocket->AnchoredPosition().y > 0)
        WinFlight();
}

void LandOnMarsPage::WinFlight()
{
    Win();
    Audio().StopEFF(flameLoop);
    Audio().PlayEFF("8bitshengli");
    // isDeath is still false here, so it is the disabled body that keeps rocks from ending the
    // victory flight.
    rocketRb->SetEnabled(false);
    currentRocket->KillTweens();
    const Vec2 at = currentRocket->AnchoredPosition();
    const Vec2 up{0, 300};
    // The rocket is above the middle, so its position has a length and can be normalized. At (0,
    // 200) the result is 0 - 90 = -90 degrees, at (200, 200) it is 45 - 90 = -45.
    const float lean = glm::degrees(std::acos(glm::dot(glm::normalize(at), glm::normalize(up)))) - 90;
    currentRocket->RotateTo(lean, 0.7f, Space::Local).OnComplete(this, [this] {
        currentRocket->RotateTo(0, 0.6f, Space::Local);
    });
    currentRocket->MoveTo(up, 1, Space::Anchored).OnComplete(this, [this] {
        currentRocket->MoveTo(Vec2(0, 0), 0.8f, Space::Anchored).OnComplete(this, [this] {
            isDeath = true;
            FlameOff(0.1f);
        });
    });
}

void LandOnMarsPage::RocketDeath()
{
    // Set first, so that a second rock touching the wreck finds CanCrash false. With the flags
    // cleared too, the new rocket cannot crash until it has been steered.
    isDeath = true;
    isMoved = isLeftDown = isRightDown = false;
    Audio().StopEFF(flameLoop);
    currentRocket->KillTweens();
    FlameOff(0.1f);
    for (const Ref<Node>& part : currentRocket->Children()) {
        if (!part->name.starts_with("Par"))
            continue;
        const Ref<Body2D> body = part->Get<Body2D>();
        body->Unfreeze();
        const Vec2 out = Vec2(part->LocalPosition());
        // Each part flies away from the rocket's middle: one at (3, 4) gets 8 * (0.6, 0.8) = (4.8,
        // 6.4). A part exactly in the middle has no direction and goes up.
        body->AddImpulse(partImpulse * (glm::length(out) > 0 ? glm::normalize(out) : Vec2(0, 1)));
        part->Get<Image>()->FadeTo(0, 0.15f).SetDelay(0.35f);
    }
    currentRocket->Destroy(0.5f);
    // A flash of fire where it broke up.
    const Ref<Node> blast = node->Find("Blast")->Copy(node);
    blast->SetAnchoredPosition(currentRocket->AnchoredPosition());
    blast->SetActive(true);
    blast->SetScale(0.3f);
    blast->ScaleTo(1.2f, 0.3f).SetEase(Ease::OutQuad);
    blast->Get<Image>()->FadeTo(0, 0.25f).SetDelay(0.2f);
    blast->Destroy(0.5f);
    node->ShakePosition(0.1f, {.strength = Vec3(10), .vibrato = 30, .randomness = 90});
    Vibrate(15, 0, 0.8f, 0.5f);
    Audio().PlayEFF("baozha");
    // Last, because it replaces currentRocket, which the steps above still use.
    GenerateRocket();
}

Routine LandOnMarsPage::Rocks()
{
    while (!IsWin) {
        const float v = Random::Float();
        // The first three meteorites come 30% of the time each, the UFO and the fourth 5% each.
        const Ref<Node> original = v < 0.3f    ? meteorites[0]
                                   : v < 0.6f  ? meteorites[1]
                                   : v < 0.9f  ? meteorites[2]
                                   : v < 0.95f ? ufo
                                               : meteorites[3];
        const Ref<Node> rock = original->Copy(node);
        const Vec2 half = VisibleSize() / 2.f;
        const Vec2 size = rock->Size();
        const Vec2 ends[3] = {{-half.x - size.x / 2, Random::Float(-half.y, half.y)},
                              {half.x + size.x / 2, Random::Float(-half.y, half.y)},
                              {Random::Float(-half.x, half.x), -half.y - size.y / 2}};
        const Vec2 start{Random::Float(-half.x, half.x), half.y + size.y / 2};
        rock->SetAnchoredPosition(start);
        rock->SetActive(true);
        const float seconds = Random::Float(5, 8);
        // The end farthest from the start wins, so that the rock crosses much of the screen. From
        // (300, 690), an end at (0, -690) is about 1412 away and one at (-410, 0) about 990, so
        // the first is taken.
        Vec2 end = ends[0];
        for (const Vec2& candidate : ends)
            if (Distance(candidate, start) > Distance(end, start))
                end = candidate;
        rock->MoveTo(end, seconds, Space::Anchored).SetEase(Ease::Linear).OnComplete(rock, [rock] { rock->Destroy(); });
        const float turn = static_cast<float>(Random::Int(-360, 360));
        TweenFloat(rock, 0, turn, seconds, [rock](float a) { rock->SetAngle(a, Space::Local); }).SetEase(Ease::Linear);
        co_await Seconds(Random::Float(0.8f, 1.2f));
    }
}

} // namespace game

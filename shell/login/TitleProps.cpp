/*
 * Plays the title page's toys: a press starts a routine, tween or skeleton track, and a flag held
 * by the toy swallows further presses until the end of that animation clears it. The watch is the
 * exception and takes each press at once. The battery splits the work: its button only raises a
 * flag, and OnUpdate starts the routine or, when idle, keeps the icon on the device's level.
 * UIThings alone also waits for UI().IsEnterGame.
 */
#include "shell/login/TitleProps.h"

#include "engine/core/Random.h"
#include "engine/platform/Platform.h"
#include "shell/login/UIMainLogin.h"

namespace game {
namespace {

constexpr float flightSeconds = 1.1f;
constexpr float trailInterval = 0.2f;
constexpr float dotSeconds = 1;
constexpr float watchStep = 45;
constexpr float chargePerSecond = 0.5f;
const Color chargedColor{0.57f, 0.74f, 0.55f, 1};
const Color lowColor{0.92f, 0.42f, 0.39f, 1};
const Color dimmedBar{0.4f, 0.4f, 0.4f, 1};

float DeviceBattery()
{
    return Clamp01(Platform::Current().BatteryLevel());
}

} // namespace

REGISTER_COMPONENT(FlyBug);
REGISTER_COMPONENT(LadyBug);
REGISTER_COMPONENT(UIThings);
REGISTER_COMPONENT(UIThingsWatch);
REGISTER_COMPONENT(SimpleFlipComponent);
REGISTER_COMPONENT(LoginCalender);
REGISTER_COMPONENT(BatteryIconController);
REGISTER_COMPONENT(SignalIconController);
REGISTER_COMPONENT(BackButton);
REGISTER_COMPONENT(UIJumpLevel);

// The points come in child order, so the order of the path's children is the order of flight.
std::vector<Vec3> FlyBug::getPointsByPath(Ref<Node> path)
{
    std::vector<Vec3> points;
    for (const Ref<Node>& child : path->Children())
        points.push_back(child->Position());
    return points;
}

void FlyBug::OnCreate()
{
    fly = node->Find("fly");
    btnFly = fly->Get<Button>();
}

void FlyBug::OnEnable()
{
    sg = fly->GetInSubtree<Skeleton>().at(0);
    path1 = getPointsByPath(node->Find("path1"));
    path2 = getPointsByPath(node->Find("path2"));
    path3 = getPointsByPath(node->Find("path3"));
    login = node->GetAbove<UIMainLogin>();
    point = node->Find("point");
}

void FlyBug::OnStart()
{
    btnFly->onClick.Add(this, [this] {
        if (!isFlying)
            Start("Fly", Fly());
    });
}

// The index names the path of the next flight and advances before this one begins: 0 flies path1,
// 1 path2, 2 path3, then 0 again.
Routine FlyBug::Fly()
{
    Audio().CheckEff("SE_fly02");
    isFlying = true;
    const std::vector<Vec3>* path = &path1;
    if (index == 0) {
        index = 1;
    } else if (index == 1) {
        path = &path2;
        index = 2;
    } else {
        path = &path3;
        index = 0;
    }
    sg->Play("idle", true);
    co_await NextFrame();

    // This timer runs beside the flight, not before it: 1.2 s against the flight's 1.1 s, so
    // SE_fly01 sounds about 0.1 s after landing.
    node->Timer(1.2f).OnComplete(this, [] { Audio().CheckEff("SE_fly01"); });
    fly->SetAngles({0, 0, fly->Angle()});
    sg->Play("fly", true)->timeScale = 1;
    tweener = fly->MoveAlong(*path, flightSeconds, {.isSmooth = true, .looksAhead = true});
    co_await tweener;
    isFlying = false;
    sg->Play("idle", true);
}

void FlyBug::OnUpdate()
{
    // The trail follows the track's name, so the idle track, before and after a flight, drops no
    // dots.
    if (sg->CurrentName() != "fly")
        return;
    timer += Time::Delta();
    if (timer <= trailInterval)
        return;
    // Starting again from 0 drops the overshoot, so two dots are never less than trailInterval
    // apart.
    timer = 0;
    const Ref<Node> dot = point->Copy(node);
    dot->SetPosition(fly->Position());
    dot->SetActive(true);
    Start(FadeDot(dot));
}

Routine FlyBug::FadeDot(Ref<Node> dot)
{
    const Ref<Image> image = dot->Get<Image>();
    // The alpha 1 - elapsed reaches 0 just as the loop ends because dotSeconds is 1. With 2
    // seconds the dot would stay invisible for its second half, so change both together.
    for (float elapsed = 0; elapsed < dotSeconds; elapsed += Time::Delta()) {
        image->color = image->color.WithAlpha(Clamp01(1 - elapsed));
        co_await NextFrame();
    }
    dot->Destroy();
}

void FlyBug::OnDisable()
{
    StopRoutines();
    Stop("Fly");
    fly->KillTweens();
    node->KillTweens();
    Audio().StopEFF("SE_fly02");
    Audio().StopEFF("SE_fly01");
}

void LadyBug::OnCreate()
{
    spine_piaochong = node->Get<Skeleton>("spine_bug");
}

void LadyBug::OnColliderPress(const PointerEvent&)
{
    if (isRun)
        return;
    isRun = true;
    spine_piaochong->Reset();
    const Ref<TrackEntry> spin = spine_piaochong->Play("zhuanquan");
    // The sound hangs on an event inside the animation, which keeps the two in step if the
    // animation is retimed. Both callbacks belong to this one play, not to the looping daiji that
    // follows.
    spin->onEvent.Add(this, [](const std::string& name) {
        if (name == "yinxiaokaishi")
            Audio().CheckEff("chongzi");
    });
    spin->onComplete.Add(this, [this] {
        isRun = false;
        spine_piaochong->Reset();
        spine_piaochong->Play("daiji", true);
    });
}

void UIThings::Describe(Fields& fields)
{
    fields("ClickSound", ClickSound);
}

void UIThings::OnStart()
{
    defaultPos = node->Position();
    targetPos1 = defaultPos - Normalized(defaultPos) * 10.f;
    targetPos2 = defaultPos - Normalized(defaultPos) * 5.f;
}

void UIThings::OnColliderPress(const PointerEvent&)
{
    const Ref<Skeleton> spine = node->Get<Skeleton>("spine");
    // Does nothing until UILogo has set IsEnterGame, while the last play still runs, or on a toy
    // without a skeleton named spine.
    if (!UI().IsEnterGame || !isAnimEnd || !spine)
        return;
    isAnimEnd = false;
    spine->Reset();
    const Ref<TrackEntry> entry = spine->Play("animation");
    if (node->name == "Item1")
        entry->onEvent.Add(this, [](const std::string& name) {
            if (name == "yinxiaokaishi")
                Audio().PlayEFF("yanjingshanguang");
        });
    entry->onComplete.Add(this, [this] { isAnimEnd = true; });
}

void UIThingsWatch::OnCreate()
{
    bg = node->Get<Image>("bg");
    point = node->Find("bg/point");
}

void UIThingsWatch::OnColliderPress(const PointerEvent&)
{
    currentAngle += watchStep;
    // Each press adds 45 / 360 = 0.125 to the ring. The eighth fills it to 1 and only then sets
    // the angle back to 0, so the ring stays full until the ninth press shows 0.125.
    bg->fillAmount = currentAngle / 360;
    Audio().PlayEFF("shoubiaozhizhen");
    point->TurnBy({0, 0, -watchStep}, 0.05f, Space::Local);
    if (currentAngle >= 360)
        currentAngle = 0;
}

void SimpleFlipComponent::OnCreate()
{
    mainImage = node->Get<Image>("mainImage");
    backImage = node->Get<Image>("backImage");
}

// The two fills always add up to 1, while the back image moves twice as fast as they change: at 0
// it stands one page width to the right, at 0.25 half a width, at 0.5 level with the page.
void SimpleFlipComponent::Move(float p_ratio)
{
    mainImage->fillAmount = 1 - p_ratio;
    backImage->fillAmount = p_ratio;
    backImage->node->SetAnchoredPosition({(1 - 2 * p_ratio) * mainImage->node->Size().x, 0});
}

void LoginCalender::OnCreate()
{
    flipComponent = node->Get<SimpleFlipComponent>();
}

void LoginCalender::OnPointerDown(const PointerEvent&)
{
    if (!animEnd)
        return;
    animEnd = false;
    float to = 0;
    if (!isFlip) {
        Audio().PlayEFF("tiezhiduan");
        to = Random::Float(0.3f, 0.6f);
    }
    // The tween starts from value, which follows every step, so closing begins at whatever random
    // depth the page was opened to.
    TweenFloat(this, value, to, 0.1f, [this](float step) {
        value = step;
        flipComponent->ratio(step);
    }).OnComplete(this, [this] { animEnd = true; });
    isFlip = !isFlip;
}

void BatteryIconController::OnCreate()
{
    batteryFill = node->Get<Image>("fill");
}

void BatteryIconController::OnEnable()
{
    // Charge clears the flags only at its end. Clearing them here too means that a charge cut off
    // halfway can't block the next tap.
    batteryFill->fillAmount = 0;
    chargeBattery = false;
    ischarged = false;
}

void BatteryIconController::OnStart()
{
    node->Get<Button>()->onClick.Add(this, [this] { chargeBattery = true; });
}

void BatteryIconController::OnUpdate()
{
    // chargeBattery says that the routine owns the fill, and ischarged that it has been started,
    // so the routine isn't started anew each frame. Both fall together when Charge ends.
    if (chargeBattery && !ischarged) {
        Stop("Charge");
        Start("Charge", Charge());
        ischarged = true;
    }
    if (!chargeBattery)
        batteryFill->fillAmount = DeviceBattery();
    // Judged by the fill as drawn, so the colour also changes during the animation, as the fill
    // crosses 0.2.
    batteryFill->color = batteryFill->fillAmount > 0.2f ? chargedColor : lowColor;
}

Routine BatteryIconController::Charge()
{
    Audio().StopEFF("dianchi");
    Audio().CheckEff("dianchi");
    while (batteryFill->fillAmount < 1) {
        batteryFill->fillAmount = std::min(1.f, batteryFill->fillAmount + Time::Delta() * chargePerSecond);
        co_await NextFrame();
    }
    Audio().StopEFF("dianchi");
    Audio().CheckEff("dianchi");
    // From a device level of 0.4 the fill takes 1.2 s up to 1 and about as long back. The loop
    // stops within 0.01 of the level or just below it, and OnUpdate then sets the exact value.
    while (batteryFill->fillAmount > DeviceBattery() + 0.01f) {
        batteryFill->fillAmount -= Time::Delta() * chargePerSecond;
        co_await NextFrame();
    }
    chargeBattery = false;
    ischarged = false;
}

void SignalIconController::OnStart()
{
    for (const char* name : {"Seg01", "Seg02", "Seg03", "Seg04"})
        signals.push_back(node->Get<Image>(name));
}

void SignalIconController::OnPointerDown(const PointerEvent&)
{
    if (isAnim)
        return;
    isAnim = true;
    for (int i = 0; i < std::ssize(signals); ++i) {
        const Ref<Image> bar = signals[i];
        // The delay counts twice, before dimming and before lighting. Bar 0 is done after 0.2 s;
        // the fourth waits 0.3 s, dims, waits 0.3 s again and is done at 0.8 s. As the last bar
        // also finishes last, it alone clears isAnim.
        const float delay = i * 0.1f;
        const bool isLast = i + 1 == std::ssize(signals);
        bar->ColorTo(dimmedBar, 0.1f)
            .SetDelay(delay)
            .OnStart(this, [] { Audio().PlayEFF("dianbao"); })
            .OnComplete(this, [this, bar, delay, isLast] {
                bar->ColorTo(Color(), 0.1f).SetDelay(delay).OnComplete(this, [this, isLast] {
                    if (isLast)
                        isAnim = false;
                });
            });
    }
}

} // namespace game

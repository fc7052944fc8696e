/*
 * Runs the bomb level as a countdown of jobs held in checkCount, which the parts and the page's
 * coroutines share. OnStart puts a press handler on each wire and control. The button, the slider
 * and the switch lower the count themselves, while the wires just vanish and LineCheckCoroutine
 * takes off one for all three. LightCoroutine shows the count on the lamps and calls Win once it
 * is zero. OnUpdate turns the bomb with the finger, apart from all this.
 */
#include "levels/tap/time_bomb/TimeBombPage.h"

#include "engine/effects/ParticleEmitter.h"
#include "engine/input/Input.h"

namespace game {
namespace {

constexpr float blinkSeconds = 0.3f;
/// A lamp that is off, and a part whose job is done.
const Color dark = Color::Rgb(0x3D3547);
const Color done = Color::Rgb(0x8C93A8);
/// Pixels of finger travel for a degree of turn.
constexpr float pixelsPerDegree = 10;
constexpr float pressSeconds = 0.1f;
/// The button sinks this far into the timer, in world units along its own axis, which points inwards.
constexpr float buttonTravel = 0.05f;
/// Where the slider's run ends along its track, in world units.
constexpr float sliderEnd = 0.28f;
/// The toggle's pose once flipped.
const Vec3 flippedAngles(63.9f, 90, -130);

} // namespace

REGISTER_COMPONENT(TimeBombPage);

// The page

void TimeBombPage::OnCreate()
{
    bomb = node->Find("BOOM");
    // The order here is the order in which SetLamps lights them, and four lamps match the starting
    // checkCount.
    for (int i = 1; i <= 4; ++i)
        redLight.push_back(bomb->Get<ModelView>("xianshi" + std::to_string(i)));
}

void TimeBombPage::OnStart()
{
    line1 = bomb->Find("Line1")->Add<LineMono>();
    line2 = bomb->Find("Line2_cut")->Add<LineMono>();
    line3 = bomb->Find("Line3_cut")->Add<LineMono>();
    button = bomb->Find("Button")->Add<ButtonMono>();
    moveButton = bomb->Find("dipan")->Add<MoveButtonMono>();
    switchMono = bomb->Find("di.001")->Add<SwitchMono>();
    // Must be read before LightCoroutine darkens the lamps, or SetLamps would restore the dark
    // colour.
    origionalCol = redLight.front()->Part("glass").surface.color;
    Start("LightCoroutine", LightCoroutine());
    Start("LineCheckCoroutine", LineCheckCoroutine());
}

void TimeBombPage::OnUpdate()
{
    if (IsGameLevelPaused())
        return;
    // Starting from the press itself keeps the bomb from jumping by the distance between the last
    // release and this press.
    if (Input::WasPressed())
        startPos = Input::Position();
    if (!Input::IsHeld())
        return;
    const Vec2 at = Input::Position();
    const Vec3 turn((at.y - startPos.y) / pixelsPerDegree, (at.x - startPos.x) / -pixelsPerDegree, 0);
    // The new turn multiplies from the left, so it goes about fixed axes and the drag feels the
    // same in any pose. A drag of 50 pixels to the right gives -5 degrees about y.
    bomb->SetRotation(FromAngles(turn) * bomb->Rotation());
    startPos = at;
}

void TimeBombPage::Grey(const std::string& path)
{
    for (Model::Part& part : bomb->Get<ModelView>(path)->OwnModel().parts)
        part.surface.color = done;
}

void TimeBombPage::SetLamps(int lit)
{
    for (int i = 0; i < std::ssize(redLight); ++i)
        redLight[i]->Part("glass").surface.color = i < lit ? origionalCol : dark;
}

Routine TimeBombPage::LightCoroutine()
{
    while (checkCount > 0) {
        SetLamps(0);
        co_await Seconds(blinkSeconds);
        // The count is read again after the dark wait, so a job done meanwhile already shows here.
        SetLamps(checkCount);
        Audio().PlayEFF("dingshizhadan");
        co_await Seconds(blinkSeconds);
    }
    Audio().PlayEFF("dingshizhadan");
    Win();
    // A last job done during the lit half leaves its lamp on when the loop ends.
    SetLamps(0);
}

Routine TimeBombPage::LineCheckCoroutine()
{
    // A wire's reference turns false once its node is destroyed, so cut wires need no flag.
    while (line1 || line2 || line3)
        co_await NextFrame();
    --checkCount;
}

// The wires

void TimeBombPage::LineMono::OnColliderPress(const PointerEvent&)
{
    if (IsGameLevelPaused())
        return;
    Audio().PlayEFF("jianduan");
    Vibrate(15, 0, 0.8f, 0.6f);
    const std::string& name = node->name;
    // The sparks belong to the wire's parent and so outlive the wire, which is destroyed below.
    const std::string sparks = name == "Line1" ? "ps1" : name == "Line2_cut" ? "ps2" : name == "Line3_cut" ? "ps3" : "";
    if (!sparks.empty())
        if (const Ref<ParticleEmitter> emitter = node->Parent()->Get<ParticleEmitter>(sparks))
            emitter->Play();
    node->Destroy();
}

// The button

void TimeBombPage::ButtonMono::OnCreate()
{
    page = node->GetAbove<TimeBombPage>();
}

void TimeBombPage::ButtonMono::OnColliderPress(const PointerEvent&)
{
    if (isOk || page->IsWin || IsGameLevelPaused())
        return;
    // Set at the first press, so that further presses cannot lower checkCount again.
    isOk = true;
    Audio().PlayEFF("anjian2");
    Vibrate(15, 0, 0.8f, 0.8f);
    --page->checkCount;
    node->KillTweens();
    // The rotation turns the button's own y axis into its direction in the bomb's present pose.
    node->ShiftBy(node->Rotation() * Vec3(0, buttonTravel, 0), pressSeconds);
    page->Grey("Button");
}

// The slider

void TimeBombPage::MoveButtonMono::OnCreate()
{
    page = node->GetAbove<TimeBombPage>();
}

void TimeBombPage::MoveButtonMono::OnColliderPress(const PointerEvent&)
{
    if (page->IsWin || isOk || IsGameLevelPaused())
        return;
    node->KillTweens();
    isOk = true;
    Audio().PlayEFF("pingguokaiguan");
    Vibrate(15, 0, 0.8f, 0.8f);
    // Local space keeps the end of the track right however the bomb is turned.
    node->MoveXTo(sliderEnd, pressSeconds, Space::Local);
    --page->checkCount;
    page->Grey("yuankuai.001");
}

// The switch

void TimeBombPage::SwitchMono::OnCreate()
{
    page = node->GetAbove<TimeBombPage>();
}

void TimeBombPage::SwitchMono::OnColliderPress(const PointerEvent&)
{
    if (page->IsWin || isOk || IsGameLevelPaused())
        return;
    isOk = true;
    Audio().PlayEFF("kaiguan01");
    Vibrate(15, 0, 0.8f, 0.6f);
    node->KillTweens();
    node->RotateTo(flippedAngles, pressSeconds, Space::Local);
    --page->checkCount;
}

} // namespace game

/*
 * Turns downward drags into the playing speed of the paper's animation, and lets that speed run
 * down after the release. The first drag starts animation "1"; its end calls TearOff, which plays
 * "2", then wins and goes on to "3". Once TearOff has set willwin, the drag handlers do nothing.
 * OnUpdate polls the pointer separately to manage the roll's sound and the vibration.
 */
#include "levels/tap/ui_paper/UIPaperPage.h"

#include "engine/input/Input.h"
#include "engine/scene/Time.h"

namespace game {
namespace {

constexpr float mostSpeed = 3;
/// Pixels of downward swipe between two drag events for the animation's own pace.
constexpr float pixelsForPace = 100;
constexpr float slowingStep = 0.01f;
/// A held finger that rests this long, or goes up, silences the roll.
constexpr float restSeconds = 0.2f;
constexpr float buzzingSpeed = 0.1f;

} // namespace

REGISTER_COMPONENT(UIPaperPage);

void UIPaperPage::OnCreate()
{
    spine_paper = node->Get<Skeleton>("spine_paper");
}

void UIPaperPage::SetSpeed(float newSpeed)
{
    spine_paper->timeScale = newSpeed;
}

void UIPaperPage::PlayAnim()
{
    if (isplay)
        return;
    isplay = true;
    spine_paper->Play("1")->onComplete.Add(this, [this] { TearOff(); });
}

void UIPaperPage::TearOff()
{
    willwin = true;
    // SlowDown would otherwise go on lowering timeScale and override the full speed set next.
    Stop("SlowDown");
    SetSpeed(1);
    Audio().StopAMB("chouzhixunhuan");
    Audio().PlayEFF("chouzhijieshu");
    spine_paper->Play("2")->onComplete.Add(this, [this] {
        Win();
        spine_paper->Play("3");
    });
}

void UIPaperPage::OnBeginDrag(const PointerEvent& event)
{
    if (willwin)
        return;
    Stop("SlowDown");
    lastPos = event.position;
    if (speed == 0)
        Audio().PlayAMB("chouzhixunhuan");
    PlayAnim();
}

void UIPaperPage::OnDrag(const PointerEvent& event)
{
    if (willwin)
        return;
    const float down = lastPos.y - event.position.y;
    lastPos = event.position;
    if (down > 0) {
        // A step of 50 pixels down gives 0.5, and 300 or more give the limit of 3; an upward step
        // leaves the speed as it was.
        speed = std::clamp(down / pixelsForPace, 0.f, mostSpeed);
        SetSpeed(speed);
    }
}

void UIPaperPage::OnEndDrag(const PointerEvent&)
{
    if (willwin)
        return;
    Start("SlowDown", SlowDown());
}

Routine UIPaperPage::SlowDown()
{
    // Keeps running at zero until a new drag or TearOff stops it; from a speed of 1 it takes about
    // 100 steps to get there.
    while (true) {
        speed -= slowingStep;
        if (speed <= 0) {
            speed = 0;
            Audio().StopAMB("chouzhixunhuan");
        }
        SetSpeed(speed);
        co_await NextStep();
    }
}

void UIPaperPage::OnUpdate()
{
    if (Input::WasPressed()) {
        lastMousePos = Input::Position();
        speed = 0;
        Audio().StopAMB("chouzhixunhuan");
    }
    if (Input::IsHeld()) {
        const Vec2 mouse = Input::Position();
        const Vec2 moved = mouse - lastMousePos;
        if (glm::dot(moved, moved) < 1e-10f || mouse.y > lastMousePos.y) {
            timer += Time::Delta();
            if (timer > restSeconds)
                Audio().StopAMB("chouzhixunhuan");
        } else {
            timer = 0;
        }
        lastMousePos = mouse;
    }
    if (Input::WasReleased() && speed > 0)
        Audio().PlayAMB("chouzhixunhuan");
    // Comes after the release check, so that letting go during the tear can't bring the sound
    // back.
    if (willwin)
        Audio().StopAMB("chouzhixunhuan");
    if (speed > buzzingSpeed && !IsWin)
        Vibrate(15, 0, 1, 0.1f);
}

} // namespace game

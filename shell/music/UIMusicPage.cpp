/*
 * Lets the player step through the music sets while a record turns and a bar follows the music.
 * Change stores the new set in the save data, starts the music queue and slides the old and new
 * records across. Turn loops without end and shares currentPicRt with Change, which empties it to
 * hold the rotation still during a switch.
 */
#include "shell/music/UIMusicPage.h"

#include "framework/save/IArchiveSystem.h"

#include <fmt/format.h>

namespace game {
namespace {

constexpr int setCount = 5;
constexpr float degreesPerStep = 0.4f;
constexpr float buttonScale = 1.7f;
constexpr float pulseScale = 1.8f;
constexpr float outX = 960;
constexpr float inX = 950;
constexpr float slideSeconds = 0.1f;

} // namespace

REGISTER_COMPONENT(UIMusicPage);

int UIMusicPage::LoopBetween1To4(int num)
{
    // With five sets, 6 wraps to 1 and 0 wraps to 5.
    return num >= setCount + 1 ? 1 : num <= 0 ? setCount : num;
}

Ref<Node> UIMusicPage::Picture(int set) const
{
    return node->Find(fmt::format("bgMask/Pic0{}", set));
}

void UIMusicPage::OnCreate()
{
    node->Get<Button>("title/btnback")->onClick.Add(this, [] {
        UI().CloseCurrentPanel(false);
        Audio().PlayEFF("fanhuijian");
    });
    btnPrevious = node->Get<Button>("Btn_Previous");
    btnNext = node->Get<Button>("Btn_Next");
    musicSlider = node->Get<Slider>("rate");
    currentPicRt = Picture(SaveData().BGMIndex);
    currentPicRt->SetX(0, Space::Anchored);
}

void UIMusicPage::OnStart()
{
    Audio().FadeBGM(1);
    UI().SetUITopAdapt(node);
    btnPrevious->onClick.Add(this, [this] { Change(-1); });
    btnNext->onClick.Add(this, [this] { Change(1); });
    Start(Turn());
}

Routine UIMusicPage::Turn()
{
    co_await Seconds(0.3f);
    for (;;) {
        if (currentPicRt)
            currentPicRt->SetAngle(currentPicRt->Angle(Space::Local) + degreesPerStep, Space::Local);
        co_await NextStep();
    }
}

void UIMusicPage::OnUpdate()
{
    musicSlider->SetValue(Audio().GetBGMRate());
}

void UIMusicPage::Change(int side)
{
    Vibrate(20, 0, 0.6f, 0.6f);
    const Ref<Node> button = (side < 0 ? btnPrevious : btnNext)->node;
    // The next button is drawn mirrored, so its scales all need a negative x, or it would flip
    // over during the pulse.
    const Vec3 mirror(side < 0 ? 1 : -1, 1, 1);
    button->KillTweens();
    button->SetScale(mirror * buttonScale);
    Sequence(button)
        .Append(button->ScaleTo(mirror * pulseScale, 0.05f))
        .Append(button->ScaleTo(mirror * buttonScale, 0.05f));

    SaveDataClass& save = SaveData();
    // Looked up before BGMIndex changes; afterwards the same call finds the new record.
    const Ref<Node> old = Picture(save.BGMIndex);
    old->MoveXTo(side * outX, slideSeconds, Space::Anchored);
    save.BGMIndex = LoopBetween1To4(save.BGMIndex + side);
    Audio().PlayBGMQueue();

    const Ref<Node> chosen = Picture(save.BGMIndex);
    // For side 1 the old record leaves towards 960 while the new one starts at -950, at the same
    // height.
    chosen->SetAnchoredPosition({-side * inX, old->AnchoredPosition().y});
    currentPicRt = nullptr;
    chosen->SetAngle(0, Space::Local);
    chosen->MoveXTo(0, slideSeconds, Space::Anchored).OnComplete(this, [this, old, chosen] {
        // The new record starts to turn 0.1 + 0.2 = 0.3 s after the tap.
        old->Timer(0.2f).OnComplete(this, [this, chosen] { currentPicRt = chosen; });
    });
    Archive().SaveFile();
}

} // namespace game

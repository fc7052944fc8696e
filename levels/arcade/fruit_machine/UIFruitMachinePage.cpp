/*
 * Spins three reels, lets a button stop each one, and compares the pictures they stop on. The
 * runnings flags tell OnPhysicsStep which reels to move; OnButtonClick clears one, notes the
 * picture in items and has StopRun snap the reel to a cell. A snap that ends with no reel running
 * calls Judge. A loss flashes the lamps and goes back to StartRunAnimation, while a win loops the
 * lamps and calls Win after their first pass.
 */
#include "levels/arcade/fruit_machine/UIFruitMachinePage.h"

#include "engine/core/Random.h"
#include "engine/scene/Fields.h"
#include "engine/skeleton/Skeleton.h"
#include "toolkit/widgets/UIButton.h"

#include <fmt/format.h>

namespace game {
namespace {

constexpr int reelCount = 3;
const std::string lampFolder = "atles/ui/page/check/fruitMachinePage/";
constexpr float spinSoundSeconds = 0.1f;
constexpr float lampSeconds = 0.2f;
constexpr float snapSecondsPerCell = 0.2f;
constexpr float leastPitch = 0.8f;
constexpr float mostPitch = 1.1f;
constexpr float pitchStep = 0.05f;
const std::string marqueeSound = "SlotMachine";
const std::vector<std::string> failLights = {"00000", "11111", "00000", "11111", "00000", "11111", "00000"};
const std::vector<std::string> winLights = {"00000", "10000", "11000", "11100", "11110", "11111"};

} // namespace

REGISTER_COMPONENT(UIFruitMachinePage);

void UIFruitMachinePage::Describe(Fields& fields)
{
    fields("runspeed", runspeed);
}

void UIFruitMachinePage::OnCreate()
{
    machine = node->Find("machine");
    for (const Ref<ScrollView>& scroll : machine->GetInSubtree<ScrollView>())
        if (scroll->vertical) {
            scroll->SetEnabled(false);
            scrolls.push_back(scroll);
        }
    // The order matters: OnButtonClick uses a button's sibling index for the machine's child,
    // runnings and items alike, so button, reel and child number i must belong together.
    for (const Ref<UIButton>& button : machine->Find("Buttons")->GetInSubtree<UIButton>()) {
        buttons.push_back(button);
        button->OnPointerDownButton.Add(this, [this, button] { OnButtonClick(button); });
    }
    lights = machine->Find("Lights")->GetInSubtree<Image>();
    // ScrollMove also takes this as the height of one cell, so cells must be as high as the
    // viewport, and the first reel's viewport stands for all three.
    scrollHeight = scrolls.at(0)->Viewport()->Size().y;
    items.resize(reelCount);
    runnings.resize(reelCount);
    sprite_on = Resources().Load<Sprite>(lampFolder + "img_fruitmachinepage_on");
    sprite_off = Resources().Load<Sprite>(lampFolder + "img_fruitmachinepage_off");
    spine_fireworks = node->Find("spine_fireworks");
    StartRunAnimation();
}

void UIFruitMachinePage::StartRunAnimation()
{
    isFail = false;
    for (int i = 0; i < reelCount; ++i) {
        // A snap from the last spin, started by pressing a stopped reel's button again, would hold the reel still.
        scrolls[i]->KillTweens();
        // Judge reads all three items without a null check. It can rely on them because a reel
        // stops running in the same call that fills its item.
        items[i] = nullptr;
        runnings[i] = true;
        buttons[i]->interactable = true;
    }
    Start("spin", SpinSounds());
}

// Never ends by itself; Judge stops it by the name "spin".
Routine UIFruitMachinePage::SpinSounds()
{
    while (true) {
        Audio().PlayEFF(fmt::format("chilunzhuan{}", Random::Int(1, 4)));
        co_await Seconds(spinSoundSeconds);
    }
}

void UIFruitMachinePage::OnPhysicsStep()
{
    for (int i = 0; i < reelCount; ++i)
        if (runnings[i])
            ScrollMove(scrolls[i], runspeed);
}

int UIFruitMachinePage::CellCount(const Ref<ScrollView>& scroll)
{
    return scroll->content->ChildCount();
}

float UIFruitMachinePage::StripHeight(const Ref<ScrollView>& scroll)
{
    return scroll->content->Size().y;
}

// With five cells of 200, the strip is 1000 high and wraps at 800, where the fifth cell fills the
// view. Moving the other four behind it and taking off 800 shows the same cell at 0. Any excess is
// kept, so 805 becomes 5.
void UIFruitMachinePage::ScrollMove(const Ref<ScrollView>& scroll, float speed)
{
    const Ref<Node> strip = scroll->content;
    Vec2 at = strip->AnchoredPosition();
    at.y += speed;
    if (at.y >= StripHeight(scroll) - scrollHeight) {
        // The last cell comes first, so that the picture goes on without a jump.
        const int count = CellCount(scroll);
        for (int i = 0; i < count - 1; ++i)
            strip->Child(0)->BringToFront();
        at.y -= scrollHeight * static_cast<float>(count - 1);
    }
    strip->SetAnchoredPosition(at);
}

void UIFruitMachinePage::OnButtonClick(const Ref<UIButton>& btn)
{
    Audio().PlayEFF(fmt::format("anjian{}", Random::Int(1, 3)));
    Vibrate(15, 0, 0.8f, 0.8f);
    const int i = btn->node->SiblingIndex();
    const auto scroll = machine->Child(i)->GetInSubtree<ScrollView>().at(0);
    btn->interactable = false;
    runnings[i] = false;
    const int k = GetItemIndex(scroll);
    // The picture is fixed at the press, before the snap, and StopRun gets the same index, so the
    // cell judged is the cell shown.
    items[i] = scroll->content->Child(std::clamp(k, 0, CellCount(scroll) - 1))->Child(0);
    StopRun(scroll, 1, k);
}

// Rounds to the nearest cell, with an exact half going down: with cells of 200, an offset of 500
// gives 2 and 510 gives 3. The result may lie past the last cell, so callers clamp it.
int UIFruitMachinePage::GetItemIndex(const Ref<ScrollView>& scroll) const
{
    const float r =
        scroll->content->AnchoredPosition().y / (StripHeight(scroll) / static_cast<float>(CellCount(scroll)));
    int k = static_cast<int>(r);
    if (r > static_cast<float>(k) + 0.5f)
        ++k;
    return k;
}

void UIFruitMachinePage::StopRun(const Ref<ScrollView>& scroll, float speed, int index)
{
    const int last = CellCount(scroll) - 1;
    index = std::clamp(index, 0, last);
    scroll->ScrollYTo(1 - static_cast<float>(index) / static_cast<float>(last), speed / 5 * static_cast<float>(index))
        .OnComplete(this, [this] {
            // This looks at the presses, not at the other snaps, so after three quick presses
            // several snaps may each call Judge. The isFail and willWin checks let only the first
            // call count.
            if (std::ranges::find(runnings, true) == runnings.end())
                Judge();
        });
}

void UIFruitMachinePage::Judge()
{
    Stop("spin");
    // Pictures match by node name, so equal pictures must carry equal names on all reels.
    if (items[0]->name == items[1]->name && items[1]->name == items[2]->name)
        WinDisplay();
    else
        Fail();
}

void UIFruitMachinePage::Fail()
{
    if (isFail)
        return;
    Failed();
    isFail = true;
    Start(FailDisplay());
}

Routine UIFruitMachinePage::FailDisplay()
{
    co_await PlayLights(failLights, "cuowu", false, [] {});
    StartRunAnimation();
}

void UIFruitMachinePage::WinDisplay()
{
    if (willWin)
        return;
    spine_fireworks->SetActive(true);
    willWin = true;
    Start(PlayLights(winLights, marqueeSound, true, [this] { Win(); }));
}

// The arguments are taken by value because the coroutine outlives the expression that starts it.
// At least one pass is played, and the callback runs once, after the first, even when the lamps
// loop on.
Routine UIFruitMachinePage::PlayLights(std::vector<std::string> switchs, std::string Sound, bool loop,
                                       std::function<void()> callback)
{
    bool isFirstPass = true;
    do {
        if (Sound == marqueeSound) {
            // The marquee runs as a routine of its own across passes; without this check each pass
            // would add another.
            if (!marquee.IsRunning())
                marquee = Start(MarqueeSounds());
        } else {
            Audio().PlayEFF(Sound);
        }
        for (const std::string& pattern : switchs) {
            // A lamp beyond the pattern's end stays off; "11000" lights the first two.
            for (std::size_t j = 0; j < lights.size(); ++j)
                lights[j]->sprite = j < pattern.size() && pattern[j] == '1' ? sprite_on : sprite_off;
            co_await Seconds(lampSeconds);
        }
        if (std::exchange(isFirstPass, false))
            callback();
    } while (loop);
}

Routine UIFruitMachinePage::MarqueeSounds()
{
    while (true) {
        pitch += pitchStep;
        // The small margin lets a pitch of 1.1 play despite rounding in the repeated additions;
        // the next step, 1.15, wraps to 0.8.
        if (pitch > mostPitch + 1e-4f)
            pitch = leastPitch;
        Audio().StopEFF("paomadeng1");
        Audio().StopEFF("paomadeng2");
        Audio().PlayEFF(fmt::format("paomadeng{}", Random::Int(1, 3)), pitch);
        co_await Seconds(lampSeconds);
    }
}

} // namespace game

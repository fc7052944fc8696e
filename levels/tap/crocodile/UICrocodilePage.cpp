/*
 * Runs a round as a loop of animation callbacks and coroutines. RefreshNums draws an order and
 * starts the lamps; when they are done the jaw opens, and Opened raises the teeth and lets presses
 * in through isOPen. PressTooth checks each press against answer at count. A wrong one plays the
 * closing animation, after which Closed goes back to RefreshNums, while five right ones win.
 */
#include "levels/tap/crocodile/UICrocodilePage.h"

#include <fmt/format.h>

#include "engine/core/Random.h"
#include "engine/scene/Fields.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/ui/Image.h"
#include "engine/ui/Picking.h"

namespace game {
namespace {

constexpr int numberCount = 5;
constexpr int firstTooth = 5;
constexpr float litSeconds = 0.3f;
constexpr float darkSeconds = 0.1f;
constexpr float loweredHeight = 100;
constexpr float raisedHeight = 267;
constexpr float pressSeconds = 0.2f;
constexpr int clickBurst = 15;
constexpr float clickGap = 0.03f;
constexpr int openOrder = 180;
constexpr int closedOrder = 150;
const Color litColor{1, 1, 1, 1};
const Color darkColor{1, 1, 1, 0.5f};
const std::string jawBone = "upper";

} // namespace

REGISTER_COMPONENT(UICrocodilePage);

void UICrocodilePage::Describe(Fields& fields)
{
    // Both lists are indexed by the drawn number, 0 to 4, so each needs at least five sprites.
    fields("lit", lit);
    fields("dark", dark);
}

void UICrocodilePage::OnCreate()
{
    numPanel = node->Find("NumPanel");
    teeth = node->Find("down");
    sg = node->Get<Skeleton>("spine_crocodile");
    eyes = node->Find("eyes");
    // The skeleton stands frozen except while the jaw opens or closes; both places that play an
    // animation set this back to 1 first.
    sg->timeScale = 0;
    RefreshNums();
}

void UICrocodilePage::OnStart()
{
    for (const Ref<Node>& tooth : Teeth())
        SetToothHeight(tooth, loweredHeight);
    // The distance is taken once, before the jaw has opened, and OnUpdate then keeps it as the jaw
    // bone moves.
    eyesFromJaw = eyes->Position() - sg->BonePosition(jawBone);
}

void UICrocodilePage::OnUpdate()
{
    eyes->SetPosition(sg->BonePosition(jawBone) + eyesFromJaw);
}

std::vector<Ref<Node>> UICrocodilePage::Teeth() const
{
    std::vector<Ref<Node>> found;
    for (int i = firstTooth; i < firstTooth + numberCount; ++i)
        found.push_back(teeth->Child(i));
    return found;
}

void UICrocodilePage::SetToothHeight(Ref<Node> tooth, float height)
{
    tooth->SetSize({tooth->Size().x, height});
}

void UICrocodilePage::RefreshNums()
{
    count = 0;
    answer.clear();
    std::vector<int> pool{0, 1, 2, 3, 4};
    for (int k = 0; k < numberCount; ++k) {
        // Each number is drawn once because it leaves the pool: a pick of 2 takes number 2, and a
        // second pick of 2 from {0, 1, 3, 4} takes 3. The upper bound has to be exclusive for pick
        // to stay inside the pool.
        const int pick = Random::Int(0, static_cast<int>(pool.size()));
        answer.push_back(pool[pick]);
        pool.erase(pool.begin() + pick);
        const Ref<Image> image = numPanel->Child(k)->Get<Image>();
        image->sprite = dark[answer.back()];
        image->color = darkColor;
    }
    Start("ShowLitNumCoroutine", ShowLitNumCoroutine());
}

Routine UICrocodilePage::ShowLitNumCoroutine()
{
    for (int k = 0; k < numberCount; ++k) {
        Audio().PlayEFF("dianbao");
        const int m = answer[k];
        const Ref<Image> image = numPanel->Child(k)->Get<Image>();
        image->color = litColor;
        image->sprite = lit[m];
        co_await Seconds(litSeconds);
        image->color = darkColor;
        image->sprite = dark[m];
        co_await Seconds(darkSeconds);
    }
    sg->timeScale = 1;
    Start("OpenSFXCoroutine", OpenSFXCoroutine());
    sg->Play("open")->onComplete.Add(this, [this] { Opened(); });
}

Routine UICrocodilePage::OpenSFXCoroutine()
{
    for (int i = 0; i < clickBurst; ++i) {
        Audio().PlayEFF(fmt::format("fatiao{}", Random::Int(1, 5)));
        co_await Seconds(clickGap);
    }
}

void UICrocodilePage::Opened()
{
    sg->timeScale = 0;
    // The teeth stand up at once as the jaw comes to rest.
    SetTeeth(raisedHeight, SortingLayer::GameUI, openOrder);
    isOPen = true;
}

void UICrocodilePage::OnPointerDown(const PointerEvent& event)
{
    if (!isOPen || IsGameLevelPaused())
        return;
    // isOPen is tested again for each graphic, since a wrong tooth shuts the mouth and further
    // teeth under the same point must not count.
    for (const Ref<Graphic>& graphic : GraphicsAt(event.position))
        if (graphic->node->name == "tooth" && isOPen)
            PressTooth(graphic->node);
}

void UICrocodilePage::PressTooth(Ref<Node> tooth)
{
    Audio().PlayEFF("anjian1");
    Vibrate(15, 0, 0.8f, 0.8f);
    tooth->KillTweens();
    tooth->ResizeTo({tooth->Size().x, loweredHeight}, pressSeconds);
    // Once the five are pressed in order the game is over: later presses only click.
    if (IsWin)
        return;
    // With answer starting 3, 0, the first right tooth is child 8 and the next is child 5. A tooth
    // already pressed can be pressed again and is then judged against the next number.
    if (tooth->SiblingIndex() == answer[count] + firstTooth) {
        if (++count == numberCount)
            Win();
        return;
    }
    // Cleared before the closing animation starts, so presses are ignored until Opened runs again.
    isOPen = false;
    sg->timeScale = 1;
    Audio().PlayEFF("cuowu");
    sg->Play("close")->onComplete.Add(this, [this] { Closed(); });
    SetTeeth(loweredHeight, SortingLayer::Default, closedOrder);
}

void UICrocodilePage::SetTeeth(float height, SortingLayer layer, int order)
{
    for (const Ref<Node>& tooth : Teeth()) {
        // A press may still be shrinking this tooth; left running, that tween would overwrite the
        // height set next.
        tooth->KillTweens();
        SetToothHeight(tooth, height);
        const Ref<UIDepth> depth = UIDepth::Of(tooth);
        depth->SetOrder(layer, order);
        depth->UpdateOrder();
    }
}

void UICrocodilePage::Closed()
{
    sg->timeScale = 0;
    RefreshNums();
    Failed();
}

} // namespace game

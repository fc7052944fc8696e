#include "shell/hint/UILevelTips.h"

#include "framework/core/Strings.h"

#include <fmt/format.h>

namespace game {
namespace {

const std::string pictureFolder = "atles/ui/page/tipsSprites/";
constexpr float frameSeconds = 0.1f;
/// From the lower right corner of the canvas to the middle of the docked card.
const Vec2 dockOffset{467.02704f - 235, 265 - 467.02704f};

} // namespace

REGISTER_COMPONENT(UILevelTips);

void UILevelTips::SetTipImage(const std::string& tipsSpriteName)
{
    const std::vector<std::string> words = Split(tipsSpriteName, '_');
    frames.clear();
    if (words.size() == 1)
        frames.push_back(Resources().Load<Sprite>(pictureFolder + tipsSpriteName));
    else
        for (int i = 1; i <= ParseNumber<int>(words[1]).value_or(0); ++i)
            frames.push_back(Resources().Load<Sprite>(fmt::format("{}{}_{:02}", pictureFolder, words[0], i)));
    ShowFrame(frames.empty() ? nullptr : frames.front());
}

void UILevelTips::SetFadeOrShowBg(bool show)
{
    const Ref<Image> parentImg = node->Parent()->Get<Image>();
    parentImg->KillTweens();
    parentImg->FadeTo(show ? 0.45f : 0, 0.2f);
}

void UILevelTips::OnEnable()
{
    // The pause panel hides the overlay, which ends the routine.
    if (isShow && !isAnim)
        Start(PlayFrames());
}

void UILevelTips::OnStart()
{
    node->Timer(0.5f).OnComplete(this, [this] { Fly({0, 0}, 1, 0, 1).SetEase(Ease::OutQuart); });
}

void UILevelTips::OnDestroy()
{
    Audio().StopEFF("zhi");
}

void UILevelTips::OnPointerClick(const PointerEvent&)
{
    if (isAnim)
        return;
    isShow = !isShow;
    StopRoutines();
    if (isShow)
        Fly({0, 0}, 1, 0, 0.2f);
    else
        Fly(UI().MainCanvas()->Size() * Vec2(0.5f, -0.5f) + dockOffset, 0.7f, 10, 0.5f);
}

Tween UILevelTips::Fly(Vec2 to, float scale, float angle, float seconds)
{
    isAnim = true;
    SetFadeOrShowBg(isShow);
    Audio().PlayEFF("zhi");
    node->ScaleTo(scale, seconds);
    node->RotateTo(angle, seconds);
    return node->MoveTo(to, seconds, Space::Anchored).OnComplete(this, [this] {
        isAnim = false;
        if (isShow && IsLive())
            Start(PlayFrames());
    });
}

void UILevelTips::ShowFrame(const SpritePtr& frame)
{
    const Ref<Image> tipImage = node->Get<Image>("Content");
    tipImage->SetEnabled(frame != nullptr);
    tipImage->sprite = frame;
    if (frame)
        tipImage->SetNativeSize();
}

Routine UILevelTips::PlayFrames()
{
    while (frames.size() > 1) {
        for (const SpritePtr& frame : frames) {
            ShowFrame(frame);
            co_await Seconds(frameSeconds);
        }
        co_await NextFrame();
    }
}

} // namespace game

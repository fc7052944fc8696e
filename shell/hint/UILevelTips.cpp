#include "shell/hint/UILevelTips.h"

#include "framework/core/Strings.h"

#include <fmt/format.h>

namespace game {
namespace {

const std::string pictureFolder = "atles/ui/page/tipsSprites/";
constexpr float frameSeconds = 0.1f;
constexpr float dockedScale = 0.7f;
constexpr float dockedAngle = 10;
/// Docked, the card shows this share of its width and of its height in the lower right corner of the screen: its
/// badge, the start of its title and a corner of the picture, enough to be seen and tapped without hiding the level.
const Vec2 dockedShare{0.5f, 0.4f};

/// The anchored position of a card of that size, pivoted in its middle, whose tilted top left corner comes so far in.
Vec2 DockedPlace(Vec2 canvasSize, Vec2 cardSize)
{
    const Vec2 shown = cardSize * dockedScale;
    const Vec2 topLeft = canvasSize * Vec2(0.5f, -0.5f) + shown * dockedShare * Vec2(-1, 1);
    return topLeft - Rotated(shown * Vec2(-0.5f, 0.5f), dockedAngle);
}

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
        Fly(DockedPlace(UI().MainCanvas()->Size(), node->Size()), dockedScale, dockedAngle, 0.5f);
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

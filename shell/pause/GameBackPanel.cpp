/*
 * Lets the player leave, skip or resume a paused level. The buttons and a tap on the panel first
 * ask IsOpen, since an earlier tap may already have closed it. The tweens run unscaled, so they
 * move while the level's time stands still.
 */
#include "shell/pause/GameBackPanel.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "shell/video/VideoRequest.h"

namespace game {
namespace {

Tween PopIn(Ref<Node> button)
{
    button->SetScale(Vec3(0.7f, 0.7f, 0));
    return Sequence(button)
        .Append(button->ScaleTo({0.8f, 1.1f, 1}, 0.05f))
        .Append(button->ScaleTo({1.2f, 0.9f, 1}, 0.08f))
        .Append(button->ScaleTo(1, 0.1f))
        .Unscaled();
}

} // namespace

REGISTER_COMPONENT(GameBackPanel);

void GameBackPanel::OnEnter()
{
    BasePanel::OnEnter();
    node->Get<Image>()->FadeTo(0.8f, 0.08f).SetEase(Ease::Linear).Unscaled();
}

void GameBackPanel::OnStart()
{
    const Ref<Button> btnHome = node->Get<Button>("BtnHome");
    const Ref<Button> btnSkipLevel = node->Get<Button>("BtnSkipLevel");
    PopIn(btnHome->node);
    // The wobble waits for the pop-in to end, as both change the scale of the same button.
    PopIn(btnSkipLevel->node).OnComplete(this, [this] { SkipAnim(); });
    btnHome->onClick.Add(this, [this] { GoHome(); });
    btnSkipLevel->onClick.Add(this, [this] { RequestSkip(); });
}

void GameBackPanel::SkipAnim()
{
    const Ref<Node> button = node->Find("BtnSkipLevel");
    // One round takes 0.3 + 0.1 + 0.08 + 0.1 = 0.58 s, then calls this method again.
    Sequence(button)
        .AppendWait(0.3f)
        .Append(button->ScaleTo({0.9f, 1.2f, 1}, 0.1f))
        .Append(button->ScaleTo({1.1f, 0.9f, 1}, 0.08f))
        .Append(button->ScaleTo(1, 0.1f))
        .Unscaled()
        .OnComplete(this, [this] { SkipAnim(); });
}

bool GameBackPanel::IsOpen() const
{
    return UI().GetTopUI() == node;
}

void GameBackPanel::OnPointerUp(const PointerEvent&)
{
    if (!IsOpen())
        return;
    UI().CloseCurrentPanel(false);
    Levels().ResumeLevel();
}

void GameBackPanel::GoHome()
{
    if (!IsOpen())
        return;
    UI().CloseCurrentPanel(false);
    // With the pause panel gone, the level's own panel may be on top; it is closed too, but the
    // main page must stay.
    if (const Ref<Node> top = UI().GetTopUI(); top && !top->name.starts_with("mainpage"))
        UI().CloseCurrentPanel(false);
    Levels().ExitLevel();
    Audio().PlayEFF("anjian1");
}

void GameBackPanel::RequestSkip()
{
    if (!IsOpen())
        return;
    Audio().PlayEFF("anjian1");
    const auto skip = [this] {
        // Asked again because the panel may have closed while the video ran. The level is won in
        // both cases.
        if (IsOpen())
            UI().CloseCurrentPanel(false);
        Levels().SetCurrentLevel2Win();
    };
    RequestVideo(VideoKind::SkipLevel, {this, skip});
}

} // namespace game

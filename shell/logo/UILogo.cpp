/*
 * Plays the logo's entrance, waits for the save file, then puts the main page and the title page
 * in place behind the logo's departure. Each routine starts the next, and the last callback sets
 * IsEnterGame, which the title page's screw and props wait for.
 */
#include "shell/logo/UILogo.h"

#include "engine/assets/Assets.h"
#include "framework/save/IArchiveSystem.h"

namespace game {
namespace {

const Vec2 headUp{-33, 0};
const Vec2 headJumped{-33, 150};
const Vec2 headHidden{-33, -312};

} // namespace

REGISTER_COMPONENT(UILogo);

void UILogo::OnCreate()
{
    logo = node->Find("Logo");
    audioSource = node->Find("Audio Source");
    logoName = node->Get<Text>("LogoName");
}

void UILogo::OnStart()
{
    Start(Animate());
}

Routine UILogo::Animate()
{
    const Ref<Node> head = logo->Find("Head");
    co_await head->Timer(1);
    co_await head->MoveTo(headUp, 1.3f, Space::Anchored);
    co_await head->Timer(0.3f);
    Audio().PlayEFF("tanchu", 1, 3);
    co_await head->JumpTo(headJumped, 100, 1, 0.3f, Space::Anchored);
    logoName->FadeTo(1, 0.5f).SetDelay(0.5f).OnComplete(this, [this] { Start("WaitForLoadFile", WaitForLoadFile()); });
}

Routine UILogo::WaitForLoadFile()
{
    co_await NextFrame();
    // The pages are opened only after the load, since the main page reads the save as it enters.
    while (!Archive().isLoadedFile())
        co_await NextFrame();
    UI().ShowPanel("mainpage");
    co_await NextFrame();

    UI().ShowPanel("loginPage");
    Start(Leave());
    co_await NextFrame();

    // The name is gone after 2 + 0.8 = 2.8 s, while Leave needs 2 + 0.3 + 0.2 + 0.1 = 2.6 s, so
    // the node is destroyed after the logo has shrunk away. Keep this the longer one.
    logoName->FadeTo(0, 0.8f).SetDelay(2).OnComplete(this, [this] {
        UI().IsEnterGame = true;
        node->Destroy();
        ReleaseUnusedAssets();
    });
}

Routine UILogo::Leave()
{
    const Ref<Node> head = logo->Find("Head");
    co_await Seconds(2);
    co_await head->MoveTo(headHidden, 0.3f, Space::Anchored);
    co_await logo->ScaleTo({1.3f, 1.1f, 1}, 0.2f);
    co_await logo->ScaleTo(0, 0.1f);
}

} // namespace game

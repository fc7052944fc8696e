/*
 * Runs the pop-up posters, the page that lists their messages and the page of account links. A
 * poster is built invisible, pops in after a short wait with the music turned down, and on closing
 * flies to the main page's notice button and destroys itself, which brings the music back. The
 * derived posters add their own button to that shared course by overriding its steps and calling
 * the base version first. The two pages read the settings for their links, and the notice page
 * reads the save data to choose its messages.
 */
#include "shell/notices/Notices.h"

#include "engine/render/Sprite.h"
#include "engine/ui/Picking.h"
#include "framework/core/Settings.h"
#include "framework/save/IArchiveSystem.h"
#include "framework/ui/UIDepth.h"
#include "shell/main/UIMainPage.h"

namespace game {
namespace {

const std::string pressedButton = "atles/ui/main/UI_anniuxia_01";
const std::string releasedButton = "atles/ui/main/UI_anniushang_01";

void OpenLink(const LinkSettings& link)
{
    IController::Plugins().URLJump(link.url, link.deepLink, link.packageName, link.deepLink);
}

/// The micro-blog opens the same address in its app as on the web.
void OpenWebLink(const LinkSettings& link)
{
    IController::Plugins().URLJump(link.url, link.packageName, link.url);
}

// Gives an empty reference when no main page exists, so callers must test the result.
Ref<UIMainPage> MainPage()
{
    const auto pages = IController::UI().MainCanvas()->GetInSubtree<UIMainPage>();
    return pages.empty() ? Ref<UIMainPage>() : pages.front();
}

} // namespace

REGISTER_COMPONENT(ReviewNotice);
REGISTER_COMPONENT(TiktokNotice);
REGISTER_COMPONENT(UINoticePage);
REGISTER_COMPONENT(UIShopPage);

void Poster::OnCreate()
{
    cg = node->Get<Group>("Notice");
    img = node->Get<Image>();
    btnClose = node->Get<Button>("Notice/BtnClose");
    // The card starts shrunken, transparent and not interactable; the timer in OnStart brings it
    // in from exactly this state.
    cg->interactable = false;
    cg->alpha = 0;
    cg->node->SetScale(0.3f);
    img->color = img->color.WithAlpha(0);
}

void Poster::OnStart()
{
    node->Timer(0.3f).OnComplete(this, [this] {
        Audio().PlayEFF("haibaotongzhi");
        Audio().FadeBGM(0.2f);
        img->FadeTo(0.8f, 0.2f);
        cg->FadeTo(1, 0.3f);
        const Ref<Node> card = cg->node;
        // The pop takes 0.15 + 0.2 = 0.35 s, and the group becomes interactable when it ends,
        // about 0.65 s after the start.
        Sequence(card).Append(card->ScaleTo(1.1f, 0.15f)).Append(card->ScaleTo(1, 0.2f)).OnComplete(this, [this] {
            cg->interactable = true;
        });
        // A virtual call, so a derived poster connects its own button at this moment too.
        AttachButtons();
    });
}

void Poster::AttachButtons()
{
    btnClose->onClick.Add(this, [this] { OnCloseButton(); });
}

void Poster::OnCloseButton()
{
    // Switched off first, so that the card takes no further taps while it flies away.
    cg->interactable = false;
    img->FadeTo(0, 0.2f);
    HideToBar();
}

void Poster::HideToBar()
{
    // Without the notice button there is nowhere to fly to, so the poster goes at once.
    const Ref<Node> button = UI().MainCanvas()->Find("mainpage/main/Panel/btn_notice");
    if (!button) {
        node->Destroy();
        return;
    }
    const Ref<Node> card = cg->node;
    const Vec3 target(Vec2(button->Position()), 0);
    // The move is the longest step, and its end destroys the poster. Within its 0.9 s the card
    // shrinks until 0.6 s, changes its sorting order at 0.3 s and sets off the button's animation
    // at 0.8 s, just before it arrives.
    card->MoveTo(target, 0.9f).OnComplete(this, [this] { node->Destroy(); });
    card->ScaleTo(0.12f, 0.6f);
    After(0.3f, [card] {
        if (const Ref<UIDepth> depth = card->Get<UIDepth>())
            depth->SetOrder(SortingLayer::GlobalUI, 110);
    });
    After(0.8f, [] {
        // Searched for again when the delay is over, since the page may have gone by then.
        if (const Ref<UIMainPage> page = MainPage())
            page->NoticeButtonAnim(true);
    });
}

void Poster::OnDestroy()
{
    // Undoes the lowered music of OnStart on either way out of HideToBar.
    Audio().FadeBGM(1);
}

void ReviewNotice::OnCreate()
{
    Poster::OnCreate();
    btnReview = node->Get<Button>("Notice/BtnReview");
}

void ReviewNotice::ShowReviewButton(Vec2 screenPoint, bool isPressed)
{
    // A point that misses the button changes nothing here. A finger that slides off is handled by
    // OnDrag, which sets the picture for both cases.
    for (const Ref<Graphic>& hit : GraphicsAt(screenPoint))
        if (hit->node->name == "BtnReview") {
            hit->node->Get<Image>()->sprite = Resources().Load<Sprite>(isPressed ? pressedButton : releasedButton);
            return;
        }
}

void ReviewNotice::OnPointerDown(const PointerEvent& eventData)
{
    ShowReviewButton(eventData.position, true);
}

void ReviewNotice::OnPointerUp(const PointerEvent& eventData)
{
    ShowReviewButton(eventData.position, false);
}

void ReviewNotice::OnDrag(const PointerEvent& eventData)
{
    const auto hits = GraphicsAt(eventData.position);
    const bool isOver =
        std::ranges::any_of(hits, [](const Ref<Graphic>& hit) { return hit->node->name == "BtnReview"; });
    btnReview->node->Get<Image>()->sprite = Resources().Load<Sprite>(isOver ? pressedButton : releasedButton);
}

void TiktokNotice::Describe(Fields& fields)
{
    fields("time1", time1);
    fields("time2", time2);
}

void TiktokNotice::OnCreate()
{
    Poster::OnCreate();
    btnTiktok = node->Get<Button>("Notice/BtnTiktok");
    // The highlights are recognised by the start of their name, so a renamed child drops out of
    // the blinking.
    for (const Ref<Node>& child : cg->node->Children())
        if (child->name.starts_with("Par"))
            pars.push_back(child);
}

void TiktokNotice::OnStart()
{
    Poster::OnStart();
    Start(Blink());
}

Routine TiktokNotice::Blink()
{
    // The highlights show for time2 and hide for time1: with the defaults, 1 s on and 0.2 s off.
    for (;;) {
        for (const Ref<Node>& par : pars)
            par->SetActive(true);
        co_await Seconds(time2);
        for (const Ref<Node>& par : pars)
            par->SetActive(false);
        co_await Seconds(time1);
    }
}

void TiktokNotice::AttachButtons()
{
    // The base call connects the close button; without it this poster could not be closed by that
    // button.
    Poster::AttachButtons();
    btnTiktok->onClick.Add(this, [this] {
        OpenLink(GetSettings().shortVideoLink);
        OnCloseButton();
    });
}

void UINoticePage::OnCreate()
{
    scrollRect = node->Get<ScrollView>("Scroll View");
    content = node->Find("Scroll View/Viewport/Content");
    tiktokMessage = content->Find("TiktokMessage");
    reviewMessage = content->Find("ReviewMessage");
    node->Get<Button>("title/btnback")->onClick.Add(this, [] {
        UI().CloseCurrentPanel(false);
        Audio().PlayEFF("fanhuijian");
    });
    // Read once at creation, so a flag that changes later does not show on a page that already
    // exists.
    reviewMessage->SetActive(SaveData().isSendReview);
    tiktokMessage->SetActive(SaveData().isSendTiktok);
}

void UINoticePage::ScrollToUnder()
{
    // Stops a running movement of the content first, so that it does not pull against the new
    // scroll.
    content->KillTweens();
    scrollRect->ScrollYTo(0, 0.2f);
}

void UINoticePage::OnEnable()
{
    ScrollToUnder();
    Audio().FadeBGM(1);
}

void UINoticePage::OnStart()
{
    UI().SetUITopAdapt(node);
    tiktokMessage->Get<Button>("Text/BtnTiktok")->onClick.Add(this, [] { OpenLink(GetSettings().shortVideoLink); });
    reviewMessage->Get<Button>("Text/BtnReview")->onClick.Add(this, [] {
        const LinkSettings& store = GetSettings().storeReviewLink;
        Plugins().URLJump(store.url, "", "");
    });
}

void UIShopPage::OnCreate()
{
    weChatFollow = node->Get<Image>("WeChatFollow");
    window = node->Get<Group>("WeChatFollow/Window");
    btnCloseFollow = node->Get<Button>("WeChatFollow/Window/BtnClose");
}

void UIShopPage::OnStart()
{
    btnCloseFollow->onClick.Add(this, [this] { HideWeChatFollow(); });
    Audio().FadeBGM(1);
    UI().SetUITopAdapt(node);
    node->Get<Button>("title/btnback")->onClick.Add(this, [] {
        UI().CloseCurrentPanel(false);
        Audio().PlayEFF("fanhuijian");
    });
    // Connects a button to a jump out of the game. The buttons made here share isJump, so while
    // one is animating, or the follow window is open, taps on them do nothing.
    const auto link = [this](const char* name, std::function<void()> open) {
        const Ref<Button> button = node->Get<Button>(name);
        // Removes earlier listeners, so that one tap opens one link.
        button->onClick.Clear();
        button->onClick.Add(this, [this, button, open] {
            if (isJump)
                return;
            isJump = true;
            URLAnim(button->node, open);
        });
    };
    link("tiktok", [] { OpenLink(GetSettings().shortVideoLink); });
    const Ref<Button> weChat = node->Get<Button>("weChat");
    weChat->onClick.Clear();
    weChat->onClick.Add(this, [this] { ShowWeChatFollow(); });
    link("bilibili", [] { OpenLink(GetSettings().videoSiteLink); });
    link("weibo", [] { OpenWebLink(GetSettings().microBlogLink); });
}

void UIShopPage::URLAnim(Ref<Node> tr, std::function<void()> act)
{
    Audio().CheckEff("anjian1");
    // The link opens after the 0.05 + 0.05 = 0.1 s press animation, and then the buttons are free
    // again.
    Sequence(tr).Append(tr->ScaleTo(0.9f, 0.05f)).Append(tr->ScaleTo(1, 0.05f)).OnComplete(this, [this, act] {
        act();
        isJump = false;
    });
}

void UIShopPage::ShowWeChatFollow()
{
    // Blocks the link buttons for as long as the window is open; HideWeChatFollow frees them.
    isJump = true;
    weChatFollow->node->KillTweens();
    window->node->KillTweens();
    weChatFollow->FadeTo(0.5f, 0.2f);
    window->FadeTo(1, 0.2f);
    window->interactable = true;
    window->node->ScaleTo(1, 0.2f).SetEase(Ease::OutBack);
}

void UIShopPage::HideWeChatFollow()
{
    isJump = false;
    // The tweens must end before the values are set, or a fade still running could make the window
    // visible again. The scale of 0.3 is where the next opening grows from.
    weChatFollow->node->KillTweens();
    window->node->KillTweens();
    weChatFollow->color = weChatFollow->color.WithAlpha(0);
    window->alpha = 0;
    window->interactable = false;
    window->node->SetScale(0.3f);
}

} // namespace game

#pragma once

#include "engine/input/Handlers.h"
#include "engine/ui/Button.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "framework/Framework.h"
#include "framework/ui/BasePanel.h"

// What keeps the player in touch with the studio: two one-time posters over the main page, the notice page and the
// links page. None of them writes the save data.

namespace game {

/// A one-time window over the main page. It pops up, and once closed flies into the main page's notice button.
class Poster : public Controller {
public:
    Ref<Group> cg;
    Ref<Image> img;
    Ref<Button> btnClose;

    void OnCloseButton();
    void HideToBar();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    /// Once the card starts to appear, its buttons answer.
    virtual void AttachButtons();
};

/// Asks the player to review the game. Its review button only changes its picture while pressed.
class ReviewNotice : public Poster, public PressHandler, public DragHandler {
public:
    Ref<Button> btnReview;

    void OnPointerDown(const PointerEvent& eventData) override;
    void OnPointerUp(const PointerEvent& eventData) override;
    void OnDrag(const PointerEvent& eventData) override;

private:
    void OnCreate() override;
    void ShowReviewButton(Vec2 screenPoint, bool isPressed);
};

/// Asks the player to follow the studio's short-video account. Its highlights blink.
class TiktokNotice : public Poster, public PressHandler {
public:
    Ref<Button> btnTiktok;
    std::vector<Ref<Node>> pars;
    float time1 = 0.2f;
    float time2 = 1;

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnStart() override;
    void AttachButtons() override;
    Routine Blink();
};

/// The messages that the studio has sent, the newest at the bottom.
class UINoticePage : public BasePanel {
public:
    Ref<Node> content;
    Ref<ScrollView> scrollRect;
    Ref<Node> tiktokMessage;
    Ref<Node> reviewMessage;

    void ScrollToUnder();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
};

/// Buttons to the studio's accounts, and a follow window that stays inside the game.
class UIShopPage : public BasePanel {
public:
    Ref<Button> btnCloseFollow;
    Ref<Image> weChatFollow;
    Ref<Group> window;
    bool isJump = false;

    void URLAnim(Ref<Node> tr, std::function<void()> act);
    void ShowWeChatFollow();
    void HideWeChatFollow();

private:
    void OnCreate() override;
    void OnStart() override;
};

} // namespace game

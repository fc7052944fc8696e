#pragma once

#include "engine/ui/Image.h"
#include "framework/Framework.h"
#include "framework/ui/BasePanel.h"

namespace game {

/// Cheers over the solved level, and leads on to the next level, a replay or home.
class UIWinPage : public BasePanel {
public:
    /// Two frames for each cheering figure.
    std::vector<SpritePtr> peopleAnimSprites;

    void OnEnter() override;
    void OnExit() override;
    void Describe(Fields& fields) override;

    void OnBtnNextClick();
    void OnBtnRePlayClick();
    void OnBtnHomeClick();

private:
    void OnCreate() override;
    void OnDisable() override;

    void PlayAnimation();
    Routine LikeAnim();
    Routine PlayPeopleAnim(int index);
    /// Swaps this page for a new overlay, without waking the main page.
    void ReturnToOverlay();

    Ref<Image> anim_people;
    Ref<Node> btn_next;
    Ref<Node> btn_restart;
    Ref<Node> btn_home;
    Ref<Node> winAnimRT;
};

} // namespace game

#pragma once

#include "framework/Framework.h"

namespace engine {
class Text;
} // namespace engine

namespace game {

/// A friend's post of a home-made cake, one like short of a thousand. One tap on the like button gives the last one.
class UIFriendsPage : public UILevel {
public:
    /// The like button's click: the button is gone at once, and the count goes up once the heart has sprung.
    void OnBtnlikeClick();

private:
    void OnCreate() override;
    Routine Like();

    Ref<Node> btnLike;
    Ref<Node> spineLike;
    Ref<Text> txtNum;
};

} // namespace game

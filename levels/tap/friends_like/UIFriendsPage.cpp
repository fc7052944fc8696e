/*
 * A click on the like button hides its picture, shows the heart and starts a routine that waits
 * for the heart's animation before it changes the count and wins.
 */
#include "levels/tap/friends_like/UIFriendsPage.h"

#include "engine/skeleton/Skeleton.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {
namespace {

const Color likedColour(0.9765625f, 0.453125f, 0.375f, 1);

} // namespace

REGISTER_COMPONENT(UIFriendsPage);

void UIFriendsPage::OnCreate()
{
    btnLike = node->Find("btn_like");
    spineLike = node->Find("spine_like");
    txtNum = node->Get<Text>("txt_num");
    btnLike->Get<Button>()->onClick.Add(this, [this] { OnBtnlikeClick(); });
}

void UIFriendsPage::OnBtnlikeClick()
{
    Audio().PlayEFF("eff_button3");
    spineLike->SetActive(true);
    // Without its picture the button is neither seen nor hit.
    btnLike->Get<Image>()->SetEnabled(false);
    Start(Like());
}

Routine UIFriendsPage::Like()
{
    // The win waits here along with the count, so the level does not end while the heart is still
    // playing.
    co_await spineLike->Get<Skeleton>()->Play("animation");
    txtNum->text = "1000";
    txtNum->color = likedColour;
    Win();
}

} // namespace game

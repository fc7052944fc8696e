/*
 * Turns taps on a feed's like buttons into likes and watches for the win. ToggleLike keeps a
 * post's state in whether its heart is active, and OnUpdate reads the same hearts, so no separate
 * flag has to be kept in step. Pausing locks the scrolling until resume.
 */
#include "levels/tap/moments/MomentsPage.h"

#include <charconv>

#include "engine/skeleton/Skeleton.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

namespace game {
namespace {

// Digits are read up to the first other character, so "12k" gives 12; text that does not start
// with a number, or one too big for an int, gives 0.
int ReadCount(const std::string& text)
{
    int count = 0;
    std::from_chars(text.data(), text.data() + text.size(), count);
    return count;
}

} // namespace

REGISTER_COMPONENT(MomentsPage);

void MomentsPage::OnCreate()
{
    for (const Ref<Node>& post : node->Find("main/Viewport/Content")->Children()) {
        hearts.push_back(post->Find("spine_like"));
        post->Get<Button>("Button")->onClick.Add(this, [this, post] { ToggleLike(post); });
    }
}

void MomentsPage::ToggleLike(Ref<Node> post)
{
    if (IsWin)
        return;
    Vibrate(13, 0, 0.7f, 0.6f);
    const Ref<Text> label = post->Get<Text>("Text");
    const int count = ReadCount(label->text);
    const Ref<Node> heart = post->Find("spine_like");
    if (heart->IsActive()) {
        label->text = std::to_string(count - 1);
        heart->SetActive(false);
    } else {
        label->text = std::to_string(count + 1);
        heart->SetActive(true);
        heart->Get<Skeleton>()->Play("animation");
    }
    Audio().PlayEFF("dianzan");
}

void MomentsPage::OnUpdate()
{
    if (std::ranges::all_of(hearts, [](const Ref<Node>& heart) { return heart->IsActive(); }))
        Win();
}

void MomentsPage::OnPause()
{
    node->Get<ScrollView>("main")->SetEnabled(false);
}

void MomentsPage::OnResume()
{
    node->Get<ScrollView>("main")->SetEnabled(true);
}

} // namespace game

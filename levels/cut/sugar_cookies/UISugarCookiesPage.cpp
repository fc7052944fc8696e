#include "levels/cut/sugar_cookies/UISugarCookiesPage.h"

#include "engine/core/Screen.h"

namespace game {
namespace {

constexpr float crumbleSeconds = 0.5f;
constexpr float slideSeconds = 0.8f;

bool IsChip(const Ref<Node>& node)
{
    return node->name.find("chip") != std::string::npos;
}

} // namespace

REGISTER_COMPONENT(UISugarCookiesPage);

void UISugarCookiesPage::OnCreate()
{
    chipNode = node->Find("chipNode");
}

void UISugarCookiesPage::OnPointerDown(const PointerEvent& event)
{
    if (willWin || IsGameLevelPaused())
        return;
    // From the picture under the finger outwards, up to the cookie.
    for (Ref<Node> hit = event.pressed; hit && hit != chipNode && hit != node; hit = hit->Parent()) {
        if (IsChip(hit)) {
            TakeAway(hit);
            return;
        }
        if (hit->name.find("star") != std::string::npos && !isRestart) {
            BreakStar(hit);
            return;
        }
    }
}

void UISugarCookiesPage::TakeAway(Ref<Node> chip)
{
    CheckWin(chip);
    const std::vector<std::string> clips{"bingganfangxia", "bingganfangxia2"};
    Audio().PlayRandomEFF(clips);
    Vibrate(18, 0, 0.8f, 0.8f);
    chip->KillTweens();
    std::erase_if(crumbling, [](const Tween& tween) { return !tween.IsRunning(); });
    crumbling.push_back(chip->ScaleTo(0, crumbleSeconds).OnComplete(this, [this, chip] {
        chip->SetActive(false);
        CheckWin();
    }));
}

void UISugarCookiesPage::BreakStar(Ref<Node> star)
{
    isRestart = true;
    const std::vector<std::string> clips{"bingganfangxia", "bingganfangxia2"};
    Audio().PlayRandomEFF(clips);
    star->ScaleTo(0, crumbleSeconds).OnComplete(this, [this, star] {
        star->SetActive(false);
        ReStart();
    });
}

void UISugarCookiesPage::CheckWin(Ref<Node> obj)
{
    for (const Ref<Node>& child : chipNode->Children())
        if (child != obj && child->IsActive() && IsChip(child))
            return;
    willWin = true;
}

void UISugarCookiesPage::CheckWin()
{
    for (const Ref<Node>& child : chipNode->Children())
        if (child->IsActive() && IsChip(child))
            return;
    Win();
}

void UISugarCookiesPage::ReStart()
{
    Failed();
    Audio().PlayEFF("cuowu");
    willWin = false;
    chipNode->MoveXTo(Screen::width, slideSeconds, Space::Anchored).OnComplete(this, [this] { Refresh(); });
}

void UISugarCookiesPage::Refresh()
{
    // A bit tapped in the last moments of the slide is still crumbling. If it was the last one the player has won;
    // otherwise it belongs to the broken cookie, and must neither hide a bit of the fresh one nor leave the taps
    // blocked.
    std::vector<Tween> running;
    running.swap(crumbling);
    if (willWin) {
        for (const Tween& tween : running)
            tween.Complete();
        return;
    }
    for (const Tween& tween : running)
        tween.Kill();
    willWin = false;
    for (const Ref<Node>& child : chipNode->Children()) {
        child->SetActive(true);
        child->SetScale(Vec3(1));
    }
    const float w = Screen::width;
    chipNode->SetAnchoredPosition({-w, 0});
    isRestart = false;
    chipNode->MoveXTo(0, slideSeconds, Space::Anchored);
}

} // namespace game

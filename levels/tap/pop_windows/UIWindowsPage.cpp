/*
 * Opens the pop-ups one by one over about two seconds while the player closes windows. Each window
 * joins FormList as it opens, and each close looks through that list for one still active. Windows
 * yet to open aren't in it, so keeping up with the flood wins early.
 */
#include "levels/tap/pop_windows/UIWindowsPage.h"

#include <algorithm>

#include "engine/ui/Button.h"

namespace game {
namespace {

constexpr int popupCount = 20;
constexpr float popupEvery = 0.1f;
/// A pop-up springs open from a little smaller than its size.
constexpr float popFrom = 0.85f;
constexpr float popSeconds = 0.12f;

} // namespace

REGISTER_COMPONENT(UIWindowsPage);

void UIWindowsPage::OnCreate()
{
    defaultForm = node->Find("form");
    FormList.push_back(defaultForm);
    BindClose(defaultForm);
    Start("InitForms", InitForms());
}

void UIWindowsPage::BindClose(Ref<Node> form)
{
    form->Get<Button>("close")->onClick.Add(this, [this, form] { OnBtnCloseForm(form); });
}

Routine UIWindowsPage::InitForms()
{
    for (int i = 0; i < popupCount; ++i) {
        const Ref<Node> form = node->Child(i);
        form->SetActive(true);
        // Set before the tween, which springs past full size and settles at 1.
        form->SetScale(popFrom);
        form->ScaleTo(Vec3(1), popSeconds).SetEase(Ease::OutBack);
        BindClose(form);
        FormList.push_back(form);
        Audio().PlayEFF("cuowu");
        Vibrate(25, 0, 0.5f, 0.5f);
        co_await Seconds(popupEvery);
    }
}

void UIWindowsPage::OnBtnCloseForm(Ref<Node> obj)
{
    Vibrate(15, 0, 0.8f, 0.4f);
    obj->SetActive(false);
    Audio().PlayEFF("shubiaodianji");
    if (std::ranges::none_of(FormList, [](const Ref<Node>& form) { return form->IsActive(); }))
        Win();
}

} // namespace game

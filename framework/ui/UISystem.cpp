/*
 * Keeps a stack of full-screen panels and one recorded temporary window, created under the main
 * canvas. Opening takes a panel from the cache or its template, runs its entry moment and pushes
 * it; closing pops it, runs its exit moment and then caches or destroys its node. The pausing
 * variants also switch the panel below. Confirm and loading windows replace each other through one
 * closing step.
 */
#include "framework/ui/UISystem.h"

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/scene/Template.h"
#include "framework/antiaddiction/panels/AntiAddictionQuitPanel.h"
#include "framework/core/SceneLayout.h"
#include "framework/resources/IResourceSystem.h"
#include "framework/ui/windows/ConfirmPanel.h"
#include "framework/ui/windows/UILoadMask.h"

namespace VaskFramework {
namespace {

/// The logical screen is one of the tall kind, whose top twenty-fourth may be hidden.
constexpr float notchHeight = Screen::height / 24;

/// A panel that fails in one of its moments must not leave the stack half changed.
void Tell(Ref<BasePanel> panel, void (BasePanel::*moment)(), std::string_view verb)
{
    // Copied first, so the log line does not depend on the panel once its moment has run.
    const std::string name = panel->node->name;
    Guarded(*panel, [&] { (*panel.*moment)(); });
    Log("UISystem: {}[{}]界面", verb, name);
}

} // namespace

void UISystem::OnInit()
{
    mMainCanvasRT = FindInScene(mainCanvasPath);
}

void UISystem::EnterGame()
{
    Resources().Create("builtin/UILogo", mMainCanvasRT);
}

void UISystem::ShowPanel(const std::string& panelName)
{
    // Only the top is compared: a panel of the same name deeper in the stack does not stop a
    // second one from opening.
    if (Top() && Top()->node->name == panelName)
        return;
    // Obtained before the panel below is touched, so a missing template leaves that one active.
    const Ref<BasePanel> panel = Obtain(panelName);
    if (!panel)
        return;
    if (const Ref<BasePanel> below = Top()) {
        below->node->SetActive(false);
        Tell(below, &BasePanel::OnPause, "暂停");
    }
    Push(panel, "进入");
}

void UISystem::OnlyShowPanel(const std::string& panelName)
{
    if (const Ref<BasePanel> panel = Obtain(panelName))
        Push(panel, "仅进入");
}

void UISystem::CloseCurrentPanel(bool needCache)
{
    if (!Pop(needCache, "关闭"))
        return;
    if (const Ref<BasePanel> below = Top()) {
        below->node->SetActive(true);
        Tell(below, &BasePanel::OnResume, "恢复");
    }
}

Ref<BasePanel> UISystem::Obtain(const std::string& panelName)
{
    // Taking the node out empties its slot, so one cached node cannot be on the stack twice. For a
    // new name, operator[] adds an empty slot, which counts as nothing cached.
    Ref<Node> page = std::exchange(mPanelCache[panelName], nullptr);
    if (page)
        page->SetActive(true);
    else
        page = Resources().Create(pageFolder + panelName, mMainCanvasRT, panelName);

    if (!page) {
        Log("未找到关卡：{}{}", pageFolder, panelName);
        return {};
    }
    const Ref<BasePanel> panel = page->Get<BasePanel>();
    // A page without a BasePanel cannot go on the stack, so it is removed, and the caller gets an
    // empty reference.
    if (!panel)
        page->Destroy();
    return panel;
}

void UISystem::Push(Ref<BasePanel> panel, std::string_view verb)
{
    // The panel is not on the stack yet while OnEnter runs: Top() still gives the one below, and a
    // panel opened from there would end up beneath this one.
    Tell(panel, &BasePanel::OnEnter, verb);
    mUIContainer.push_back(panel);
}

bool UISystem::Pop(bool needCache, std::string_view verb)
{
    // Top skips empty references but pop_back does not, so they are purged first; otherwise
    // pop_back could remove a different entry from the one Top returned.
    std::erase(mUIContainer, nullptr);
    const Ref<BasePanel> panel = Top();
    if (!panel)
        return false;
    // Popped before OnExit, so code called from there already sees the panel below as the top.
    mUIContainer.pop_back();
    Tell(panel, &BasePanel::OnExit, verb);

    // Keyed by the node's name, which must match the name that Obtain looks up. If the slot is
    // taken by another instance, this one is destroyed even when caching was asked for.
    Ref<Node>& cached = mPanelCache[panel->node->name];
    if (needCache && !cached) {
        cached = panel->node;
        cached->SetActive(false);
    } else {
        panel->node->Destroy();
    }
    return true;
}

Ref<BasePanel> UISystem::Top() const
{
    for (auto panel = mUIContainer.rbegin(); panel != mUIContainer.rend(); ++panel)
        if (*panel)
            return *panel;
    return {};
}

bool UISystem::CoversLevel() const
{
    const Ref<BasePanel> top = Top();
    return mTempPanel || (top && top->CoversLevel());
}

Ref<Node> UISystem::GetTopUI() const
{
    return Top() ? Top()->node : nullptr;
}

std::vector<Ref<Node>> UISystem::GetPanels() const
{
    std::vector<Ref<Node>> panels;
    for (const Ref<BasePanel>& panel : mUIContainer)
        if (panel)
            panels.push_back(panel->node);
    return panels;
}

void UISystem::ShowConfirmPanel(const std::string& confirmPanelName, const std::string& title,
                                Callback<> onConfirmEnter, Callback<> onConfirmCancle)
{
    // Loaded before the current window is closed, so an unknown name leaves that window open.
    const auto source = Resources().Load<Template>(windowFolder + confirmPanelName);
    if (!source)
        return LogError("未找到临时窗口：{}", confirmPanelName);
    CloseCurrentTempPanel();
    const auto window = source->Create(mMainCanvasRT, confirmPanelName)->Get<ConfirmPanel>();
    mTempPanel = window;
    window->SetInfo(title);
    window->OnConfirmEnter.Add(std::move(onConfirmEnter));
    window->OnConfirmCancle.Add(std::move(onConfirmCancle));
    // Last, so the text and both handlers are in place when the window starts.
    window->OnEnter();
}

void UISystem::ShowLoadingPanel(float loadingTime, const std::string& endText, Callback<> endAction,
                                Callback<> updateAction)
{
    CloseCurrentTempPanel();
    const auto mask = Resources().Create(UILoadMask::templatePath, mMainCanvasRT)->Get<UILoadMask>();
    // Recorded before its first tick, which may already close it.
    mTempPanel = mask;
    mask->OnEnter();
    mask->SetData(loadingTime, endText, std::move(endAction), std::move(updateAction));
}

void UISystem::ShowAntiAddictionQuitPanel()
{
    // Closes the recorded window but does not record the new one, so CoversLevel does not count it
    // either.
    CloseCurrentTempPanel();
    const std::string name = AntiAddictionQuitPanel::nodeName;
    Resources().Create(windowFolder + name, mMainCanvasRT, name)->Get<TempPanel>()->OnEnter();
}

void UISystem::CloseCurrentTempPanel()
{
    // The reference is cleared before OnExit, so a nested call finds nothing to close twice.
    if (const Ref<TempPanel> window = std::exchange(mTempPanel, nullptr))
        window->OnExit();
}

void UISystem::SetUITopAdapt(Ref<Node> rt)
{
    // For a rectangle centred on its pivot, a notch of 80 takes 40 off each end, and moving down
    // by 40 then lowers the top edge by 80 and leaves the bottom edge where it was.
    rt->SetExtraSize({0, -notchHeight});
    rt->SetAnchoredPosition({0, -notchHeight / 2});
}

} // namespace VaskFramework

/*
 * Declares the panel service, whose state is the canvas, the panel stack, a cache of closed panels
 * and one temporary window. The public panel calls are built from a few private steps: Obtain
 * finds or creates a panel, and Push and Pop change the stack.
 */
#pragma once

#include "framework/ui/BasePanel.h"
#include "framework/ui/IUISystem.h"
#include "framework/ui/TempPanel.h"

namespace VaskFramework {

/// Creates panels and windows from their templates, as children of the main canvas.
class UISystem : public AbstractSystem<IUISystem> {
public:
    Ref<Node> MainCanvas() const override { return mMainCanvasRT; }
    void EnterGame() override;

    void ShowPanel(const std::string& panelName) override;
    void CloseCurrentPanel(bool needCache) override;
    void OnlyShowPanel(const std::string& panelName) override;
    void OnlyCloseCurrentPanel(bool needCache) override { Pop(needCache, "仅关闭"); }
    Ref<Node> GetTopUI() const override;
    bool CoversLevel() const override;
    std::vector<Ref<Node>> GetPanels() const override;

    void ShowConfirmPanel(const std::string& confirmPanelName, const std::string& title, Callback<> onConfirmEnter,
                          Callback<> onConfirmCancle) override;
    void ShowLoadingPanel(float loadingTime, const std::string& endText, Callback<> endAction,
                          Callback<> updateAction) override;
    void ShowAntiAddictionQuitPanel() override;
    void CloseCurrentTempPanel() override;

    void SetUITopAdapt(Ref<Node> rt) override;

private:
    void OnInit() override;
    // The last entry that is not empty, or an empty reference.
    Ref<BasePanel> Top() const;
    /// From the cache, or else from its template.
    Ref<BasePanel> Obtain(const std::string& panelName);
    /// `verb` is for the log.
    void Push(Ref<BasePanel> panel, std::string_view verb);
    // Returns false when there was no panel to close, so the caller knows not to resume one.
    bool Pop(bool needCache, std::string_view verb);

    Ref<Node> mMainCanvasRT;
    // From the bottom up. Entries can become empty, so readers must skip those.
    std::vector<Ref<BasePanel>> mUIContainer;
    // Inactive closed panels, at most one for each name. An empty value means that none is
    // waiting.
    std::map<std::string, Ref<Node>> mPanelCache;
    Ref<TempPanel> mTempPanel;
};

} // namespace VaskFramework

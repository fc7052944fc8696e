#pragma once

#include "engine/scene/Node.h"
#include "framework/core/System.h"

namespace VaskFramework {

/// The language key of the warning that a loading mask usually leaves when it times out.
inline const std::string timeoutWarningKey = "请求超时，请稍后重试!";

/// The stack of full-screen panels, and the one temporary window over them.
class IUISystem : public ISystem {
public:
    /// The intro is over.
    bool IsEnterGame = false;

    /// The node of the main canvas. Its scale factor is 1: a screen pixel is a canvas unit.
    virtual Ref<Node> MainCanvas() const = 0;
    /// Creates the logo screen.
    virtual void EnterGame() = 0;

    /// Pushes the panel "prefabs/ui/page/" + name, hiding and pausing the one below.
    virtual void ShowPanel(const std::string& panelName) = 0;
    /// Pops the top panel, and shows and resumes the one below. A cached panel is reused by the next opening.
    virtual void CloseCurrentPanel(bool needCache) = 0;
    /// The same two, leaving the panel below as it is.
    virtual void OnlyShowPanel(const std::string& panelName) = 0;
    virtual void OnlyCloseCurrentPanel(bool needCache) = 0;
    /// Empty when the stack is.
    virtual Ref<Node> GetTopUI() const = 0;
    /// Whether the top panel or a temporary window lies over the running level, which then hears no input.
    virtual bool CoversLevel() const = 0;
    /// From the bottom up.
    virtual std::vector<Ref<Node>> GetPanels() const = 0;

    /// `title` is a key of the language table.
    virtual void ShowConfirmPanel(const std::string& confirmPanelName, const std::string& title,
                                  Callback<> onConfirmEnter = {}, Callback<> onConfirmCancle = {}) = 0;
    /// Calls `updateAction` every 0.03 s of real time until a video shows or the mask is closed.
    /// After `loadingTime` it calls `endAction` and leaves a warning with the text of the key `endText`.
    virtual void ShowLoadingPanel(float loadingTime, const std::string& endText, Callback<> endAction = {},
                                  Callback<> updateAction = {}) = 0;
    /// This window is not the temporary one: CloseCurrentTempPanel leaves it alone.
    virtual void ShowAntiAddictionQuitPanel() = 0;
    virtual void CloseCurrentTempPanel() = 0;

    /// Lowers the top edge of a full-screen rectangle, clear of a phone's notch.
    virtual void SetUITopAdapt(Ref<Node> rt) = 0;
};

} // namespace VaskFramework

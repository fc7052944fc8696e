#pragma once

#include "framework/Framework.h"

namespace game {

/// A diary open on a desktop, and twenty pop-ups that flood over it one after another. Closing every window that has
/// opened so far wins, even while more are still to come.
class UIWindowsPage : public UILevel {
public:
    /// The window that is open from the start.
    Ref<Node> defaultForm;
    /// The windows opened so far, the diary first.
    std::vector<Ref<Node>> FormList;

    /// Closes one window.
    void OnBtnCloseForm(Ref<Node> obj);

private:
    void OnCreate() override;
    /// Opens the pop-ups, the page's first twenty children, one every tenth of a second.
    Routine InitForms();
    void BindClose(Ref<Node> form);
};

} // namespace game

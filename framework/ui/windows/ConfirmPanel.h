#pragma once

#include "framework/ui/TempPanel.h"

namespace VaskFramework {

/// The base of windows that ask a question with two answers.
class ConfirmPanel : public TempPanel {
public:
    Signal<> OnConfirmEnter;
    Signal<> OnConfirmCancle;

    /// `info` is the question's key in the language table.
    virtual void SetInfo(const std::string& info) = 0;
};

} // namespace VaskFramework

#pragma once

#include "engine/input/InputEvent.h"
#include "engine/scene/Object.h"

namespace engine {

class Component;

/// A component that takes typing while it has the keyboard's focus.
class TypingHandler {
public:
    /// A key going down or repeating, a text, or an input method's composition.
    virtual void OnTyping(const InputEvent& event) = 0;
    virtual void OnFocusLost() = 0;
    /// Where on the screen the text is, for the input method's candidates.
    virtual Rect TypingArea() const = 0;
};

namespace Input {

/// Gives the keyboard to a component that is a TypingHandler, or to nobody. A press outside its node takes it away.
void SetFocus(Ref<Component> component);
Ref<Component> Focus();

} // namespace Input
} // namespace engine

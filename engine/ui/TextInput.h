#pragma once

#include "engine/input/Handlers.h"
#include "engine/input/Keyboard.h"
#include "engine/scene/Callback.h"
#include "engine/ui/Widget.h"

namespace engine {

class Text;

/// One line that the player types, pastes or composes with an input method. Tab goes on to the next field beside it.
class TextInput : public Widget, public PressHandler, public TypingHandler {
public:
    /// Shows the line; the child "Text" unless set. As much as fits its width is shown.
    Ref<Text> label;
    /// Active while the line is empty; the child "Placeholder" unless set.
    Ref<Node> placeholder;
    /// In characters.
    int maxLength = 64;
    /// Shows a dot for each character.
    bool secret = false;
    Signal<> onChanged;
    /// Enter was pressed.
    Signal<> onSubmit;

    std::string Value() const;
    void SetValue(std::string_view text);
    void Focus();
    bool HasFocus() const;

    void Describe(Fields& fields) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnTyping(const InputEvent& event) override;
    void OnFocusLost() override;
    Rect TypingArea() const override;

protected:
    void OnAssemble() override;
    void OnLateUpdate() override;
    void OnDisable() override;

private:
    void Insert(std::string_view text);
    void PressKey(Key key);
    void FocusNext();
    void Show();

    std::u32string line;
    std::u32string composition;
    int caret = 0;
    /// The first character in view, when the line is longer than the label.
    int firstShown = 0;
    Ref<Node> caretBar;
    double lastEditTime = 0;
};

} // namespace engine

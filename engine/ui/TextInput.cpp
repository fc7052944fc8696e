/*
 * Edits one line of text held as code points and shows the stretch of it that fits a label.
 * OnTyping changes the line, the caret or the uncommitted composition, then has Show rebuild the
 * label, and last reports a changed line. OnLateUpdate places the blinking bar from the caret, the
 * composition and firstShown, so it relies on Show having run after the last change to them.
 * Losing the focus drops both the composition and the bar.
 */
#include "engine/ui/TextInput.h"

#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

constexpr float caretWidth = 5;
constexpr float caretHeightShare = 1.1f;
constexpr float blinkSeconds = 1.1f;
constexpr char32_t secretDot = U'•';

std::string EncodeUtf8(std::u32string_view characters)
{
    constexpr unsigned char leadBits[] = {0x00, 0xC0, 0xE0, 0xF0};
    std::string text;
    for (const char32_t code : characters) {
        // Counts the bytes after the lead byte. U+20AC passes two of the limits, so it gets the
        // lead 0xE0 | 0x2 = 0xE2 and then 0x82 and 0xAC, six bits each.
        int following = (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
        text += static_cast<char>(leadBits[following] | code >> 6 * following);
        while (following-- > 0)
            text += static_cast<char>(0x80 | (code >> 6 * following & 0x3F));
    }
    return text;
}

} // namespace

REGISTER_COMPONENT(TextInput);

void TextInput::Describe(Fields& fields)
{
    Widget::Describe(fields);
    fields("label", label);
    fields("placeholder", placeholder);
    fields("maxLength", maxLength);
    fields("secret", secret);
}

void TextInput::OnAssemble()
{
    if (!label)
        label = node->Get<Text>("Text");
    if (!placeholder)
        placeholder = node->Find("Placeholder");
    Show();
}

std::string TextInput::Value() const
{
    return EncodeUtf8(line);
}

void TextInput::SetValue(std::string_view text)
{
    line.clear();
    caret = 0;
    // Insert filters this text and cuts it to maxLength just like typed text. onChanged then fires
    // even if the line ends up as it was.
    Insert(text);
    Show();
    onChanged();
}

void TextInput::Focus()
{
    Input::SetFocus(this);
    lastEditTime = Time::RealNow();
}

bool TextInput::HasFocus() const
{
    return Input::Focus().Get() == this;
}

void TextInput::OnPointerDown(const PointerEvent& event)
{
    if (!IsInteractable())
        return;
    Focus();
    // CaretAt counts within the visible part, so firstShown is added: 3 in the label with
    // firstShown 4 is 7 in the line. During a composition the caret stays, since the composed text
    // is shown at it.
    if (composition.empty())
        caret = std::min<int>(firstShown + label->CaretAt(ScreenToLocal(label->node, event.position)), line.size());
}

void TextInput::OnTyping(const InputEvent& event)
{
    // Compared at the end, so that moving the caret or typing a rejected character does not raise
    // onChanged.
    const std::u32string before = line;
    if (event.kind == InputEvent::Kind::Composition) {
        composition = DecodeUtf8(event.text);
    } else if (event.kind == InputEvent::Kind::Text) {
        // The committed text takes the place of the composed one; kept, the composition would be
        // shown beside it.
        composition.clear();
        Insert(event.text);
    } else if (composition.empty()) { // otherwise the keys are the input method's
        PressKey(event.key);
    }
    lastEditTime = Time::RealNow();
    Show();
    if (line != before)
        onChanged();
}

void TextInput::OnFocusLost()
{
    composition.clear();
    Show();
    if (caretBar)
        caretBar->Destroy();
}

Rect TextInput::TypingArea() const
{
    const View view = Camera::ViewOf(Camera::Of(node));
    const Rect area = node->WorldRect();
    return {view.WorldToScreen({area.min, 0}), view.WorldToScreen({area.max, 0})};
}

void TextInput::OnLateUpdate()
{
    if (!HasFocus())
        return;
    if (!IsInteractable())
        return Input::SetFocus({});
    if (!caretBar) {
        caretBar = label->node->AddChild("Caret");
        caretBar->SetSize({caretWidth, label->fontSize * caretHeightShare});
        caretBar->Add<Image>()->color = label->color;
    }
    // The label's text starts at firstShown and has the composition inserted at the caret. Caret
    // 9, two composed characters and firstShown 4 put the bar at position 7.
    caretBar->SetLocalPosition(label->CaretPosition(caret + std::ssize(composition) - firstShown));
    // Lit for the first 0.55 of every 1.1 seconds since the last edit or focus, so the bar is
    // visible right after a key.
    caretBar->Get<Image>()->SetEnabled(Wrap(Time::RealNow() - lastEditTime, blinkSeconds) < blinkSeconds / 2);
}

void TextInput::OnDisable()
{
    if (HasFocus())
        Input::SetFocus({});
}

void TextInput::Insert(std::string_view text)
{
    // Control characters are dropped, which keeps pasted text on one line: "a\nb" goes in as "ab".
    // Characters beyond maxLength are dropped too, without notice.
    for (const char32_t code : DecodeUtf8(text))
        if (code >= U' ' && code != U'\x7F' && std::ssize(line) < maxLength)
            line.insert(caret++, 1, code);
}

void TextInput::PressKey(Key key)
{
    const int length = std::ssize(line);
    switch (key) {
    case Key::Left:
    case Key::Right:
        caret = std::clamp(caret + (key == Key::Left ? -1 : 1), 0, length);
        break;
    case Key::Home:
    case Key::End:
        caret = key == Key::Home ? 0 : length;
        break;
    case Key::Backspace:
        if (caret > 0)
            line.erase(--caret, 1);
        break;
    case Key::Delete:
        // Needs no check, as erasing at the very end of a string is allowed and removes nothing.
        // Backspace needs one, or the caret would become -1.
        line.erase(caret, 1);
        break;
    case Key::Paste:
        return Insert(Platform::Current().Clipboard());
    case Key::Tab:
        return FocusNext();
    case Key::Enter:
        return onSubmit();
    case Key::Escape:
        return Input::SetFocus({});
    default:
        break;
    }
}

void TextInput::FocusNext()
{
    std::vector<Ref<TextInput>> fields = node->Parent()->GetInChildren<TextInput>();
    // This field is kept even when it is not interactable, because the search below must find it.
    // After the last field comes the first, and a field with no other to go to focuses itself.
    std::erase_if(fields, [this](const auto& field) { return field.Get() != this && !field->IsInteractable(); });
    const auto next = std::ranges::find(fields, Ref(this)) + 1;
    (next == fields.end() ? fields.front() : *next)->Focus();
}

void TextInput::Show()
{
    std::u32string whole = std::u32string(line).insert(caret, composition);
    if (secret)
        whole.assign(whole.size(), secretDot);
    if (placeholder)
        placeholder->SetActive(whole.empty());
    if (!label)
        return;

    label->wrap = false;
    // The whole text goes in first because CaretPosition measures what the label holds. It is cut
    // to the visible part at the end.
    label->text = EncodeUtf8(whole);
    const int length = std::ssize(whole);
    const auto fits = [this](int from, int to) {
        return label->CaretPosition(to).x - label->CaretPosition(from).x <= label->node->Size().x;
    };
    int end = caret + std::ssize(composition);
    // Keeps the caret in view while moving the view little. With room for 5 equal characters,
    // firstShown 0, the caret at 8 and a length of 10, firstShown rises to 3 and characters 3 to 7
    // are shown.
    firstShown = std::min(firstShown, end);
    while (firstShown < end && !fits(firstShown, end))
        ++firstShown;
    while (end < length && fits(firstShown, end + 1))
        ++end;
    // Fills the room left when characters were deleted near the end, which would otherwise leave
    // earlier ones hidden.
    while (firstShown > 0 && fits(firstShown - 1, end))
        --firstShown;
    label->text = EncodeUtf8(whole.substr(firstShown, end - firstShown));
}

} // namespace engine

/*
 * Types into text fields through simulated input events and compares the stored value with the
 * text on the label. A tap gives a field the focus, and text, composition and key events then go
 * to it until a tap elsewhere, Tab or deactivation takes the focus away. The two differ on
 * purpose: the label can show an unfinished composition or a scrolled part of the value.
 */
#include "engine/assets/Assets.h"
#include "engine/platform/Files.h"
#include "engine/platform/ScriptedPlatform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextFitter.h"
#include "engine/ui/TextInput.h"
#include "tests/support/PointerTest.h"

namespace engine {
namespace {

/// Two fields, each with room for five Chinese characters.
class TypingTest : public PointerTest {
protected:
    // At font size 100 five full-width characters take about 500 of the label's 510. The input
    // component is added last, when its two children exist, and the tests then reach them through
    // its label and placeholder.
    Ref<TextInput> AddField(float y)
    {
        const Ref<Node> node = AddBox(canvas, "field", {0, y}, {600, 150});
        node->AddChild("Placeholder");
        const Ref<Text> label = node->AddChild("Text")->Add<Text>();
        label->node->SetSize({510, 150});
        label->font = font;
        label->fontSize = 100;
        label->align = Align::Left;
        return node->Add<TextInput>();
    }

    static void Type(const char* text) { Perform(InputEvent::Text(text)); }
    static void Strike(std::initializer_list<Key> keys)
    {
        for (const Key key : keys)
            Perform(InputEvent::KeyDown(key));
    }

    ScriptedPlatform platform;
    // Members are initialised in this order, and it matters: the font is given a pointer into
    // these bytes, and the fields below put the font on their labels.
    const std::string fontFile = ReadFile(TOVEL_FONT_FILE).value();
    FontPtr font = std::make_shared<Font>(
        AssetData{{}, {reinterpret_cast<const std::uint8_t*>(fontFile.data()), fontFile.size()}});
    Ref<TextInput> name = AddField(0);
    Ref<TextInput> number = AddField(-300);
};

TEST_F(TypingTest, ComposesAndEditsAtTheCaret)
{
    Type("no focus");
    finger.Tap({});
    Perform(InputEvent::Composition("zhang"));
    // During a composition Backspace belongs to the input method, so the field must leave the
    // label and the value alone.
    Strike({Key::Backspace});
    EXPECT_EQ(name->label->text, "zhang");
    EXPECT_EQ(name->Value(), "");
    EXPECT_FALSE(name->placeholder->IsActive());

    // The committed text replaces the composition. Left steps before the é, Backspace removes 三,
    // Home goes to the front and Delete removes 张. The character that stays takes four bytes in
    // UTF-8, so the caret must move by characters and not by bytes.
    Type("张𠮷三é");
    Strike({Key::Left, Key::Backspace, Key::Home, Key::Delete});
    EXPECT_EQ(name->Value(), "𠮷é");

    name->SetValue("一二三");
    // The text starts at the label's left edge, -255, so the gap after the first character lies
    // near -155, and a tap at -150 puts the caret there.
    finger.Tap({-150, 0});
    Type("点");
    EXPECT_EQ(name->Value(), "一点二三");

    finger.Tap({0, 900});
    Type("lost");
    EXPECT_EQ(name->Value(), "一点二三");
}

TEST_F(TypingTest, TabMovesOnAndAPasteIsOneBoundedLineWhoseEndIsInView)
{
    number->maxLength = 7;
    platform.clipboard = "一二\n三四五六七八";
    finger.Tap({});
    Strike({Key::Tab, Key::Paste});
    // The line break is dropped, and the eighth character exceeds the maximum of 7. With the caret
    // at the end, the label shows the last five characters.
    EXPECT_EQ(number->Value(), "一二三四五六七");
    EXPECT_EQ(number->label->text, "三四五六七");
    // The field is full, so the space is refused, and the label shows the front of the unchanged
    // value. The key counts as used by the field, so the game does not see it held.
    Strike({Key::Home, Key::Space});
    EXPECT_EQ(number->label->text, "一二三四五");
    EXPECT_FALSE(Input::IsHeld(Key::Space));

    number->node->SetActive(false);
    EXPECT_FALSE(Input::Focus());
}

TEST_F(TypingTest, AFittedLabelGrowsWithItsWords)
{
    const Ref<Text> label = name->label;
    label->wrap = true;
    label->node->Add<TextFitter>();
    label->text = "一二三四五六";
    RunFrames(1);
    // Five of the six characters fit into the width of 510 and the sixth wraps, so the label keeps
    // its width and becomes two lines high.
    EXPECT_THAT(label->node->Size(), IsAt(510, 2 * label->fontSize * label->lineHeight));
}

} // namespace
} // namespace engine

/*
 * Lays out and draws Chinese and mixed text with a font read from disk. Line breaks are checked
 * through caret positions alone, without a shot, while glyphs, outline and shifted corners are
 * checked by pixels. The fixture gives the text its font before a test sets words and size.
 */
#include "engine/ui/Text.h"
#include "engine/assets/Assets.h"
#include "tests/engine/render/RenderTest.h"

#include <fstream>
#include <sstream>

namespace engine {
namespace {

class TextTest : public RenderTest {
protected:
    TextTest()
    {
        std::ostringstream file;
        file << std::ifstream(TOVEL_FONT_FILE, std::ios::binary).rdbuf();
        // The font data only points into these bytes, so the shared pointer goes along with it to
        // keep them alive.
        const auto bytes = std::make_shared<std::string>(file.str());
        text->font = std::make_shared<Font>(
            AssetData{{}, {reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()}, bytes});
    }

    /// How many characters each line has.
    std::vector<int> LineLengths() const
    {
        std::vector<int> lengths;
        for (int at = 0; at < text->CharacterCount(); ++at) {
            // A line starts where the caret's height differs from that of the character before;
            // empty text gives no lines.
            if (at == 0 || text->CaretPosition(at).y != text->CaretPosition(at - 1).y)
                lengths.push_back(0);
            ++lengths.back();
        }
        return lengths;
    }

    Ref<Text> text = canvas->AddChild("text")->Add<Text>();
};

TEST_F(TextTest, LinesBreakWhereChineseAllows)
{
    text->fontSize = 100;
    text->node->SetSize({400, 400});
    // Four characters of 100 fit into 400. A comma may not begin a line nor an opening bracket end
    // one, so a character moves down early; the space and the newline count towards the line they
    // end.
    for (const auto& [words, lengths] : std::vector<std::pair<std::string, std::vector<int>>>{{"一二三四五六", {4, 2}},
                                                                                              {"一二三四，五", {3, 3}},
                                                                                              {"一二三《四》", {3, 3}},
                                                                                              {"一二三abc", {3, 3}},
                                                                                              {"ab cdefgh", {3, 6}},
                                                                                              {"一\n二\xff", {2, 2}}}) {
        text->text = words;
        EXPECT_EQ(LineLengths(), lengths) << words;
    }

    text->text = "一二三四五";
    text->align = Align::Right;
    EXPECT_EQ(text->PreferredSize(), Vec2(400, 270));
    EXPECT_EQ(text->CaretPosition(5).x, 200);
    // The fifth character stands alone on the second line, from x 100 to 200, and 110 is nearer
    // its front.
    EXPECT_EQ(text->CaretAt({110, -60}), 4);
}

TEST_F(TextTest, ChineseIsDrawnCentredWithItsOutlineAndCanHop)
{
    text->text = "十口";
    text->fontSize = 600;
    text->color = red;
    text->bold = true;
    text->outline = 100;
    text->outlineColor = green;
    Shoot();
    EXPECT_THAT(At(-300, -150), Looks(red));
    EXPECT_THAT(At(-380, -150), Looks(green));
    EXPECT_THAT(At(-520, -250), Looks(black));
    // The middle of the second character is hollow.
    EXPECT_THAT(At(300, 0), testing::Not(Looks(red)));

    for (Vec2& shift : text->CornerShifts(0))
        shift.y += 800;
    Shoot();
    EXPECT_THAT(At(-300, 650), Looks(red));
    EXPECT_THAT(At(-300, -150), Looks(black));
}

} // namespace
} // namespace engine

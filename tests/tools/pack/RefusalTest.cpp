/*
 * Feeds the packer faulty templates, sheets and level orders, and checks that each is refused with
 * the right file, line and cause. A failed pack must also leave the output as it was. Each case is
 * placed on a known line of its file, so the expected prefix can be the same for a whole table.
 */
#include "tests/tools/pack/PackTest.h"
#include "tools/pack/common/Files.h"

#include <filesystem>

namespace pack {
namespace {

using testing::StartsWith;

// Ends with a line break so that markup added after it starts on the third line of art.svg. The
// tray holds one egg but not two: 2 * 200 is wider than 300 and 2 * 100 higher than 150.
const std::string art = "<rect id='egg' width='200' height='100'/><g id='tray' data-box='0 500 300 150'/>\n";

TEST_F(PackTest, RefusesAWrongTemplateAndKeepsTheLastGoodBundles)
{
    Draw(art);
    ASSERT_EQ(TryPack(), "");
    // Keeps the bytes of a good pack, to compare once all the refusals are through.
    const std::string good = ReadFile(options.output + "/prefabs");
    // Each pair is a node and the start of the cause. The division fails in the loop's first turn,
    // where $ is 0. The last node is broken YAML, for which only the file and line are checked, as
    // the empty cause matches whatever follows.
    const std::pair<const char*, const char*> cases[] = {
        {"{sprit: egg}", "unknown key 'sprit'"},
        {"{sprite: hen}", "unknown sprite 'hen'"},
        {"{sprite: egg@glow}", "unknown derived sprite"},
        {"{sprite: tray}", "'tray' is a marker"},
        {"{Hen: {}}", "unknown component 'Hen'"},
        {"{ProbePage: {pint: 1}}", "ProbePage has no field 'pint'"},
        {"{ProbePage: {point: 1}}", "'point' takes a list of 2 numbers"},
        {"{ProbePage: {other: ../hen}}", "there is no node '../hen'"},
        {"{ProbePage: {clip: cluck}}", "unknown clip 'cluck'"},
        {"{Image: {material: {shader: wavy}}}", "unknown shader 'wavy'"},
        {"{sprite: egg, tint: red}", "'tint' takes a colour"},
        {"{name: a, name: b}", "'name' is given twice"},
        {"{for: hen*, do: {sprite: $}}", "no sprite matches 'hen*'"},
        {"{for: 0..1, do: {angle: '${1 / $}'}}", "cannot work out '1 / 0'"},
        {"{for: 1..2, do: {sprite: egg, scatter: tray}}", "2 nodes do not fit into 'tray'"},
        {"{sprite: egg]", ""},
    };
    for (const auto& [node, cause] : cases) {
        // Describe puts children on the third line and the good node on the fourth, so the faulty
        // one is on the fifth, which the message must name.
        Describe(std::string("children:\n  - {name: fine}\n  - ") + node);
        EXPECT_THAT(TryPack(), StartsWith(std::string("levels/tap/probe/level.yaml:5: ") + cause));
    }
    EXPECT_EQ(ReadFile(options.output + "/prefabs"), good);
}

TEST_F(PackTest, RefusesAWrongSheet)
{
    // In these cases the template is the plain one from the constructor, so only the sheet can be
    // at fault. 'jigsaw 3' lacks its second number. The last case exports to two folders, but a
    // bundle knows its assets by the last part of the path alone, so both are x.
    const std::pair<const char*, const char*> cases[] = {
        {"<g id='a'></rect>", "Opening and ending tag mismatch"},
        {"<g id='egg'/>", "the id 'egg' is already given"},
        {"<use id='a' href='#hen'/>", "nothing has the id 'hen'"},
        {"<rect width='9' height='9'/>", "this <rect> belongs to no sprite"},
        {"<g id='a'/>", "'a' draws nothing"},
        {"<use id='a' href='#egg' data-pivto='1 1'/>", "unknown attribute 'data-pivto'"},
        {"<g id='a' data-cut='#egg' data-into='jigsaw 3'/>", "data-into is"},
        {"<use id='a' href='#egg' data-export='../x'/>", "'../x' is no path"},
        {"<use id='a' href='#egg' data-export='atles/a/x'/><use id='b' href='#egg' data-export='atles/b/x'/>",
         "the bundle 'atles' already has an asset 'x'"},
    };
    for (const auto& [markup, cause] : cases) {
        Draw(art + markup);
        EXPECT_THAT(TryPack(), StartsWith(std::string("levels/tap/probe/art.svg:3: ") + cause));
    }
    // No pack has succeeded in this test, so not even the output folder may have been made.
    EXPECT_FALSE(std::filesystem::exists(options.output));
}

TEST_F(PackTest, TheOrderAndTheLevelFoldersMustAgree)
{
    // A folder without a level.yaml does not count as a level: its sheet is not even SVG, yet no
    // message below is about it.
    Write("levels/tap/unfinished/art.svg", "not yet a level");
    Write("levels/order.txt", "# none\n");
    // The fault is reported where the page is named: in level.yaml if the order lacks it, in
    // order.txt if no level has it.
    EXPECT_THAT(TryPack(), StartsWith("levels/tap/probe/level.yaml:2: 'ProbePage' is missing from"));
    Write("levels/order.txt", "ProbePage\nHenPage\n");
    EXPECT_THAT(TryPack(), StartsWith("levels/order.txt:2: no level.yaml has the page 'HenPage'"));
    // The order still lists HenPage, but a pack limited to chosen levels does not insist that
    // every listed page exists.
    options.levels = {"probe"};
    EXPECT_EQ(TryPack(), "");
}

} // namespace
} // namespace pack

#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

/// A tile shows the colour that it is named after.
bool IsRight(const Seen& tile)
{
    return tile.PictureName().find(tile.Name()) != std::string::npos;
}

} // namespace

PLAYTHROUGH(UIMosaicPage)
{
    const std::vector<Seen> tiles = page["mosaicNode"].Children();
    constexpr int rowLength = 10;

    // The sky at the top is set fast: a tap there changes nothing.
    const Seen fixed = tiles.front();
    const std::string before = fixed.PictureName();
    co_await finger.Tap(fixed);
    co_await Seconds(0.3f);
    ExpectNotWon();
    Expect(fixed.PictureName() == before, "a tile outside the laid-wrong part to stay as it is");

    // A sweep along the lowest row moves each tile it passes on by one colour.
    const int last = static_cast<int>(tiles.size()) - rowLength;
    std::vector<Vec2> sweep;
    for (int column = 5; column < rowLength; ++column)
        sweep.push_back(tiles[last + column].Position());
    const Seen swept = tiles[last + 7];
    const std::string sweptBefore = swept.PictureName();
    co_await finger.Trace(sweep, 900);
    co_await Seconds(0.3f);
    Expect(swept.PictureName() != sweptBefore, "a swept tile to change");

    // Then every tile that is still wrong, tap by tap.
    for (const Seen& tile : tiles)
        for (int taps = 0; taps < 3 && !IsRight(tile); ++taps) {
            co_await finger.Tap(tile);
            co_await Seconds(0.12f);
        }
}

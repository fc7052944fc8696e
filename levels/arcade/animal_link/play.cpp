/*
 * Plays the board through: it first taps two tiles that do not belong together and checks that
 * this wins nothing, then clears the board pair by pair. The tiles are read afresh before each
 * pair, because a round changes the board, and Settle runs between rounds so that the next tap
 * does not fall into an animation.
 */
#include <optional>
#include <string>
#include <vector>

#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

const std::vector<std::string> animals = {"Rabbit", "Mouse", "Frog",   "Caattle", "Bear",
                                          "Dog",    "Coala", "Monkey", "Cat",     "Panda"};

bool IsPicture(const std::string& name)
{
    for (const std::string& animal : animals)
        if (name == animal || name == animal + "Food")
            return true;
    return false;
}

bool IsPair(const std::string& a, const std::string& b)
{
    // Two tiles with the same picture are no pair, and Cat with CatFood is one in either order.
    return a != b && (a + "Food" == b || b + "Food" == a);
}

std::vector<Seen> Tiles()
{
    std::vector<Seen> tiles;
    for (const Seen& child : page.Children())
        if (IsPicture(child.Name()))
            tiles.push_back(child);
    return tiles;
}

/// A tile that has been turned up and waits for its partner stays a little larger than the rest.
std::optional<Seen> Chosen(const std::vector<Seen>& tiles)
{
    // A waiting tile rests at scale 1.1 and the others at 1, so 1.05 tells them apart once the
    // swelling has ended.
    for (const Seen& tile : tiles)
        if (tile.Scale().x > 1.05f)
            return tile;
    return std::nullopt;
}

std::optional<Seen> PartnerOf(const Seen& tile, const std::vector<Seen>& tiles)
{
    for (const Seen& other : tiles)
        if (other != tile && IsPair(tile.Name(), other.Name()))
            return other;
    return std::nullopt;
}

/// Waits until neither mark shows and the tiles have settled.
Routine Settle()
{
    co_await Seconds(0.4f);
    while (page["True"].IsShown() || page["False"].IsShown())
        co_await Seconds(0.1f);
    co_await Seconds(0.6f);
}

} // namespace

PLAYTHROUGH(AnimalLinkPage)
{
    co_await Settle();
    // Two animals side by side look like a pair, but only an animal and its own food go together.
    std::vector<Seen> tiles = Tiles();
    // A tile already waiting would turn the first of these two taps into a second one, so the
    // wrong pair is tried only when none is chosen.
    if (!Chosen(tiles)) {
        std::optional<Seen> first, second;
        for (std::size_t i = 0; i < tiles.size() && !second; ++i)
            for (std::size_t j = i + 1; j < tiles.size() && !second; ++j)
                if (!IsPair(tiles[i].Name(), tiles[j].Name())) {
                    first = tiles[i];
                    second = tiles[j];
                }
        if (second) {
            co_await finger.Tap(*first);
            co_await Seconds(0.2f);
            co_await finger.Tap(*second);
            co_await Settle();
        }
    }
    ExpectNotWon();

    while (!IsWon()) {
        tiles = Tiles();
        if (tiles.empty())
            break;
        const std::optional<Seen> chosen = Chosen(tiles);
        Seen first = chosen ? *chosen : tiles.front();
        std::optional<Seen> partner = PartnerOf(first, tiles);
        // Looks further only if the front tile has no partner. A tile already chosen cannot be
        // swapped for another, since the page ignores a tap on it.
        for (std::size_t i = 0; !partner && !chosen && i < tiles.size(); ++i) {
            first = tiles[i];
            partner = PartnerOf(first, tiles);
        }
        Expect(partner.has_value(), "every picture left has its partner on the board");
        if (!partner)
            break;
        if (!chosen) {
            co_await finger.Tap(first);
            co_await Seconds(0.2f);
        }
        co_await finger.Tap(*partner);
        co_await Settle();
    }
}

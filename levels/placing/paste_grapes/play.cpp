#include "tools/playtest/play/Puzzles.h"

using namespace playtest;

namespace {

constexpr float onSpot = 15;
const Vec2 corner{-45, -45};

/// The stickers that lie on no gap, and those that lie on a gap that another already covers.
std::vector<Seen> LooseStickers(const std::vector<Seen>& stickers, const std::vector<Seen>& spots)
{
    std::vector<Seen> loose = stickers;
    for (const Seen& spot : spots)
        for (auto it = loose.begin(); it != loose.end(); ++it)
            if (Distance(it->Position(), spot.Position()) < onSpot) {
                loose.erase(it);
                break;
            }
    return loose;
}

std::vector<Seen> FreeSpots(const std::vector<Seen>& stickers, const std::vector<Seen>& spots)
{
    std::vector<Seen> free;
    for (const Seen& spot : spots)
        if (std::none_of(stickers.begin(), stickers.end(),
                         [&](const Seen& sticker) { return Distance(sticker.Position(), spot.Position()) < onSpot; }))
            free.push_back(spot);
    return free;
}

} // namespace

PLAYTHROUGH(PasteGrapesPage)
{
    const std::vector<Seen> stickers = page.Children("Grape");
    const std::vector<Seen> spots = page["spots"].Children();

    // Every gap but one gets a sticker, and the last sticker goes on a gap that is covered already: a gap holds one
    // sticker, so that is no win.
    for (int round = 0; round < 3 && FreeSpots(stickers, spots).size() > 1; ++round) {
        std::vector<Seen> loose = LooseStickers(stickers, spots);
        std::vector<Seen> free = FreeSpots(stickers, spots);
        for (std::size_t index = 0; index + 1 < free.size() && index < loose.size(); ++index)
            co_await PeelAndLay(loose[index], corner, free[index].Position());
    }
    if (!IsWon()) {
        const std::vector<Seen> loose = LooseStickers(stickers, spots);
        const std::vector<Seen> free = FreeSpots(stickers, spots);
        const auto covered = std::find_if(spots.begin(), spots.end(), [&](const Seen& spot) {
            return std::find(free.begin(), free.end(), spot) == free.end();
        });
        if (!loose.empty() && covered != spots.end()) {
            co_await PeelAndLay(loose.front(), corner, covered->Position() + Vec2(6, -4));
            co_await Seconds(0.3f);
            ExpectNotWon();
        }
    }

    // Then each sticker that is not on a gap of its own goes to a free one.
    for (int round = 0; round < 4 && !IsWon(); ++round) {
        std::vector<Seen> loose = LooseStickers(stickers, spots);
        std::vector<Seen> free = FreeSpots(stickers, spots);
        for (std::size_t index = 0; index < free.size() && index < loose.size() && !IsWon(); ++index)
            co_await PeelAndLay(loose[index], corner, free[index].Position());
    }
}

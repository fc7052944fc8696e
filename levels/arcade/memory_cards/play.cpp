#include "tools/playtest/play/Play.h"

#include <algorithm>
#include <map>

using namespace playtest;

namespace {

/// The time a turn, a turn back or a trip to the stack takes, with room to spare.
constexpr float settleSeconds = 1.3f;

std::vector<Seen> Cards()
{
    return page["cards"].Children();
}

/// On the stack: matched, and never to be turned again.
bool IsCleared(const Seen& card)
{
    return Distance(card.Position(), page["clearCards"].Position()) < 30;
}

} // namespace

PLAYTHROUGH(MemoryGamePage)
{
    co_await Seconds(2); // the deal
    // What each card showed when it was turned up.
    std::vector<std::pair<Seen, std::string>> seen;
    const auto known = [&](const Seen& card) {
        const auto found = std::ranges::find(seen, card, &std::pair<Seen, std::string>::first);
        return found == seen.end() ? std::string() : found->second;
    };
    const auto turn = [&](Seen card) -> Routine {
        // A card left face up by earlier play may have taken this one to the stack meanwhile.
        if (IsCleared(card))
            co_return;
        co_await finger.Tap(card);
        co_await Seconds(0.4f);
        if (known(card).empty())
            seen.emplace_back(card, card.Name());
    };
    bool madeMistake = false;
    while (!IsWon()) {
        std::vector<Seen> open;
        for (const Seen& card : Cards())
            if (!IsCleared(card))
                open.push_back(card);
        if (open.empty()) {
            co_await NextFrame();
            continue;
        }
        // A pair already seen, once the mistake is made.
        std::map<std::string, std::vector<Seen>> byFace;
        for (const Seen& card : open)
            if (!known(card).empty())
                byFace[known(card)].push_back(card);
        const auto pair = std::ranges::find_if(byFace, [](const auto& entry) { return entry.second.size() == 2; });
        if (madeMistake && pair != byFace.end()) {
            co_await turn(pair->second[0]);
            co_await turn(pair->second[1]);
            co_await Seconds(settleSeconds);
            continue;
        }
        const auto unseen = std::ranges::find_if(open, [&](const Seen& card) { return known(card).empty(); });
        const Seen first = unseen != open.end() ? *unseen : open.front();
        co_await turn(first);
        const std::string face = known(first);
        Seen second;
        for (const Seen& card : open)
            if (card != first && !known(card).empty() && (known(card) == face) == madeMistake)
                second = card;
        // The mistake, made on purpose once a card is known: one that is surely not the first card's match.
        if (!second)
            for (const Seen& card : open)
                if (card != first && known(card).empty()) {
                    second = card;
                    break;
                }
        if (!second) {
            co_await Seconds(settleSeconds);
            continue;
        }
        co_await turn(second);
        if (known(second) != face) {
            madeMistake = true;
            ExpectNotWon();
        }
        co_await Seconds(settleSeconds);
    }
}

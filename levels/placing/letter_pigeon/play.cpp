#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

/// The text before the "_" of a letter's name: the start of its pigeon's name.
std::string ColourOf(const std::string& letter)
{
    return letter.substr(0, letter.find('_'));
}

/// Letters that lie loose on the page, with a pigeon still waiting for them.
std::vector<Seen> LooseLetters()
{
    std::vector<Seen> letters;
    for (const Seen& child : page.Children())
        if (child.Name().find('_') != std::string::npos && child.IsShown() && child.Grip() &&
            page.Find(ColourOf(child.Name()) + "Pigeon"))
            letters.push_back(child);
    return letters;
}

} // namespace

PLAYTHROUGH(LetterPigeonPage)
{
    // A letter offered to another pigeon comes flying back out, and can be taken again.
    const std::vector<std::string> colours{"Red", "Blue", "Green", "Yellow"};
    for (const Seen& letter : LooseLetters()) {
        const auto other = std::ranges::find_if(colours, [&](const std::string& colour) {
            return colour != ColourOf(letter.Name()) && page.Find(colour + "Pigeon");
        });
        if (other == colours.end())
            continue;
        const std::string name = letter.Name();
        co_await finger.Carry(letter, page[*other + "Pigeon"]);
        co_await Seconds(2);
        const std::vector<Seen> back = page.Children(name);
        Expect(!back.empty() && back.front().Grip(), "a letter for another pigeon to be thrown back out");
        ExpectNotWon();
        break;
    }

    constexpr int mostCarries = 40;
    for (int carries = 0; !IsWon(); ++carries) {
        Expect(carries < mostCarries, "every letter to reach its pigeon");
        const std::vector<Seen> letters = LooseLetters();
        if (letters.empty()) {
            // A letter is still in flight, or the last pigeon is full.
            co_await Seconds(0.5f);
            continue;
        }
        const Seen letter = letters.front();
        co_await finger.Carry(letter, page[ColourOf(letter.Name()) + "Pigeon"]);
        co_await Seconds(0.6f);
    }
}

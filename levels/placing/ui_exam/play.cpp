#include <cmath>
#include <string>

#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

/// The number that completes a row's equation, read off its words: the factor first, the product last.
std::string AnswerOf(const Seen& row)
{
    const std::string words = row.Words();
    const int factor = std::stoi(words.substr(0, words.find(' ')));
    const int product = std::stoi(words.substr(words.find('=') + 1));
    return std::to_string(product / factor);
}

Seen CardNamed(const std::string& number)
{
    for (const Seen& card : page["answerNode"].Children())
        if (card.Name() == number)
            return card;
    return {};
}

/// The rows still to answer.
std::vector<Seen> OpenRows()
{
    std::vector<Seen> open;
    for (const Seen& row : page["questionNode"].Children())
        if (row.Name() != "True")
            open.push_back(row);
    return open;
}

/// Waits for the paper to lie still at home again.
Routine Settle()
{
    co_await Seconds(1.5f);
    co_await WaitUntilStill(page["questionNode"]);
}

} // namespace

PLAYTHROUGH(UIExamPage)
{
    // A card taken at once and let go on the desk goes back to its place: a card is ready to drag from the start.
    if (const std::vector<Seen> cards = page["answerNode"].Children(); IsUntouched() && !cards.empty()) {
        const Seen card = cards.front();
        const Vec2 home = card.Position();
        co_await finger.Carry(card, Vec2(600, 300));
        co_await Seconds(0.5f);
        Expect(glm::length(card.Position() - home) < 10, "a card dropped on the desk flies back");
    }
    co_await Settle();

    // A wrong number on a row, while another card is tried at once: it is not taken until the answer is judged.
    std::vector<Seen> open = OpenRows();
    if (!open.empty()) {
        const Seen row = open.front();
        const std::string right = AnswerOf(row);
        std::vector<Seen> wrongs;
        for (const Seen& card : page["answerNode"].Children())
            if (card.Name() != right)
                wrongs.push_back(card);
        if (!wrongs.empty()) {
            const Seen wrong = wrongs.front();
            const Seen other = wrongs.size() > 1 ? wrongs[1] : Seen();
            co_await finger.Press(wrong);
            co_await finger.Bring(wrong, row["valueImage"]);
            co_await finger.Release();
            if (other) {
                const Vec2 before = other.Position();
                co_await secondFinger.Press(other);
                co_await secondFinger.MoveBy(Vec2(0, 400), 0.2f);
                Expect(glm::length(other.Position() - before) < 10, "no card is taken while another is judged");
                co_await secondFinger.Release();
            }
            co_await Settle();
            ExpectNotWon();
            Expect(!row["resultNode/false"].IsShown(), "the new deal hides the marks");
        }
    }

    // Every row its own number.
    for (int round = 0; round < 3 && !IsWon(); ++round)
        for (const Seen& row : OpenRows()) {
            const Seen card = CardNamed(AnswerOf(row));
            if (!card)
                continue;
            co_await finger.Carry(card, row["valueImage"]);
            co_await Seconds(0.9f);
        }
}

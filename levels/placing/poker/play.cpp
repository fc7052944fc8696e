#include <algorithm>
#include <charconv>

#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

/// The finger's way that moves a card one place: a tenth of the screen's width.
constexpr float placeWay = Screen::width / 10;
constexpr float fingerSpeed = 900;
constexpr float settleSeconds = 0.6f;

/// The cards from the left, as their pictures lie in the fan.
std::vector<Seen> Hand()
{
    std::vector<Seen> cards = page["hand1/pokers"].Children();
    std::ranges::sort(cards, {}, [](Seen card) { return card["Image"].Position().x; });
    return cards;
}

/// The number that a card shows.
int NumberOf(Seen card)
{
    const std::string picture = card["Image"].PictureName();
    const size_t digits = picture.find_last_of('_') + 1;
    int number = 0;
    std::from_chars(picture.data() + digits, picture.data() + picture.size(), number);
    return number;
}

int PlaceOf(const std::vector<Seen>& hand, int number)
{
    const auto found = std::ranges::find_if(hand, [number](Seen card) { return NumberOf(card) == number; });
    return static_cast<int>(found - hand.begin());
}

std::vector<int> Numbers(const std::vector<Seen>& hand)
{
    std::vector<int> numbers;
    for (Seen card : hand)
        numbers.push_back(NumberOf(card));
    return numbers;
}

/// Drags a card sideways by so many places' way of the finger, to the right when positive.
Routine DragBy(Seen card, float places)
{
    const std::optional<Vec2> grip = card.Grip();
    Expect(grip.has_value(), "a card of the hand to show a corner");
    if (!grip)
        co_return;
    const float way = places * placeWay;
    co_await finger.Press(*grip);
    co_await finger.MoveBy({way, 0}, std::abs(way) / fingerSpeed);
    co_await Seconds(0.1f);
    co_await finger.Release();
    co_await Seconds(settleSeconds);
}

/// Moves a card through so many places of the hand, to the right when positive.
Routine MoveCard(Seen card, int places)
{
    // Half a place more, so that the last step is surely taken and the finger stops short of the next.
    if (places != 0)
        co_await DragBy(card, static_cast<float>(places) + (places > 0 ? 0.5f : -0.5f));
}

/// Picked up and moved by less than a place, a card stays in its place: the steps count from where it was taken.
Routine Nudge(Seen card, float places)
{
    const std::vector<int> before = Numbers(Hand());
    co_await DragBy(card, places);
    Expect(Numbers(Hand()) == before, "a card moved by less than a place to keep its place");
}

} // namespace

PLAYTHROUGH(UIPokerPage)
{
    // At either end of the hand the four leaves it out of order, whatever the other cards show.
    const std::vector<Seen> dealt = Hand();
    co_await Nudge(dealt[2], -0.6f);
    const int four = PlaceOf(dealt, 4);
    const int last = static_cast<int>(dealt.size()) - 1;
    co_await MoveCard(dealt[four], four == last ? -last : last - four);
    ExpectNotWon();
    // Taken again from another point, the card does not step for the way of its last drag.
    co_await Nudge(dealt[four], four == last ? 0.6f : -0.6f);

    // Then from the left: one to six.
    for (int round = 0; round < 12 && !IsWon(); ++round) {
        const std::vector<Seen> hand = Hand();
        int place = 0;
        while (place <= last && NumberOf(hand[place]) == place + 1)
            ++place;
        if (place > last)
            break;
        co_await MoveCard(hand[PlaceOf(hand, place + 1)], place - PlaceOf(hand, place + 1));
    }
}

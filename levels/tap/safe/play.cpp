#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

Vec2 Around(Vec2 centre, float radius, float degrees)
{
    const float radians = glm::radians(degrees);
    return centre + radius * Vec2(std::cos(radians), std::sin(radians));
}

bool IsRed(Seen label)
{
    return label.Tint().r > 0.6f;
}

/// Takes the dial by its face and turns it round until the number comes under the mark, then lets go. The finger
/// first moves straight out from the middle, so that the turn starts with the dial.
Routine TurnDialTo(Seen dial, int number)
{
    const Vec2 centre = dial.Position();
    float turn = DeltaAngle(dial.Angle(), number * 36.0f);
    if (std::abs(turn) < 10)
        turn += 360;
    const float start = -90;
    std::vector<Vec2> stroke{Around(centre, 150, start)};
    for (int step = 1; step <= 36; ++step)
        stroke.push_back(Around(centre, 150, start + turn * step / 36));
    co_await finger.Press(Around(centre, 100, start));
    for (const Vec2& point : stroke)
        co_await finger.MoveTo(point, 0.03f);
    co_await Seconds(0.1f);
    co_await finger.Release();
    co_await Seconds(0.4f);
}

/// Swings the lever's grip round its hub by so many degrees, anticlockwise.
Routine SwingLever(Seen lever, float degrees)
{
    const Vec2 hub = lever.Position();
    const float from = 90 + lever.Angle();
    std::vector<Vec2> stroke;
    for (int step = 1; step <= 12; ++step)
        stroke.push_back(Around(hub, 250, from + degrees * step / 12));
    co_await finger.Press(Around(hub, 250, from));
    for (const Vec2& point : stroke)
        co_await finger.MoveTo(point, 0.04f);
    co_await finger.Release();
    co_await Seconds(0.6f);
}

} // namespace

PLAYTHROUGH(UISafePage)
{
    const Seen door = page["safe/spine_door"];
    const Seen dial = door["password"];
    const Seen lever = door["handle"];
    const Seen card = page["tips"];
    co_await Seconds(0.6f);
    if (!dial.IsShown()) {
        while (!IsWon())
            co_await NextFrame();
        co_return;
    }
    const bool isOpen = IsRed(dial["1"]);
    if (!isOpen) {
        // The lever only rattles while the dial is locked.
        co_await SwingLever(lever, 45);
        ExpectNotWon();
    }
    // The note behind the picture, pulled down, shows the numbers; let go, it slides back.
    co_await finger.Press(card.PointAt(0, -200));
    co_await finger.MoveBy({0, -320}, 0.5f);
    co_await Seconds(0.5f);
    co_await finger.Release();
    co_await Seconds(0.6f);
    // The numbers that are lit so far tell how much of the combination is in.
    std::vector<int> numbers{5, 0, 1};
    if (IsRed(dial["0"]))
        numbers = {1};
    else if (IsRed(dial["5"]))
        numbers = {0, 1};
    if (isOpen)
        numbers.clear();
    for (const int number : numbers) {
        co_await TurnDialTo(dial, number);
        Expect(IsRed(dial[std::to_string(number)]), "the number to light on the dial");
    }
    co_await SwingLever(lever, 45);
    while (!IsWon())
        co_await NextFrame();
}

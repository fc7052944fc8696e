#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

/// Where the finger holds the jug so that it tips so far past upright: the jug's up side points at the finger.
Vec2 TippedTo(Seen jug, float degrees, float reach)
{
    const float radians = glm::radians(degrees);
    return jug.Position() + reach * Vec2(-std::sin(radians), std::cos(radians));
}

/// Where the top of the juice stands against the mark: 0 at its lower tick, 1 at its upper one. Before there is a
/// surface to see, the juice is low.
float AgainstMark()
{
    const Seen surface = page.Find("Juice/cupbg/mask/spine_water");
    if (!surface || !surface.IsShown())
        return -1;
    const Rect mark = page["Juice/target"].Bounds();
    return (surface.Position().y - mark.min.y) / mark.Size().y;
}

/// Tips the jug and holds it until the juice stands so high against the mark, then sets it upright.
Routine Pour(float until)
{
    const Seen jug = page["cup"];
    const float reach = jug.Bounds().Size().y * 0.8f;
    co_await finger.Press(TippedTo(jug, 20, reach));
    co_await finger.MoveTo(TippedTo(jug, 60, reach), 0.2f);
    co_await finger.MoveTo(TippedTo(jug, 110, reach), 0.3f);
    for (int frames = 0; frames < 1200 && AgainstMark() < until; ++frames)
        co_await NextFrame();
    co_await finger.MoveTo(TippedTo(jug, 30, reach), 0.05f);
    co_await finger.Release();
    co_await Seconds(0.8f);
}

} // namespace

PLAYTHROUGH(UIJuicePage)
{
    co_await Seconds(0.5f);
    // Poured past the mark, the glass is taken away and an empty one brought.
    if (AgainstMark() < 1.5f) {
        co_await Pour(1.5f);
        co_await Seconds(2.5f);
    }
    ExpectNotWon();
    for (int tries = 0; tries < 5 && !IsWon(); ++tries) {
        co_await WaitUntilStill(page["cup"]);
        co_await Pour(0.3f);
        co_await Seconds(2.5f);
    }
}

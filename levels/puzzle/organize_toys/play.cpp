#include "tools/playtest/play/Puzzles.h"

using namespace playtest;

PLAYTHROUGH(OrganizeToysPage)
{
    const Seen glasses = page["Glass01"];
    const Seen eye = glasses["Board/Eye01"];
    // Random play may have left toys lying over the glasses, so that only a rim shows, which a press does not take;
    // they are put down on the rug first, as a hand clears what lies on top.
    if (!IsUntouched())
        for (const Seen& toy : page.With("OrganizeToysController"))
            if (toy != glasses && toy.Bounds().Overlaps(glasses.Bounds()) && toy.Grip())
                co_await finger.Drag(toy, Vec2(Screen::width / 2, 700));
    co_await finger.Press(glasses);
    // A jerk needs room above; glasses left high up are brought down first.
    constexpr float jerk = 500;
    if (glasses.Position().y > Screen::height - 340 - jerk - 150)
        co_await finger.Bring(glasses, {Screen::width / 2, Screen::height / 2});
    co_await Seconds(0.5f);
    co_await finger.MoveBy(Vec2(0, jerk), 0.15f);
    co_await Seconds(0.05f);
    Expect(eye.Position().y > glasses.Position().y - 20, "the eyes to jump when the glasses are jerked");
    co_await finger.Release();
    co_await Seconds(0.5f);

    // Each little fish takes the place of the next.
    co_await SolvePuzzle(page.With("OrganizeToysController"), [](Seen toy) {
        std::string place = toy.Name();
        if (place.starts_with("Fish"))
            place.back() = place.back() == '3' ? '1' : place.back() + 1;
        return PlaceNamed(page["slots"], place);
    });
}

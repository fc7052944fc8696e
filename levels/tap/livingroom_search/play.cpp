#include "tools/playtest/play/Search.h"

using namespace playtest;

PLAYTHROUGH(LivingroomSearchPage)
{
    // The sofa's back hides nothing, and the phone behind the books cannot be taken while they are in the way.
    co_await finger.Tap(page.PointAt(0, 0));
    co_await Seconds(1);
    // Random play may already have found the phone, and then it is on the board rather than behind the books.
    const Seen phone = page.Find("phone");
    if (const std::optional<Vec2> peek = phone ? phone.Grip() : std::nullopt)
        co_await finger.Tap(*peek);
    co_await Seconds(0.5f);
    ExpectNotWon();

    // The books slide aside, the photo swings on its nail and the rug's corner folds back, unless they have already.
    const Seen books = page["Books"];
    const Seen photo = page["Photo"];
    const Seen corner = page["Carpet/carpet-corner"];
    if (phone && books.Bounds().min.x < phone.Centre().x + phone.Bounds().Size().x / 4)
        co_await finger.Tap(books);
    co_await Seconds(0.3f);
    if (std::abs(photo.Angle()) < 10)
        co_await finger.Tap(page["Photo/photo-picture"]);
    co_await Seconds(0.3f);
    if (corner.PictureName() == "carpet-corner")
        co_await finger.Tap(corner);
    co_await Seconds(0.5f);
    co_await FindAll(page.With("LivingroomSearchFindable"));
}

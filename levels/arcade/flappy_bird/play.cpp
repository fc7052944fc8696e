#include "tools/playtest/play/Play.h"

#include <algorithm>

using namespace playtest;

namespace {

/// How far the lips of a pipe must stand above and below the bird's middle for it to bob through untouched.
constexpr float clearance = 190;
/// A press on a section this far in from its lip.
constexpr float onLip = 60;

struct Pipe {
    Seen up;
    Seen down;
    float x;
};

/// The pipes that the bird has still to pass, nearest first.
std::vector<Pipe> PipesAhead(Seen bird)
{
    std::vector<Pipe> ahead;
    for (const Seen& stretch : page["background"].Children("bg"))
        for (const Seen& pipe : stretch.Children("pipe")) {
            const Seen up = pipe["up"];
            if (up.Bounds().max.x > bird.Bounds().min.x)
                ahead.push_back({up, pipe["down"], up.Position().x});
        }
    std::sort(ahead.begin(), ahead.end(), [](const Pipe& a, const Pipe& b) { return a.x < b.x; });
    return ahead;
}

bool IsOnScreen(const Pipe& pipe)
{
    return pipe.x < Screen::width - 60;
}

bool UpBlocks(const Pipe& pipe, float birdY)
{
    return pipe.up.Bounds().min.y < birdY + clearance;
}

bool DownBlocks(const Pipe& pipe, float birdY)
{
    return pipe.down.Bounds().max.y > birdY - clearance;
}

/// Pushes the upper section up, or the lower one down, by so much.
Routine Push(Seen section, bool isUp, float by)
{
    const Rect box = section.Bounds();
    const Vec2 from{section.Position().x, isUp ? box.min.y + onLip : box.max.y - onLip};
    const Vec2 to = from + Vec2(0, isUp ? by : -by);
    co_await finger.Drag(from, to, 0.25f);
}

/// The bird is upright in its place, neither falling nor gone.
bool IsBobbing(Seen bird)
{
    const float y = bird.Position().y;
    return std::abs(bird.Angle()) < 1 && y > 0 && y < Screen::height;
}

Routine WaitUntilBobbing(Seen bird)
{
    while (!IsWon() && !IsBobbing(bird))
        co_await NextFrame();
}

} // namespace

PLAYTHROUGH(UIFlappyBirdPage)
{
    const Seen bird = page["bird"];
    // The wrong section of the nearest pipe is pushed away, the scenery starts, and the bird flies into the other one.
    co_await WaitUntilBobbing(bird);
    const std::vector<Pipe> first = PipesAhead(bird);
    const float birdY = bird.Position().y;
    const auto blocking = std::find_if(
        first.begin(), first.end(), [&](const Pipe& pipe) { return UpBlocks(pipe, birdY) || DownBlocks(pipe, birdY); });
    if (blocking != first.end() && IsOnScreen(*blocking)) {
        const bool pushUp = !UpBlocks(*blocking, birdY) || DownBlocks(*blocking, birdY);
        co_await Push(pushUp ? blocking->up : blocking->down, pushUp, 40);
        for (float waited = 0; waited < 8 && IsBobbing(bird); waited += Time::Delta())
            co_await NextFrame();
        co_await Seconds(0.5f);
        co_await WaitUntilBobbing(bird);
    }
    ExpectNotWon();

    // Then each pipe is opened on the side where it is in the way, well before it arrives.
    float lastX = 0;
    while (!IsWon()) {
        co_await NextFrame();
        if (!IsBobbing(bird))
            continue;
        const std::vector<Pipe> ahead = PipesAhead(bird);
        if (ahead.empty())
            continue;
        const float y = bird.Position().y;
        const Pipe* next = nullptr;
        for (const Pipe& pipe : ahead)
            if (IsOnScreen(pipe) && (UpBlocks(pipe, y) || DownBlocks(pipe, y))) {
                next = &pipe;
                break;
            }
        if (next) {
            if (UpBlocks(*next, y))
                co_await Push(next->up, true, y + clearance - next->up.Bounds().min.y + 80);
            else
                co_await Push(next->down, false, next->down.Bounds().max.y - (y - clearance) + 80);
        } else if (ahead.front().x == lastX) {
            // All in sight is open but the scenery stands still: a push on the nearest pipe sets it going.
            co_await Push(ahead.front().up, true, 40);
        }
        lastX = ahead.front().x;
    }
}

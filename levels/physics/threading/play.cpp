#include <algorithm>
#include <cmath>

#include "tools/playtest/play/Play.h"

using namespace playtest;

PLAYTHROUGH(ThreadingPage)
{
    const std::vector<Seen> bones = page["Hand/Line"].Children("bone_");
    const Seen tip = page["Hand/Line/bone_11"];
    const Seen pinch = page["Hand/Line"];
    const Vec2 eye = page["Needle/Cross"].Position();
    co_await finger.Press(page["Hand/hand"]);
    // The hand goes no nearer the needle than this, wherever the finger goes.
    const float nearest = finger.Position().x - page["Hand"].Position().x + page["Needle"].Position().x + 1200;
    // Straight at the needle, far below its eye: the tip only knocks against it.
    co_await finger.MoveBy({-320, 0}, 0.8f);
    co_await Seconds(1);
    ExpectNotWon();
    for (int attempt = 0; attempt < 8 && !IsWon(); ++attempt) {
        // Draw the thread back out straight, level with the eye.
        const Vec2 back = eye + Vec2(900, 40) - pinch.Position();
        co_await finger.MoveBy(back, 0.8f);
        co_await Seconds(0.4f);
        // Then feed it in slowly, keeping the tip, and once it is in the part of the thread in the eye, level.
        float lastX = tip.Position().x;
        for (int step = 0; step < 300 && !IsWon(); ++step) {
            const Vec2 at = tip.Position();
            Vec2 aim = at;
            if (at.x < eye.x + 40)
                for (const Seen& bone : bones)
                    if (const Vec2 point = bone.Position(); point.x > eye.x - 40 && point.x < aim.x + 90)
                        aim = std::abs(point.x - eye.x) < std::abs(aim.x - eye.x) ? point : aim;
            const float dy = eye.y - aim.y;
            // Push on while the tip is about level with the eye, slower the further off it is.
            const float dx = std::abs(dy) < 80 ? -7 : std::abs(dy) < 150 ? -3 : 0;
            const Vec2 move{finger.Position().x + dx < nearest ? 0 : dx, std::clamp(dy * 0.2f, -25.f, 25.f)};
            co_await finger.MoveBy(move, 0.04f);
            // Stuck against the needle, or out of reach: try again.
            if (step % 60 == 59) {
                if (at.x > eye.x + 60 && lastX - at.x < 20)
                    break;
                lastX = at.x;
            }
        }
    }
    co_await finger.Release();
}

#include <gtest/gtest.h>

#include "engine/physics2d/Body2D.h"
#include "tools/playtest/Session.h"

namespace playtest {
namespace {

// A ball that rolls over the hole drops in only when its speed is under ten world units a second, whichever way it
// rolls: a fast one heading down and to the left, whose components add up to less than nothing, rolls on at half
// its speed.
TEST(Golf, OnlyASlowBallDropsIn)
{
    struct Case {
        Vec2 velocity;
        bool drops;
    };
    const Case cases[] = {{{-12, -12}, false}, {{-3, -4}, true}, {{0, 14}, false}, {{5, 5}, true}, {{-9, 0}, true}};
    for (const Case& roll : cases) {
        Session session(1, Session::Opening::Bare, {.assetFolder = TOVEL_ASSET_FOLDER});
        session.Enter("UIGolfPage");
        session.RunSeconds(0.5f);
        const Ref<Node> level = Session::Levels().GetCurrentLevel()->node;
        const Ref<Node> ball = level->Find("boll");
        const auto body = ball->Get<Body2D>();
        // Just short of the hole, on the way in.
        body->SetPosition(Vec2(level->Find("hole")->Position()) - Normalized(roll.velocity) * 1.2f);
        body->velocity = roll.velocity;
        session.RunSeconds(0.3f);
        const bool slowed = Length(body->velocity) < Length(roll.velocity) / 2 + 0.5f;
        session.RunSeconds(2.5f);
        EXPECT_EQ(Session::Levels().IsCurrentLevelWin(), roll.drops) << roll.velocity.x << ", " << roll.velocity.y;
        if (!roll.drops) {
            EXPECT_TRUE(slowed) << "a fast ball kept its speed over the hole";
        }
    }
}

} // namespace
} // namespace playtest

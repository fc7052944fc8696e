#include <gtest/gtest.h>

#include "levels/placing/humming_bird/HummingBirdPage.h"
#include "tools/playtest/Session.h"

namespace playtest {
namespace {

Ref<Node> EnterLevel(Session& session)
{
    session.Enter("HummingBirdPage");
    session.RunSeconds(0.5f);
    return Session::Levels().GetCurrentLevel()->node;
}

// A part pressed and let go without a drag is judged at the stop where it stands, not at the first stop of its groove.
TEST(HummingBird, AnUnmovedPartIsJudgedWhereItStands)
{
    struct Case {
        const char* what;
        int okSeg;
        bool right;
    };
    const Case cases[] = {
        {"its own stop is the right one", 1, true},
        {"the first stop is the right one", 0, false},
    };
    for (const Case& c : cases) {
        Session session(1, Session::Opening::Bare, {.assetFolder = TOVEL_ASSET_FOLDER});
        const Ref<Node> level = EnterLevel(session);
        const Ref<game::HummingBirdLineController> wing = level->Get<game::HummingBirdLineController>("Root/wing");
        ASSERT_EQ(wing->startSeg, 1);
        wing->okSeg = c.okSeg;
        const PointerEvent tap;
        wing->OnPointerDown(tap);
        session.RunSeconds(0.1f);
        wing->OnPointerUp(tap);
        EXPECT_EQ(wing->isOk, c.right) << c.what;
    }
}

// A gear is right at any whole number of turns from its angle, on either side of zero, and its snap goes the short way,
// so that it stays right while it settles.
TEST(HummingBird, AGearIsRightAWholeTurnAwayAndSnapsTheShortWay)
{
    struct Case {
        float rotation;
        bool right;
    };
    const Case cases[] = {{-350, true}, {370, true}, {-348.5f, true}, {11.5f, true}, {-347, false}, {13, false}};
    for (const Case& c : cases) {
        Session session(1, Session::Opening::Bare, {.assetFolder = TOVEL_ASSET_FOLDER});
        const Ref<Node> level = EnterLevel(session);
        const Ref<game::HummingBirdPieceController> gear = level->Get<game::HummingBirdPieceController>("Root/gear");
        const Ref<Body2D> body = gear->node->Get<Body2D>();
        gear->okAngle = 10;
        body->SetRotation(c.rotation);
        session.RunSeconds(0.1f);
        gear->OnPointerUp(PointerEvent());
        EXPECT_EQ(gear->isOk, c.right) << "at " << c.rotation;
        if (!c.right)
            continue;
        for (int frame = 0; frame < 30; ++frame) {
            session.RunSeconds(0.01f);
            ASSERT_TRUE(gear->isOk) << "settling from " << c.rotation;
        }
        EXPECT_NEAR(gear->Misalignment(), 0, 0.1f) << "from " << c.rotation;
        EXPECT_NEAR(body->Rotation(), c.rotation, 2) << "the short way from " << c.rotation;
    }
}

} // namespace
} // namespace playtest

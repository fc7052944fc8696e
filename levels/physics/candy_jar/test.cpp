#include <gtest/gtest.h>

#include "engine/physics3d/Physics3D.h"
#include "tools/playtest/Session.h"

namespace playtest {
namespace {

// The jar makes gravity half as strong again: a replay must start from the gravity of before, and the levels after
// it must find that gravity too.
TEST(CandyJar, ReplayingAndLeavingPutGravityBack)
{
    Session session(1, Session::Opening::Bare, {.assetFolder = TOVEL_ASSET_FOLDER});
    const Vec3 normal = Physics3D::Gravity();
    session.Enter("CandyJarPage");
    EXPECT_FLOAT_EQ(Physics3D::Gravity().y, normal.y * 1.5f);
    session.Replay();
    session.Replay();
    EXPECT_FLOAT_EQ(Physics3D::Gravity().y, normal.y * 1.5f);
    session.Leave();
    EXPECT_EQ(Physics3D::Gravity(), normal);
}

} // namespace
} // namespace playtest

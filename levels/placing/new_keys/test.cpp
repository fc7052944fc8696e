#include <gtest/gtest.h>

#include "levels/placing/new_keys/NewKeysPage.h"
#include "tools/playtest/Session.h"

namespace playtest {
namespace {

// A ring that touches two hooks and leaves one still hangs on the other: it keeps its time on hooks and counts at
// the hook it still touches. Only once it touches none is its time lost; it stays that hook's child until taken.
TEST(NewKeys, AKeyCountsAtTheHookItStillTouches)
{
    Session session(1, Session::Opening::Bare, {.assetFolder = TOVEL_ASSET_FOLDER});
    session.Enter("NewKeysPage");
    session.RunSeconds(0.5f);
    const Ref<Node> level = Session::Levels().GetCurrentLevel()->node;
    const Ref<game::NewKeyController> key = level->Get<game::NewKeyController>("yellowRing");
    const Ref<Node> first = level->Find("Board/L_1");
    const Ref<Node> second = level->Find("Board/L_2");
    Contact2D onFirst, onSecond;
    onFirst.node = first;
    onSecond.node = second;

    key->OnCollisionBegin(onFirst);
    key->OnCollisionBegin(onSecond);
    session.RunSeconds(2);
    ASSERT_TRUE(key->isOn);

    key->OnCollisionEnd(onFirst);
    EXPECT_TRUE(key->isOn) << "it still touches the second hook";
    EXPECT_EQ(key->node->Parent(), second) << "it counts at the hook it touches";
    session.RunSeconds(0.5f);
    EXPECT_TRUE(key->isOn);

    key->OnCollisionEnd(onSecond);
    EXPECT_FALSE(key->isOn);
    EXPECT_EQ(key->node->Parent(), second);
    session.RunSeconds(2);
    EXPECT_FALSE(key->isOn) << "touching no hook, it gathers no time";
}

} // namespace
} // namespace playtest

#include <gtest/gtest.h>

#include "tools/playtest/Session.h"

namespace playtest {
namespace {

// The last fruit ends the game: the head stays on it, with no further step under the win page, let alone a crash.
TEST(GreedySnake, NoStepFollowsTheLastFruit)
{
    Session session(1, Session::Opening::Bare, {.assetFolder = TOVEL_ASSET_FOLDER});
    session.Enter("GreedySnakePage");
    const Ref<Node> matrix = Session::Levels().GetCurrentLevel()->node->Find("Matrix");
    const Ref<Node> head = matrix->Find("SnakeHead");
    Vec2 lastFruit;
    session.onFrame = [&] {
        for (const Ref<Node>& child : matrix->Children())
            if (child->name == "Fruit(Clone)" && child->IsActive())
                lastFruit = child->AnchoredPosition();
    };
    session.PlayToWin();
    session.onFrame = nullptr;
    session.RunSeconds(2);
    EXPECT_LT(Distance(head->AnchoredPosition(), lastFruit), 1) << "the head moved on after the last fruit";
    EXPECT_FALSE(head->Find("Face/Death")->IsActiveInTree()) << "it crashed under the win";
}

} // namespace
} // namespace playtest

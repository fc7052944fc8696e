#include <gtest/gtest.h>

#include "levels/wipe/ui_cleaner/UICleanerPage.h"
#include "tools/playtest/Session.h"

namespace game {
namespace {

// A piece whose gulp has begun is swallowed even when the nozzle is pulled off it at once: it would otherwise lie on
// the floor half hidden, and the floor would never count as clear.
TEST(VacuumCleaner, APieceOnItsWayIntoTheNozzleIsSwallowedWhenTheNozzleLeaves)
{
    using namespace playtest;
    Session session(1, Session::Opening::Bare, {.assetFolder = TOVEL_ASSET_FOLDER});
    session.Enter("UICleanerPage");
    const Ref<UICleanerPage> page = IController::Levels().GetCurrentLevel()->node->Get<UICleanerPage>();
    ASSERT_TRUE(page);
    const Ref<Node> head = page->headCtrl->node;
    const Ref<Node> core = page->waste->Find("core");
    const Ref<Node> fly = core->Child(0);
    page->Switch(true);
    const Vec3 away = head->Position();
    head->SetPosition(core->Position() + Vec3(0, 0.4f, 0));

    ASSERT_TRUE(session.RunUntil([&] { return !fly->IsActive(); }, 2)) << "the nozzle to start its gulp";
    head->SetPosition(away);
    session.RunSeconds(0.5f);
    EXPECT_FALSE(core && core->IsActive());
}

} // namespace
} // namespace game

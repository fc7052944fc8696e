/*
 * Keeps its own list of pieces to decide the win, and gives them their sounds and vibrations.
 */
#include "levels/puzzle/round_jigsaw/UIPuzzle3Page.h"

namespace game {

REGISTER_COMPONENT(UIPuzzle3Page);
REGISTER_COMPONENT(UIPuzzle3Controller);

void UIPuzzle3Page::OnCreate()
{
    // Gathered once, so a piece added later would not count towards the win.
    controllers = node->Find("chipNode")->GetInChildren<UIPuzzle3Controller>();
}

void UIPuzzle3Page::LevelCheckWin()
{
    // One unfitted piece is enough to stop here; an empty list would win at once.
    for (const auto& piece : controllers)
        if (!piece->isOk)
            return;
    Win();
}

void UIPuzzle3Controller::OnDown()
{
    Audio().PlayEFF("zhinaqi");
    Vibrate(15, 0, 0.8f, 0.8f);
}

void UIPuzzle3Controller::OnUp(bool)
{
    Audio().PlayEFF("zhifangxia");
    Vibrate(15, 0, 0.8f, 0.4f);
}

void UIPuzzle3Controller::OnOk()
{
    Audio().PlayEFF("ding");
    Vibrate(15, 0, 1, 1);
}

} // namespace game

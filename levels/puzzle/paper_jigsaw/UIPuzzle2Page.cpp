/*
 * Gives the jigsaw's pieces their sounds and vibrations for being taken, let go and fitted,
 * through hooks of the shared piece template.
 */
#include "levels/puzzle/paper_jigsaw/UIPuzzle2Page.h"

namespace game {

REGISTER_COMPONENT(UIPuzzle2Page);
REGISTER_COMPONENT(UIPuzzle2Controller);

void UIPuzzle2Controller::OnDown()
{
    Audio().PlayEFF("zhinaqi");
    Vibrate(15, 0, 0.8f, 0.8f);
}

void UIPuzzle2Controller::OnUp(bool)
{
    Audio().PlayEFF("zhifangxia");
    Vibrate(15, 0, 0.8f, 0.4f);
}

void UIPuzzle2Controller::OnOk()
{
    Audio().PlayEFF("ding");
    Vibrate(15, 0, 0.8f, 1);
}

} // namespace game

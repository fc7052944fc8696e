/*
 * Adds this level's feedback to the search template: a sound on a click, then a sound, a vibration
 * and a growing tick when the thing's move ends.
 */
#include "levels/tap/zhaonimei/ZhaonimeiPage.h"

namespace game {
namespace {

constexpr float tickSeconds = 0.1f;

} // namespace

REGISTER_COMPONENT(ZhaonimeiPage);
REGISTER_COMPONENT(ZhaonimeiViewer);
REGISTER_COMPONENT(ZhaonimeiFindable);

void ZhaonimeiFindable::OnClick()
{
    Audio().PlayEFF("paopaoda");
}

void ZhaonimeiFindable::OnMoveAnimEnd()
{
    Audio().PlayEFF("ding");
    Vibrate(15, 0, 0.8f, 1);
    // A slot without such a child simply shows no tick.
    if (const Ref<Node> tick = targetObj->Find("True"))
        tick->ScaleTo(Vec3(0.7f, 0.9f, 1), tickSeconds);
}

} // namespace game

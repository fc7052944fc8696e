/*
 * Decides the win and answers a tap that finds nothing. Such a tap starts a routine that pops the
 * cross up at the finger and keeps `isFalsing` set until the cross has shrunk away; meanwhile
 * neither another miss nor a find is accepted.
 */
#include "toolkit/search/NormalSearchPageTemplate.h"

#include "toolkit/search/NormalSearchViewerTemplate.h"

namespace game {

REGISTER_COMPONENT(NormalSearchPageTemplate);

void NormalSearchPageTemplate::OnCreate()
{
    viewer = node->Get<NormalSearchViewerTemplate>("SearchBoard/Scroll View");
    falseObj = Resources().Create(windowFolder + "False", node);
}

void NormalSearchPageTemplate::CheckWin()
{
    if (count >= viewer->MaxCount())
        Win();
}

void NormalSearchPageTemplate::OnPointerClick(const PointerEvent& eventData)
{
    if (!isFalsing && !IsGameLevelPaused())
        Start(PlayFalse(eventData.WorldPosition()));
}

Routine NormalSearchPageTemplate::PlayFalse(Vec2 pos)
{
    falseObj->KillTweens();
    falseObj->SetScale(0);
    falseObj->SetActive(true);
    falseObj->SetPosition(Vec3(pos, 0));
    isFalsing = true;

    Plugins().ShakeScreen(node, 0.1f, 1, 70);
    Vibrate(15, 0, 0.8f, 0.6f);
    Audio().CheckEff("cuowu");

    co_await falseObj->ScaleTo(1.1f, 0.2f);
    co_await falseObj->ScaleTo(1, 0.1f);
    // The delay leaves the cross at full size for a moment, so taps are blocked for about 0.2 +
    // 0.1 + 0.3 + 0.1 = 0.7 seconds.
    co_await falseObj->ScaleTo(0, 0.1f).SetDelay(0.3f);
    isFalsing = false;
}

} // namespace game

/*
 * Sets tapping against leaking: a tap multiplies the balloon's scale, each unpaused frame shrinks
 * it a little, and the tap that carries it past the limit swaps it for the burst animation and
 * wins.
 */
#include "levels/tap/balloon_burst/UIBalloonPage.h"

#include "engine/skeleton/Skeleton.h"
#include "engine/ui/Button.h"

namespace game {
namespace {

// Without the leak, 17 taps take a scale of 1 past 10 (1.15 to the 17th is about 10.8); the leak
// undoes one tap in about 47 frames.
constexpr float pumpGrowth = 1.15f;
/// The balloon lets out this share of its size every frame.
constexpr float leak = 1.003f;
constexpr float burstScale = 10;

} // namespace

REGISTER_COMPONENT(UIBalloonPage);

void UIBalloonPage::OnCreate()
{
    balloon = node->Find("balloon");
    spine_balloon = node->Find("spine_boom")->Get<Skeleton>();
    balloon->Get<Button>()->onClick.Add(this, [this] { OnBtnBalloonClick(); });
}

void UIBalloonPage::OnBtnBalloonClick()
{
    Audio().PlayEFF("daqi");
    Vibrate(15, 0, 1, 0.5f);
    balloon->SetScale(balloon->Scale() * pumpGrowth);
    if (balloon->Scale().x > burstScale) {
        balloon->SetActive(false);
        spine_balloon->node->SetActive(true);
        Plugins().ShakeScreen(node, 0.5f, 1, 10);
        Audio().PlayEFF("qiqiubaozha");
        spine_balloon->Play("BOOM", false, 0);
        Win();
    }
}

void UIBalloonPage::OnUpdate()
{
    if (balloon->Scale().x > 1 && !IsGameLevelPaused())
        balloon->SetScale(balloon->Scale() / leak);
}

} // namespace game

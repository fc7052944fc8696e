/*
 * Pops bubbles and counts them towards the win. The page fills up the sheet and loads one
 * flattened picture; a triggered bubble swaps to it, plays its effects and reports to the page,
 * which wins when its list reaches the target.
 */
#include "levels/tap/bubble_wrap/UIBubblePage.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/ui/Image.h"

namespace game {
namespace {

const std::string poppedSprite = "atles/ui/page/check/bubblePage/img_bubblepage_bomb";

} // namespace

REGISTER_COMPONENT(UIBubblePage);
REGISTER_COMPONENT(BubbleController);

// A sheet of 70 gets two copies of its first bubble, at i = 70 and 71; one with more than 72 keeps
// its extras.
void UIBubblePage::OnCreate()
{
    ParentNode = node->Find("parent");
    bombBubble = Resources().Load<Sprite>(poppedSprite);
    // The sheet holds at least as many bubbles as must pop.
    for (int i = 0; i < BubbleCount; ++i)
        if (ParentNode->ChildCount() < i + 1)
            ParentNode->Child(0)->Copy(ParentNode);
}

void UIBubblePage::OnUpdate()
{
    FollowFinger();
}

void UIBubblePage::Check(const Ref<BubbleController>& bubble)
{
    // Repeats are kept out, so the list's length counts different bubbles.
    if (std::ranges::find(bubbleList, bubble) == bubbleList.end())
        bubbleList.push_back(bubble);
    if (std::ssize(bubbleList) == BubbleCount)
        Win();
}

void BubbleController::Bomb()
{
    if (isBomb || IsGameLevelPaused())
        return;
    const Ref<UIBubblePage> bubblePage = node->GetAbove<UIBubblePage>();
    if (!bubblePage)
        return;
    isBomb = true;
    image->sprite = bubblePage->bombBubble;
    const std::vector<std::string> clips{"paopao", "paopao1", "paopao2"};
    Audio().PlayRandomEFF(clips, Random::Float(0.9f, 1.1f), 1);
    // Ends running tweens and restores the scale, so that the punch starts from 1.
    node->KillTweens();
    node->SetScale(1);
    node->PunchScale(0.25f, {.offset = Vec3(-0.14f, -0.14f, 0), .vibrato = 5, .elasticity = 0.4f});
    Plugins().ShakeScreen(bubblePage->node, 0.2f, Vec3(10, 10, 0), 30);
    Vibrate(15, 0, 0.8f, 1);
    bubblePage->Check(this);
}

} // namespace game

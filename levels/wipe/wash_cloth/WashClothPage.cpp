/*
 * Rubbing a shirt about in the water fades its stains one small step at a time. A press stores the
 * grip and a pointer mark; drag events move the shirt and compare the pointer with that mark. Far
 * enough from it and in the water, one wash lightens a random stain, has the page raise bubbles,
 * and the mark is set anew. A faded stain leaves the list, and the emptied list makes the page
 * win.
 */
#include "levels/wipe/wash_cloth/WashClothPage.h"

#include <fmt/format.h>

#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/scene/Fields.h"
#include "toolkit/drag/Reach.h"

namespace game {
namespace {

/// Pixels that the finger must rub between two washes.
constexpr float rubDistance = 100;
/// The water, in anchored units of the shirt: within this far of the middle across, and from the bottom edge up.
constexpr float waterHalfWidth = 600;
constexpr float waterHeight = 1600;
/// Opacity that one wash takes from a stain.
constexpr float washStep = 0.05f;

} // namespace

REGISTER_COMPONENT(WashClothPage);
REGISTER_COMPONENT(WashClothController);

void WashClothPage::GenerateBubble(Vec2 targetPos)
{
    const Ref<Node> bubble = bubblePre->Copy(node);
    bubble->SetAnchoredPosition(targetPos);
    bubble->SetScale(Random::Float(0.3f, 0.5f));
    const Ref<Image> image = bubble->Get<Image>();
    // Made clear before it is switched on, so that it fades in instead of flashing up.
    image->color = Color(1, 1, 1, 0);
    bubble->SetActive(true);
    bubble->ScaleTo(Random::Float(1, 1.6f), Random::Float(0.3f, 0.7f));
    const float fadeOutDelay = Random::Float(0.3f, 0.5f);
    const float fadeOutSeconds = Random::Float(0.3f, 0.5f);
    // Fading in, waiting and fading out take 1.0 to 1.5 seconds together. The bubble is destroyed
    // by the end of its fall, after 0.8 to 1.3 seconds, whether or not the fade is over.
    image->FadeTo(1, Random::Float(0.4f, 0.5f)).OnComplete(bubble, [image, fadeOutDelay, fadeOutSeconds] {
        image->FadeTo(0, fadeOutSeconds).SetDelay(fadeOutDelay);
    });
    // Half the bubble's unscaled height beneath the lower edge: for a screen 2560 high and a
    // bubble of 200, −1280 − 100 = −1380.
    const float below = -Screen::height / 2 - bubble->Size().y / 2;
    bubble->MoveTo(Vec2(targetPos.x, below), Random::Float(0.8f, 1.3f), Space::Anchored)
        .SetEase(Ease::InSine)
        .OnComplete(bubble, [bubble] { bubble->Destroy(); });
    Audio().CheckEff(fmt::format("bo0{}", Random::Int(1, 4)), Random::Float(0.8f, 1.2f), 0.5f);
}

void WashClothPage::CheckWin()
{
    if (!IsWin)
        Win();
}

void WashClothController::Describe(Fields& fields)
{
    fields("normalSpr", normalSpr);
    fields("washSpr", washSpr);
}

void WashClothController::OnCreate()
{
    page = node->GetAbove<WashClothPage>();
    img = node->Get<Image>();
    rt = node;
    for (const Ref<Node>& child : node->Children())
        if (const Ref<Image> stain = child->Get<Image>())
            dirties.push_back(stain);
}

void WashClothController::OnPointerDown(const PointerEvent& event)
{
    if (page->IsWin || IsGameLevelPaused())
        return;
    posDelta = Vec2(rt->Position()) - event.WorldPosition();
    lastMousePos = event.position;
    isPlayOnece = false;
}

void WashClothController::OnDrag(const PointerEvent& event)
{
    if (IsGameLevelPaused())
        return;
    // The sound starts with the first drag event of a press, so a press without movement stays
    // silent.
    if (!isPlayOnece) {
        isPlayOnece = true;
        isPlaying = true;
        Audio().PlayEFF("xi", {this, [this] { isPlaying = false; }});
    }
    // Kept whole on the screen, and clear of the hint card's corner.
    rt->SetPosition(Vec3(Reach::Nearest(rt, event.WorldPosition() + posDelta), 0));
    // The distance is a straight line from the mark, not the path: 60 pixels out and back count as
    // 0. Outside the water the mark stays where it was, so the way into the water counts towards
    // the first wash.
    if (Distance(event.position, lastMousePos) > rubDistance && IsInWater()) {
        Wash();
        lastMousePos = event.position;
    }
}

bool WashClothController::IsInWater() const
{
    const Vec2 at = rt->AnchoredPosition();
    // On a screen 2560 high the bottom is −1280, so the water reaches up to −1280 + 1600 = 320.
    const float bottom = -Screen::height / 2;
    return at.x > -waterHalfWidth && at.x < waterHalfWidth && at.y > bottom && at.y < bottom + waterHeight;
}

void WashClothController::OnPointerUp(const PointerEvent&)
{
    Audio().StopEFF("xi");
    isPlaying = false;
}

void WashClothController::Wash()
{
    if (dirties.empty())
        return;
    const Vec2 p = rt->AnchoredPosition();
    const Vec2 at = p + Vec2(static_cast<float>(Random::Int(-450, 450)), static_cast<float>(Random::Int(-500, 500)));
    for (int n = Random::Int(1, 3); n > 0; --n)
        page->GenerateBubble(at);
    Vibrate(Random::Int(8, 15), 0, Random::Float(0.4f, 1), Random::Float(0.2f, 1));
    Plugins().ShakeScreen(page->node, 0.1f, 0.8f, 20);
    img->sprite = washSpr;
    Start(Reset());

    // The list is not empty here, and the pick relies on Random::Int leaving out its upper bound:
    // with 3 stains the index must be 0, 1 or 2.
    const auto picked = dirties.begin() + Random::Int(0, static_cast<int>(dirties.size()));
    // Copied out of the list because the erase below makes the iterator unusable while the node is
    // still to be destroyed.
    const Ref<Image> stain = *picked;
    // A stain that starts at opacity 1 lasts about 1 / 0.05 = 20 washes.
    stain->color.a -= washStep;
    if (stain->color.a <= 0) {
        dirties.erase(picked);
        stain->node->Destroy();
    }
    if (dirties.empty())
        page->CheckWin();
}

Routine WashClothController::Reset()
{
    co_await Seconds(Random::Float(0.1f, 0.3f));
    img->sprite = normalSpr;
    // Read after the wait, so the splash is left out if the rubbing sound is playing at that
    // moment.
    if (!isPlaying)
        Audio().PlayEFF(fmt::format("cuoda{}", Random::Int(1, 5)), Random::Float(0.8f, 1.2f), 1);
}

} // namespace game

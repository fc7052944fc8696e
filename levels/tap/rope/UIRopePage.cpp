#include "levels/tap/rope/UIRopePage.h"

#include <cmath>
#include <fmt/format.h>

#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/ui/Picking.h"
#include "engine/ui/RawImage.h"

namespace game {
namespace {

/// Lengths this close count as level.
constexpr float levelEnough = 50;
/// A creak each time the pulled rope has moved this far.
constexpr float creakStep = 100;
/// The length of one twist of the rope's picture.
constexpr float twistLength = 64;
/// How far beside the thin rope a finger still takes it.
constexpr float gripPadding = 45;

void SetLength(const Ref<Node>& rope, float length)
{
    rope->SetSize({rope->Size().x, length});
}

} // namespace

REGISTER_COMPONENT(UIRopePage);

void UIRopePage::OnCreate()
{
    left_rope = node->Find("left_rope");
    right_rope = node->Find("right_rope");
    for (const Ref<Node>& rope : {left_rope, right_rope})
        if (const Ref<RawImage> picture = rope->Get<RawImage>())
            picture->hitPadding = gripPadding;
}

void UIRopePage::OnLateUpdate()
{
    // The twists ride with the end of the rope, so the rope is seen to run over its pulley.
    for (const Ref<Node>& rope : {left_rope, right_rope})
        if (const Ref<RawImage> picture = rope->Get<RawImage>())
            picture->uvSize = {1, rope->Size().y / twistLength};
}

void UIRopePage::OnBeginDrag(const PointerEvent& event)
{
    if (IsGameLevelPaused())
        return;
    allowDrag = false;
    lastPos = event.position;
    for (const Ref<Graphic>& graphic : GraphicsAt(event.position))
        if (graphic->node->name.find("_rope") != std::string::npos)
            allowDrag = true;
}

void UIRopePage::OnDrag(const PointerEvent& event)
{
    if (!allowDrag || IsGameLevelPaused())
        return;
    const float a = lastPos.y - event.position.y;
    if (a > 0) {
        const bool rightSide = event.position.x > Screen::width / 2;
        const Ref<Node>& pulledRope = rightSide ? right_rope : left_rope;
        const Ref<Node>& otherRope = rightSide ? left_rope : right_rope;
        const float pulled = pulledRope->Size().y + a;
        const float other = otherRope->Size().y - a;
        // A pull that would take either rope out of bounds is refused whole, and the finger's travel is kept.
        if (pulled > maxHeight || other < minHeight || other > maxHeight || pulled < minHeight)
            return;
        SetLength(pulledRope, pulled);
        SetLength(otherRope, other);
        if (std::abs(lastHeight - pulled) > creakStep) {
            lastHeight = pulled;
            Audio().PlayEFF(fmt::format("diaoyuda{}", Random::Int(1, 6)));
            Vibrate(15, 0, 0.8f, 0.4f);
        }
    }
    lastPos = event.position;
}

void UIRopePage::OnEndDrag(const PointerEvent&)
{
    if (IsGameLevelPaused())
        return;
    const float left = left_rope->Size().y;
    const float right = right_rope->Size().y;
    if (std::abs(left - right) > levelEnough)
        return;
    const float mean = (left + right) / 2;
    left_rope->ResizeTo({left_rope->Size().x, mean}, 0.1f);
    right_rope->ResizeTo({right_rope->Size().x, mean}, 0.1f);
    Audio().PlayEFF("ding");
    Win();
}

} // namespace game

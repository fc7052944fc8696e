/*
 * Rolls a number by sliding two texts down together by one height. One shows the present value at
 * y 0 while the other waits a height above it with `curValue`; the one that ends a height below
 * jumps back to the top with the value after that.
 */
#include "toolkit/widgets/CountComponent.h"

#include <fmt/core.h>

namespace game {
namespace {

void Show(Text& text, float value, float y)
{
    text.text = fmt::format("{:.7g}", value);
    text.node->SetAnchoredPosition({0, y});
}

} // namespace

REGISTER_COMPONENT(CountComponent);

void CountComponent::Describe(Fields& fields)
{
    fields("offset", offset);
    fields("StartValue", StartValue);
    fields("EndValue", EndValue);
    fields("moveTime", moveTime);
    fields("Range", Range);
}

void CountComponent::OnCreate()
{
    text1 = node->Get<Text>("Text1");
    text2 = node->Get<Text>("Text2");
    if (Range) {
        min = std::min(StartValue, EndValue);
        max = std::max(StartValue, EndValue);
    }
    ReStart();
}

void CountComponent::ReStart()
{
    text1->node->KillTweens();
    text2->node->KillTweens();
    curValue = StartValue + offset;
    Show(*text1, StartValue, 0);
    Show(*text2, curValue, text2->node->Size().y);
}

void CountComponent::Add()
{
    Roll(text1);
    Roll(text2);
    // From 0 by steps of 1, the texts show 0 and 1. Add makes `curValue` 2 while they slide, and
    // the text with the 0 takes that 2 once it is below.
    curValue = Clamp(curValue + offset, min, max);
}

void CountComponent::Roll(Ref<Text> text)
{
    const float height = text->node->Size().y;
    text->node->MoveYTo(text->node->AnchoredPosition().y - height, moveTime, Space::Anchored)
        .OnComplete(this, [this, text, height] {
            if (text->node->AnchoredPosition().y <= -height)
                Show(*text, Clamp(curValue, min, max), height);
        });
}

} // namespace game

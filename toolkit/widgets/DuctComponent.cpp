/*
 * Draws an accordion tube whose height snaps to whole stretched segments. OnCreate fills up the
 * segments by copying the center; SetDuctHeight then finds how many stretched ones fit the height
 * asked for, signals a change of that number, and has Stack choose the sprites and lay the
 * children out from the top down.
 */
#include "toolkit/widgets/DuctComponent.h"

namespace game {
namespace {

constexpr int capCount = 2;

} // namespace

REGISTER_COMPONENT(DuctComponent);

void DuctComponent::Describe(Fields& fields)
{
    fields("ExpandSprite", ExpandSprite);
    fields("FoldSprite", FoldSprite);
    fields("Count", Count);
}

void DuctComponent::OnCreate()
{
    up = node->Find("up");
    down = node->Find("down");
    center = node->Find("center");
    MinHeight = HeightWith(0);
    MaxHeight = HeightWith(Count);
    // Index 1 is just below the upper cap, so the copies stay between the two caps.
    while (node->ChildCount() - capCount < Count)
        center->Copy()->SetSiblingIndex(1);
    SetDuctHeight(MinHeight);
}

void DuctComponent::SetDuctHeight(float height)
{
    CurHeight = Clamp(height, MinHeight, MaxHeight);
    int stretched = 0;
    // With caps of 10 each and 5 segments of 10 folded or 30 stretched, a height of 100 fits one
    // stretched segment (90) but not two (110).
    while (stretched < Count && HeightWith(stretched + 1) <= CurHeight)
        ++stretched;
    if (stretched != lastIndex) {
        // Listeners run before the parts and the node's size are updated, though `CurHeight` is
        // new already.
        OnIndexChanged();
        lastIndex = stretched;
    }
    Stack(stretched);
    node->SetSize({node->Size().x, HeightWith(stretched)});
}

float DuctComponent::HeightWith(int stretched) const
{
    return up->Size().y + down->Size().y + FoldSprite->size.y * (Count - stretched) + ExpandSprite->size.y * stretched;
}

void DuctComponent::Stack(int stretched)
{
    float y = 0;
    for (int index = 0; index < node->ChildCount(); ++index) {
        const Ref<Node> part = node->Child(index);
        const Ref<Image> image = part->Get<Image>();
        if (index != 0 && index != node->ChildCount() - 1)
            image->sprite = index <= stretched ? ExpandSprite : FoldSprite;
        part->SetAnchors({0, 1}, {0, 1});
        part->SetPivot({0, 1});
        part->SetSize(image->sprite->size);
        part->SetAnchoredPosition({0, y});
        y -= part->Size().y;
    }
}

} // namespace game

/*
 * Listens to the strips in the shelf and judges each one when it is let go. A strip close enough
 * to its line slides the rest of the way and is marked in okList; one further off loses its mark,
 * and the level is won when all rows are marked.
 */
#include "levels/puzzle/cow_stickers/UICowStickersPage.h"

#include "engine/core/Log.h"

namespace game {
namespace {

constexpr float tolerance = 30;
constexpr float snapSeconds = 0.2f;

} // namespace

REGISTER_COMPONENT(UICowStickersPage);

void UICowStickersPage::OnCreate()
{
    shelf = node->Find("shelf");
    for (const Ref<Node>& row : shelf->Children()) {
        const Ref<ScrollImageComponent> strip = row->Get<ScrollImageComponent>();
        strip->OnBeginDragFunc.Add(this, [this] { OnBeginDragFunc(); });
        strip->OnEndDragFunc.Add(this, [this](Ref<ScrollImageComponent> dragged) { OnEndDragFunc(dragged); });
    }
    okList.assign(shelf->ChildCount(), false);
}

void UICowStickersPage::OnBeginDragFunc()
{
    Audio().PlayEFF("guanziyidong");
}

void UICowStickersPage::OnEndDragFunc(Ref<ScrollImageComponent> row)
{
    const int index = row->node->SiblingIndex();
    const int rowCount = shelf->ChildCount();
    const Ref<Node> content = row->content;
    const float tile = content->Child(0)->Size().x;
    const float view = row->node->Size().x;

    float b = content->AnchoredPosition().x;
    if (b > 0)
        b -= tile;
    if (b < view - tile)
        b += tile;
    // Each row's picture is drawn shifted by a share of a tile against the row above it.
    b += tile / rowCount * index;

    if (std::abs(b) > tolerance) {
        Log("{}", index);
        okList[index] = false;
        return;
    }
    okList[index] = true;
    content->MoveXTo(content->AnchoredPosition().x - b, snapSeconds, Space::Anchored);
    Audio().PlayEFF("ding");
    if (std::ranges::all_of(okList, [](bool isOk) { return isOk; }))
        Win();
}

} // namespace game

#pragma once

#include <algorithm>
#include <functional>
#include <optional>

#include "engine/input/Handlers.h"
#include "framework/Framework.h"

namespace game {

/// An item of a row that keeps itself in order by position: it holds the slot of its rank and slides there when its
/// rank changes.
class RowItem : public Controller {
public:
    /// The index of its slot, and the anchored position of that slot.
    int sortingNum = 0;
    Vec2 currentPos;

    void Describe(Fields& fields) override;
    /// Takes the slot unless it holds it already; `force` takes it again. It can vibrate, and slide there in 0.2 s.
    void SetSortingNum(int index, Vec2 slot, bool force, bool needVib, bool needAnim);

protected:
    void OnCreate() override { uIDepth = UIDepth::Of(node); }

    /// It stops sliding, comes to the front at that order and keeps the point where this finger took it.
    void Grab(const PointerEvent& event, int order, std::string_view clip);
    /// It follows the finger that holds it, at depth 0; false for any other finger.
    bool Follow(const PointerEvent& event);
    /// It slides into its slot once more, at that order, and `clip` follows `heldClip`. False for a finger that does
    /// not hold it.
    bool LetGo(const PointerEvent& event, int order, Vec2 slot, std::string_view heldClip, std::string_view clip);

    Ref<UIDepth> uIDepth;

private:
    /// From the finger to the item, in the world.
    Vec2 posDelta;
    std::optional<int> holder;
};

/// Which way a row runs, from its first slot to its last.
enum class RowAxis { LeftToRight, BottomToTop, TopToBottom };

/// Items kept in the order of their positions: a re-sort gives each the slot of its rank.
template <class Item>
class Row {
public:
    /// Where the slot of that index lies for that item, as an anchored position.
    using SlotOf = std::function<Vec2(int index, Item& item)>;

    /// In slot order after each sort.
    std::vector<Ref<Item>> items;
    RowAxis axis = RowAxis::LeftToRight;

    /// Every item but the held one slides, with a vibration, to its slot when its rank has changed. The held one
    /// takes the index and slot of its rank but keeps still.
    void Resort(const Ref<Item>& held, const SlotOf& slotOf)
    {
        SortByPosition();
        for (int i = 0; i < static_cast<int>(items.size()); ++i) {
            const bool isHeld = items[i] == held;
            items[i]->SetSortingNum(i, slotOf(i, *items[i]), false, !isHeld, !isHeld);
        }
    }

    /// The first sort: every item learns its slot, and one that stands elsewhere slides there silently.
    void StartUp(const SlotOf& slotOf)
    {
        SortByPosition();
        for (int i = 0; i < static_cast<int>(items.size()); ++i) {
            const Vec2 slot = slotOf(i, *items[i]);
            items[i]->currentPos = slot;
            items[i]->SetSortingNum(i, slot, false, false, true);
        }
    }

private:
    void SortByPosition()
    {
        const int along = axis == RowAxis::LeftToRight ? 0 : 1;
        const float sign = axis == RowAxis::TopToBottom ? -1.f : 1.f;
        std::ranges::sort(items, [&](const Ref<Item>& a, const Ref<Item>& b) {
            return sign * a->node->Position()[along] < sign * b->node->Position()[along];
        });
    }
};

} // namespace game

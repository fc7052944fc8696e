#pragma once

#include <algorithm>
#include <functional>
#include <optional>

#include "engine/input/Handlers.h"
#include "framework/Framework.h"

namespace game {

/// A buzz of the device, as `Vibrate` takes it.
struct Buzz {
    int duration = 15;
    float iosDuration = 0;
    float iosIntensity = 0.8f;
    float iosSharpness = 1;

    void operator()() const { IController::Vibrate(duration, iosDuration, iosIntensity, iosSharpness); }
};

/// An item of a row that keeps itself in order by position: it holds the slot of its rank and slides there when its
/// rank changes.
class RowItem : public Controller {
public:
    /// The index of its slot, and the anchored position of that slot.
    int sortingNum = 0;
    Vec2 currentPos;
    /// How long it slides into a slot.
    float slideSeconds = 0.2f;
    /// What it feels like when it takes a slot with a vibration; nothing for an item that moves silently.
    std::optional<Buzz> shiftBuzz = Buzz{15, 0, 0.8f, 1};

    void Describe(Fields& fields) override;
    /// Takes the slot unless it holds it already; `force` takes it again. It can vibrate, and slide there.
    void SetSortingNum(int index, Vec2 slot, bool force, bool needVib, bool needAnim);
    /// Whether a finger holds it.
    bool IsHeld() const { return holder.has_value(); }

protected:
    void OnCreate() override { uIDepth = UIDepth::Of(node); }
    /// It has just taken a slot (its tweens stopped, before it slides there).
    virtual void OnSlotTaken() {}
    /// Its slide into a slot has ended.
    virtual void OnSlid() {}

    /// It stops sliding, comes to the front at that order and keeps the point where this finger took it.
    void Grab(const PointerEvent& event, int order, std::string_view clip, Buzz buzz = {15, 0, 0.8f, 0.8f});
    /// It follows the finger that holds it, at depth 0, along the axes that `along` keeps (1 follows, 0 stays);
    /// false for any other finger.
    bool Follow(const PointerEvent& event, Vec2 along = {1, 1});
    /// The finger lets it go, it goes back to that order, and `clip` follows `heldClip` (each when there is one). False
    /// for a finger that does not hold it.
    bool Drop(const PointerEvent& event, int order, std::string_view heldClip, std::string_view clip,
              Buzz buzz = {15, 0, 0.8f, 0.4f});
    /// It is dropped and slides into its slot once more.
    bool LetGo(const PointerEvent& event, int order, Vec2 slot, std::string_view heldClip, std::string_view clip,
               Buzz buzz = {15, 0, 0.8f, 0.4f});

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
    /// Whether the re-sort leaves that item where it is.
    using IsHeld = std::function<bool(const Item& item)>;

    /// In slot order after each sort.
    std::vector<Ref<Item>> items;
    RowAxis axis = RowAxis::LeftToRight;
    /// A row re-sorted every frame moves only the items whose ranks have changed. Otherwise each re-sort is an event
    /// of its own (a release), and sends every item that is not held to its slot, silently unless it buzzes.
    bool byChangedRank = true;

    /// Each item takes the slot of its rank. In a row by changed rank, every item but the held one slides, with a
    /// vibration, to its slot when its rank has changed, and the held one takes the index and slot of its rank but
    /// keeps still.
    void Resort(const Ref<Item>& held, const SlotOf& slotOf)
    {
        Resort([&](const Item& item) { return held && &item == &*held; }, slotOf);
    }
    void Resort(const IsHeld& isHeld, const SlotOf& slotOf)
    {
        Sort();
        for (int i = 0; i < static_cast<int>(items.size()); ++i) {
            Item& item = *items[i];
            const bool still = isHeld && isHeld(item);
            item.SetSortingNum(i, slotOf(i, item), !byChangedRank && !still, byChangedRank && !still, !still);
        }
    }

    /// The first sort: every item learns its slot, and one that stands elsewhere slides there silently.
    void StartUp(const SlotOf& slotOf)
    {
        Sort();
        for (int i = 0; i < static_cast<int>(items.size()); ++i) {
            const Vec2 slot = slotOf(i, *items[i]);
            items[i]->currentPos = slot;
            items[i]->SetSortingNum(i, slot, !byChangedRank, false, true);
        }
    }

    /// Into the order of the positions along the axis, and no more.
    void Sort()
    {
        const int along = axis == RowAxis::LeftToRight ? 0 : 1;
        const float sign = axis == RowAxis::TopToBottom ? -1.f : 1.f;
        std::ranges::sort(items, [&](const Ref<Item>& a, const Ref<Item>& b) {
            return sign * a->node->Position()[along] < sign * b->node->Position()[along];
        });
    }
};

} // namespace game

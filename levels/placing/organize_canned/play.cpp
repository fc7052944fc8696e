#include "tools/playtest/play/Play.h"

using namespace playtest;

namespace {

/// A point of the drawn kitchen, in its own units (y down), on the screen.
Vec2 OnKitchen(float x, float y)
{
    const Rect kitchen = page["kitchen"].Bounds();
    const Vec2 size = kitchen.max - kitchen.min;
    return {kitchen.min.x + x / 1440 * size.x, kitchen.max.y - y / 3120 * size.y};
}

std::vector<Seen> Tins()
{
    return page.With("OrganizeCannedController");
}

Seen AreaOf(const Seen& tin)
{
    return page["Area_" + tin.Name()];
}

/// Whether the tin stands in one of the compartments, its own or not.
std::optional<Seen> CompartmentOf(const Seen& tin)
{
    for (const Seen& area : page.Children("Area_"))
        if (area.Bounds().Contains(tin.Position()))
            return area;
    return std::nullopt;
}

/// Into the compartment, just under its top.
Vec2 Into(const Seen& area)
{
    const Rect box = area.Bounds();
    return {box.Centre().x, box.max.y - (box.max.y - box.min.y) * 0.2f};
}

} // namespace

PLAYTHROUGH(OrganizeCannedPage)
{
    // A tin of tomatoes stacked among the fish is not where it belongs.
    for (const Seen& tin : Tins())
        if (tin.Name() == "item01" && tin.Grip()) {
            co_await finger.Carry(tin, Into(page["Area_item02"]));
            co_await Seconds(1.5f);
            ExpectNotWon();
            break;
        }

    constexpr int rounds = 3;
    for (int round = 0; round < rounds && !IsWon(); ++round) {
        // First clear every compartment of the tins of others, so that no stack grows past its shelf.
        for (const Seen& tin : Tins()) {
            const std::optional<Seen> area = CompartmentOf(tin);
            if (area && area->Name() != AreaOf(tin).Name() && tin.Grip()) {
                co_await finger.Carry(tin, OnKitchen(500, 2300));
                co_await Seconds(0.8f);
            }
        }
        // Then stack every tin in its own, one after another.
        for (const Seen& tin : Tins()) {
            if (IsWon())
                break;
            co_await WaitForGrip(tin);
            co_await finger.Carry(tin, Into(AreaOf(tin)));
            co_await Seconds(0.6f);
        }
        co_await Seconds(1.5f);
    }
    Expect(IsWon(), "every tin to rest in its own compartment");
}

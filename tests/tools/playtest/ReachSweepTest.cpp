/*
 * Runs the reach sweep over a page whose one card follows the finger, first free to leave the
 * screen and then kept in reach. SweptLevel hands the game a level table and the page, both
 * written out in the code, and the card reads keepsInReach in each drag step, so the same page
 * gives both outcomes.
 */
#include <gmock/gmock.h>

#include "engine/input/Handlers.h"
#include "toolkit/drag/Reach.h"
#include "tools/playtest/Reach.h"
#include "tools/playtest/Session.h"

namespace playtest {
namespace {

bool keepsInReach = false;

/// A card that follows the finger where it was taken, kept in reach or not.
class SweptCard : public Controller, public DragHandler {
    // Keeping the gap between card and finger from the grab on stops the card from jumping under
    // the finger.
    void OnBeginDrag(const PointerEvent& event) override { offset = Vec2(node->Position()) - event.WorldPosition(); }
    void OnDrag(const PointerEvent& event) override
    {
        const Vec2 wanted = event.WorldPosition() + offset;
        node->SetPosition(keepsInReach ? game::Reach::Nearest(node, wanted) : wanted);
    }

    Vec2 offset;
};
REGISTER_COMPONENT(SweptCard);

class SweptPage : public UILevel {};
REGISTER_COMPONENT(SweptPage);

/// Makes a page with one card the game's only level.
class SweptLevel : public AssetSource {
    std::optional<AssetData> Read(std::string_view, std::string_view path) override
    {
        // Static, because the bytes handed out below are only a pointer into this string and a
        // length.
        static const std::string table = R"({"100001": {"Name": "", "Icon": "", "Page": "SweptPage", "UI": true}})";
        static const std::string page =
            R"({"size": [1440, 3120], "components": [{"type": "Image"}, {"type": "SweptPage"}],
            "children": [{"name": "card", "size": [200, 300], "components": [{"type": "Image"}, {"type": "SweptCard"}]}]})";
        if (path == "configfile/check")
            return AssetData{.bytes = {reinterpret_cast<const std::uint8_t*>(table.data()), table.size()}};
        if (path == "prefabs/ui/page/SweptPage")
            return AssetData{Data::FromJson(page)};
        return std::nullopt;
    }
};

TEST(ReachSweep, FindsACardDraggedOffTheScreenAndPassesOneKeptInReach)
{
    SetLogThreshold(LogLevel::Error);
    SweptLevel level;
    const GameOptions options{.assetFolder = TOVEL_ASSET_FOLDER, .extraAssets = &level};
    keepsInReach = false;
    // The sweep has to fail by naming the card, so that a failure for some other reason does not
    // pass.
    EXPECT_THAT([&] { SweepReach("SweptPage", 1, 1, options); },
                testing::ThrowsMessage<Failure>(testing::HasSubstr("card lies at")));
    keepsInReach = true;
    EXPECT_THAT(SweepReach("SweptPage", 1, 1, options), testing::HasSubstr("gestures"));
}

} // namespace
} // namespace playtest

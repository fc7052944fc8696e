/*
 * Turns a tool after the finger and snaps it open near its end angle. The node's name drives it
 * all: OnBeginDrag compares the part after the hyphen with the shared count, and OnDrag has
 * SwingOf turn the part before it into limits. Each opening advances both the page's Count, which
 * decides the win, and the static count, which decides whose turn is next.
 */
#include "levels/tap/swissknife/UISwissknifePage.h"

#include <algorithm>
#include <cmath>

#include "toolkit/helpers/UtilityHelper.h"
#include "toolkit/rotators/Pointing.h"

namespace game {
namespace {

/// How a tool's angle is read while it is dragged, how far it may swing, and where it stands open.
struct Swing {
    bool isSigned = false;
    float least = 0;
    float most = 0;
    float open = 0;
};

// Downward tools are clamped between 90 and 270, a range that crosses 180, so they need the
// unsigned reading. An unknown direction gets zero for every angle.
Swing SwingOf(std::string_view direction)
{
    if (direction == "leftup")
        return {true, -90, 0, -90};
    if (direction == "rightup")
        return {true, 0, 90, 90};
    if (direction == "leftdown")
        return {false, 180, 270, 270};
    if (direction == "rightdown")
        return {false, 90, 180, 90};
    return {};
}

/// Close enough to its open angle, a tool snaps the rest of the way.
constexpr float snapDegrees = 25;

} // namespace

REGISTER_COMPONENT(UISwissknifePage);
REGISTER_COMPONENT(Item_SwissknifeController);

int Item_SwissknifeController::count = 1;

void UISwissknifePage::OnCreate()
{
    handle = node->Find("handle");
}

void UISwissknifePage::CheckWin()
{
    ++Count;
    // Every child of the handle counts as a tool to be opened.
    if (Count == handle->ChildCount())
        Win();
}

void Item_SwissknifeController::OnCreate()
{
    page = node->GetAbove<UISwissknifePage>();
    target = node;
}

void Item_SwissknifeController::OnStart()
{
    // The static outlives the page, so each start must set it back.
    count = 1;
}

void Item_SwissknifeController::OnBeginDrag(const PointerEvent&)
{
    if (IsGameLevelPaused())
        return;
    const std::string& name = node->name;
    const std::size_t hyphen = name.find('-');
    // "leftup-2" gives "2"; without a hyphen the place is empty and never matches.
    const std::string place =
        hyphen == std::string::npos ? std::string() : name.substr(hyphen + 1, name.find('-', hyphen + 1) - hyphen - 1);
    if (place == std::to_string(count)) {
        allowDrag = true;
        Audio().PlayEFF("shoudao");
        return;
    }
    Audio().PlayEFF("tiekazhu");
    target->ShakeRotation(0.5f, {.strength = {0, 0, 5}, .vibrato = 10, .randomness = 90});
    allowDrag = false;
}

void Item_SwissknifeController::OnDrag(const PointerEvent& event)
{
    if (IsGameLevelPaused() || !allowDrag)
        return;
    const Swing swing = SwingOf(std::string_view(node->name).substr(0, node->name.find('-')));
    const float pointed = PointUpAxis(*target, event.position);
    const float c = swing.isSigned ? pointed : UtilityHelper::GetAngle(pointed);
    target->SetAngles({0, 0, std::clamp(c, swing.least, swing.most)}, Space::Local);
    const float open = UtilityHelper::GetAngle(swing.open);
    // A "rightup" tool at 66 is 24 short of 90 and snaps; at 65 it does not yet.
    if (std::abs(UtilityHelper::GetAngle(target->Angle(Space::Local)) - open) >= snapDegrees)
        return;
    // Ends this drag's hold, or its next move would count the same tool again.
    allowDrag = false;
    Audio().PlayEFF("tiekazhu");
    Vibrate(18, 0, 0.8f, 1);
    target->RotateTo(Vec3(0, 0, open), 0.2f, Space::Local);
    page->CheckWin();
    ++count;
}

} // namespace game

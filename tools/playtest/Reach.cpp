#include "tools/playtest/Reach.h"

#include <map>

#include "engine/input/Handlers.h"
#include "engine/input/Input.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics3d/Collider3D.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollView.h"
#include "tools/playtest/Session.h"

#include <fmt/ranges.h>

namespace playtest {
namespace {

/// The screen below the overlay's buttons.
constexpr Rect playArea{{0, 0}, {Screen::width, Screen::height - 340}};
/// The lower right corner that the hint card covers once docked, across and up.
constexpr Vec2 hintCorner{390, 495};
/// How much of a thing a finger needs, across and up, or of a smaller thing's size. It is less than the game keeps
/// of a held piece, since a piece let go may turn or shrink a little.
constexpr float grip = 100;
constexpr float smallShare = 0.8f;
/// Levels whose pieces leave the screen by design, and why: their own tests look after their reach.
const std::map<std::string, std::string, std::less<>> departures{
    {"SpellGaodaPage", "a freed part waits out of view until the sprue is empty"},
    {"TearTicketPage", "a stub torn off falls away, done with"},
    {"UIBandagePage", "a bandage peeled off flies away, done with"},
};
/// How far past an edge a drag goes on, as a mouse held down may.
constexpr float beyond = 300;

/// A grip of it lies in the play area, and unless told otherwise, to the left of the hint card's corner or above it.
bool CanTake(const Seen& thing, bool besideTheCard = true)
{
    const Rect box = thing.SolidBounds();
    const Vec2 needed = glm::min(Vec2(grip), box.Size() * smallShare);
    const auto holdsAGrip = [&](Rect area) {
        const Vec2 inside = glm::min(box.max, area.max) - glm::max(box.min, area.min);
        return inside.x >= needed.x && inside.y >= needed.y;
    };
    if (!besideTheCard)
        return holdsAGrip(playArea);
    return holdsAGrip({playArea.min, {playArea.max.x - hintCorner.x, playArea.max.y}}) ||
           holdsAGrip({{playArea.min.x, hintCorner.y}, playArea.max});
}

/// Whether a press could still take it: a thing that is done with, such as a stub torn off, may drop its collider.
bool TakesPresses(const Ref<Node>& node)
{
    return std::ranges::any_of(node->Subtree(), [](const Ref<Node>& part) {
        const Ref<Graphic> picture = part->Get<Graphic>();
        const auto isOn = [](const auto& collider) { return collider->IsEnabled(); };
        return part->IsActiveInTree() && ((picture && picture->IsEnabled() && picture->catchesPointer) ||
                                          std::ranges::any_of(part->GetAll<Collider2D>(), isOn) ||
                                          std::ranges::any_of(part->GetAll<Collider3D>(), isOn));
    });
}

/// Shown where no finger can take it, and still to be taken. What scrolls away is taken again by scrolling back.
bool IsLost(const Ref<Node>& node)
{
    return node && node->IsActiveInTree() && !node->GetAbove<ScrollView>() && TakesPresses(node) &&
           !CanTake(Seen(node));
}

bool IsMovable(const Node& node)
{
    return node.Get<DragHandler>() || node.Get<ColliderPointerHandler>() || node.Get<PressHandler>();
}

/// Presses, goes through the points, each leg in that time, rests and lets go, with raw events that may lie off the
/// screen.
Routine Stroke(std::vector<Vec2> points, float legSeconds, float restSeconds)
{
    Input::Send(InputEvent::Press(points.at(0), 0));
    co_await Frames(2);
    const int frames = std::max(1, static_cast<int>(legSeconds * Time::framesPerSecond));
    for (std::size_t leg = 1; leg < points.size(); ++leg)
        for (int frame = 1; frame <= frames; ++frame) {
            Input::Send(InputEvent::Move(Mix(points[leg - 1], points[leg], float(frame) / frames), 0));
            co_await NextFrame();
        }
    co_await RealSeconds(restSeconds);
    Input::Send(InputEvent::Release(points.back(), 0));
    co_await Frames(2);
}

/// Past the edge or corner of the screen that lies that way from the point.
Vec2 PastTheEdge(Vec2 point, Vec2 way)
{
    const auto past = [](float at, float sign, float size) {
        return sign > 0 ? size + beyond : sign < 0 ? -beyond : at;
    };
    return {past(point.x, way.x, Screen::width), past(point.y, way.y, Screen::height)};
}

std::string Describe(Vec2 way)
{
    static const char* const names[3][3] = {
        {"bottom left", "left", "top left"}, {"bottom", "middle", "top"}, {"bottom right", "right", "top right"}};
    return names[static_cast<int>(way.x) + 1][static_cast<int>(way.y) + 1];
}

} // namespace

std::string SweepReach(const std::string& pageClass, std::uint64_t seed, int mostThings, GameOptions options)
{
    constexpr float settleSeconds = 1;
    constexpr float mostStrokeSeconds = 2;
    constexpr float flightSeconds = 1.5f;
    constexpr float mostReturnSeconds = 4;
    Session session(seed, Session::Opening::Bare, std::move(options));
    session.Enter(pageClass);
    session.RunSeconds(settleSeconds);
    const Ref<Node> root = Session::Levels().GetCurrentLevel()->node;
    page = Seen(root);

    std::vector<Ref<Node>> things;
    std::vector<std::string> lost;
    for (const Ref<Node>& node : root->Subtree())
        if (node != root && node->IsActiveInTree() && IsMovable(*node) && Seen(node).Grip()) {
            if (!IsLost(node))
                things.push_back(node);
            else if (CanTake(Seen(node), false) && TakesPresses(node)) {
                const Rect box = Seen(node).SolidBounds();
                lost.push_back(fmt::format(
                    "{} lies under the docked hint card from the start, at ({:.0f}, {:.0f})-({:.0f}, {:.0f})",
                    node->name, box.min.x, box.min.y, box.max.x, box.max.y));
            }
        }
    const int sweptCount = std::min<int>(mostThings, std::ssize(things));
    std::vector<Seen> swept;
    for (int i = 0; i < sweptCount; ++i)
        swept.emplace_back(things[i * std::ssize(things) / sweptCount]);

    const auto look = [&](const RoutineHandle& stroke, const Seen& moved, const std::string& gesture) {
        session.RunUntil([&] { return !stroke.IsRunning(); }, mostStrokeSeconds);
        session.RunSeconds(flightSeconds);
        session.RunUntil([&] { return std::ranges::none_of(things, IsLost); }, mostReturnSeconds);
        // Once the level is won, nothing is needed any more.
        if (IsWon())
            return;
        for (Ref<Node>& node : things)
            if (IsLost(node)) {
                const Rect box = Seen(node).SolidBounds();
                lost.push_back(fmt::format("{} lies at ({:.0f}, {:.0f})-({:.0f}, {:.0f}) after {} {}", node->name,
                                           box.min.x, box.min.y, box.max.x, box.max.y, moved.Name(), gesture));
                node = nullptr;
            }
    };

    int gestures = 0;
    const auto make = [&](const Seen& thing, std::vector<Vec2> points, float legSeconds, float restSeconds,
                          const std::string& gesture) {
        look(session.Start(Stroke(std::move(points), legSeconds, restSeconds)), thing, gesture);
        ++gestures;
    };
    for (const Seen& thing : swept)
        for (int way = 0; way < 8; ++way) {
            const Vec2 direction = glm::round(Direction(45.f * way));
            const std::string far = "taken at its " + Describe(-direction);
            if (!thing.IsShown() || IsWon())
                break;
            if (const std::optional<Vec2> from = thing.GripAtEdge(-direction))
                make(thing, {*from, PastTheEdge(*from, direction)}, 0.4f, 0.2f,
                     far + " and dragged past the " + Describe(direction));
            // Past the top or the bottom first, and then along it into the corner.
            if (!thing.IsShown() || IsWon())
                break;
            if (const std::optional<Vec2> from = thing.GripAtEdge(-direction);
                from && direction.x != 0 && direction.y != 0) {
                const Vec2 past = PastTheEdge(*from, {0, direction.y});
                make(thing, {*from, past, PastTheEdge(past, direction)}, 0.3f, 0.2f,
                     far + ", dragged past the " + Describe({0, direction.y}) + " and into the " + Describe(direction));
            }
            if (!thing.IsShown() || IsWon())
                break;
            if (const std::optional<Vec2> from = thing.Grip())
                make(thing, {*from, *from + Normalized(direction) * 700.f}, 0.05f, 0,
                     "flicked to the " + Describe(direction));
        }
    if (const auto departure = departures.find(pageClass); departure != departures.end())
        return fmt::format("{} gestures; {} out of reach, as {}", gestures, lost.size(), departure->second);
    if (!lost.empty())
        throw Failure(fmt::format("{} out of reach: {}", lost.size(), fmt::join(lost, "; ")));
    return fmt::format("{} gestures", gestures);
}

} // namespace playtest

#include "tools/playtest/RandomPlay.h"

#include "engine/input/CanvasPointer.h"
#include "engine/input/ColliderPicking.h"
#include "engine/input/Handlers.h"

#include <numeric>

namespace playtest {
namespace {

/// What the random player may press only when it may leave: they go home, or buy the win with a video.
constexpr std::string_view leavingButtons[] = {"BtnHome", "BtnSkipLevel", "BtnWatch"};
/// The overlay's buttons and what they open, which a player finds at the screen's top.
constexpr std::string_view overlayButtons[] = {"BtnBack", "BtnJumpLevel", "Bulb"};

bool TakesInput(const Node& node)
{
    return node.Get<PressHandler>() || node.Get<ClickHandler>() || node.Get<DragHandler>() ||
           node.Get<HoverHandler>() || node.Get<ColliderPointerHandler>();
}

bool IsAnything(const Node& node)
{
    return !node.RawComponents().empty();
}

const Rect screen{{}, Screen::size};

/// The shown node of that name, anywhere; null when there is none.
Ref<Node> Shown(std::string_view name)
{
    for (const Ref<Node>& node : Scene::Current().Root()->Subtree())
        if (node->name == name && node->IsActiveInTree())
            return node;
    return nullptr;
}

/// Whether a press at the point would reach the node, by its picture or by its collider.
bool Reaches(Vec2 point, const Ref<Node>& node)
{
    const Ref<Node> root = Scene::Current().Root();
    const auto isOwn = [&](const Ref<Node>& taker) { return taker && taker->IsWithin(node); };
    return isOwn(FrontNodeAt(point, root)) || isOwn(ColliderNodeAt(point, root));
}

} // namespace

/// One hand.
class RandomPlayer::Paw {
public:
    Paw(Finger& finger, std::uint64_t seed, float mostRestSeconds, bool mayLeave)
        : finger(finger), dice(seed), mostRestSeconds(mostRestSeconds), mayLeave(mayLeave)
    {
    }

    Routine Fidget()
    {
        for (;;) {
            co_await RealSeconds(dice.Float(0, mostRestSeconds));
            const std::optional<Vec2> press = Aim();
            if (!press)
                continue;
            co_await finger.Press(*press);
            co_await Gesture();
            // A window may have opened under the finger since it pressed, as the other hand opened the pause panel.
            if (IsForbidden(finger.Position()))
                co_await finger.MoveTo(Vec2(Screen::width / 2, 0));
            co_await finger.Release();
        }
    }

private:
    enum Kind { Tap, Hold, Wander, SlowDrag, Flick, ToTheEdge, KindCount };

    Routine Gesture()
    {
        constexpr int weights[KindCount] = {30, 8, 25, 10, 12, 15};
        int roll = dice.Int(0, std::accumulate(std::begin(weights), std::end(weights), 0));
        int kind = 0;
        while (roll >= weights[kind])
            roll -= weights[kind++];

        switch (kind) {
        case Tap:
            co_await RealSeconds(dice.Float(0.02f, 0.12f));
            break;
        case Hold:
            co_await RealSeconds(dice.Float(0.4f, 3));
            break;
        case Wander:
            for (int moves = dice.Int(1, 5); moves > 0; --moves) {
                const Vec2 target = dice.Int(0, 3) == 0 ? finger.Position() + dice.InUnitCircle() * 400.f
                                                        : AimAt(IsAnything).value_or(finger.Position());
                co_await finger.MoveTo(target, dice.Float(0.01f, 0.4f));
            }
            co_await RealSeconds(dice.Int(0, 8) == 0 ? dice.Float(0, 1.5f) : 0);
            break;
        case SlowDrag: {
            const Vec2 target =
                AimAt(IsAnything).value_or(screen.Nearest(finger.Position() + dice.InUnitCircle() * 600.f));
            co_await finger.MoveTo(target, dice.Float(1, 3));
            co_await RealSeconds(dice.Float(0, 0.5f));
            break;
        }
        case Flick:
            co_await finger.MoveTo(finger.Position() + dice.InUnitCircle() * dice.Float(150, 1200),
                                   dice.Float(0.02f, 0.12f));
            break;
        case ToTheEdge:
            co_await finger.MoveTo(BeyondAnEdge(), dice.Float(0.1f, 1.5f));
            // The finger may rest against the edge, or go on along it.
            if (dice.Int(0, 2) == 0)
                co_await finger.MoveTo(BeyondAnEdge(), dice.Float(0.2f, 1));
            co_await RealSeconds(dice.Int(0, 2) == 0 ? dice.Float(0, 1) : 0);
            break;
        }
    }

    /// A point on an edge or a corner, or past it: the game holds the finger at the edge.
    Vec2 BeyondAnEdge()
    {
        constexpr float mostBeyond = 400;
        const Vec2 along{dice.Float(0, Screen::width), dice.Float(0, Screen::height)};
        const float beyond = dice.Int(0, 3) == 0 ? 0 : dice.Float(0, mostBeyond);
        const int side = dice.Int(0, 8);
        const Vec2 corner{side & 1 ? Screen::width + beyond : -beyond, side & 2 ? Screen::height + beyond : -beyond};
        switch (side >> 1) {
        case 0:
            return {corner.x, along.y};
        case 1:
            return {along.x, corner.y};
        default:
            return corner;
        }
    }

    /// Where to press next, if anywhere.
    std::optional<Vec2> Aim()
    {
        constexpr int overlayChance = 25;
        if (dice.Int(0, overlayChance) == 0)
            if (const std::optional<Vec2> overlay = AimAtOverlay())
                return overlay;
        return AimAt(TakesInput);
    }

    std::optional<Vec2> AimAtOverlay()
    {
        std::vector<Ref<Node>> buttons;
        for (const std::string_view name : overlayButtons)
            if (const Ref<Node> button = Shown(name))
                buttons.push_back(button);
        if (buttons.empty())
            return std::nullopt;
        const Ref<Node> button = buttons[dice.Int(0, std::ssize(buttons))];
        return Seen(button).Grip();
    }

    /// A point on one of the wanted things, one that a press would reach when it can, or now and then anywhere.
    std::optional<Vec2> AimAt(bool (*isWanted)(const Node&))
    {
        constexpr int tries = 4;
        std::vector<Ref<Node>> things;
        for (const Ref<Node>& node : Scene::Current().Root()->Subtree())
            if (node->IsActiveInTree() && isWanted(*node) && screen.Contains(Seen(node).Position()))
                things.push_back(node);
        const bool isAimed = !things.empty() && dice.Int(0, 6) != 0;
        std::optional<Vec2> point;
        for (int attempt = 0; attempt < tries; ++attempt) {
            const Ref<Node> thing = isAimed ? things[dice.Int(0, std::ssize(things))] : nullptr;
            const Rect box = thing ? Seen(thing).Bounds() : screen;
            const Vec2 candidate = screen.Nearest(box.Centre() + dice.InUnitCircle() * box.Size() / 2.f);
            if (IsForbidden(candidate))
                continue;
            point = candidate;
            if (!thing || Reaches(candidate, thing))
                break;
        }
        return point;
    }

    bool IsForbidden(Vec2 point) const
    {
        if (mayLeave)
            return false;
        const Ref<Node> front = FrontNodeAt(point, Scene::Current().Root());
        return front && std::ranges::any_of(leavingButtons, [&](std::string_view name) {
                   const Ref<Node> button = Shown(name);
                   return button && front->IsWithin(button);
               });
    }

    Finger& finger;
    Generator dice;
    float mostRestSeconds;
    bool mayLeave;
};

RandomPlayer::RandomPlayer(Session& session, std::uint64_t seed, bool mayLeave)
{
    // The first hand is busy and the second comes and goes, so that both are often down at once.
    Generator dice(seed);
    paws.push_back(std::make_unique<Paw>(finger, dice.Next(), 0.2f, mayLeave));
    paws.push_back(std::make_unique<Paw>(secondFinger, dice.Next(), 4, mayLeave));
    for (const auto& paw : paws)
        routines.push_back(session.Start(paw->Fidget()));
}

RandomPlayer::~RandomPlayer()
{
    for (const RoutineHandle& routine : routines)
        routine.Stop();
}

void HandOver(Session& session)
{
    constexpr float mostSeconds = 30;
    constexpr float lookSeconds = 0.3f;
    const auto play = [&](Routine script) {
        const RoutineHandle running = session.Start(std::move(script));
        session.RunUntil([&] { return !running.IsRunning(); }, mostSeconds);
    };
    const auto tapBlank = [&](const Ref<Node>& backdrop) {
        // The backdrop's own picture, clear of the window and buttons on it.
        for (float y = 150; y < Screen::height; y += 200)
            for (float x = 150; x < Screen::width; x += 300)
                if (FrontNodeAt({x, y}, Scene::Current().Root()) == backdrop)
                    return play(finger.Tap(Vec2(x, y)));
        throw Failure(backdrop->name + " has no blank place to tap");
    };

    play(finger.Release());
    play(secondFinger.Release());
    ILevelSystem& levels = Session::Levels();
    Vec2 cardWas{-1};
    for (const double end = Time::RealNow() + mostSeconds;; session.RunSeconds(lookSeconds)) {
        if (Time::RealNow() >= end)
            throw Failure(fmt::format("random play left {} over the level", session.TopPanel()));
        // A video covers the whole screen and is closed even over a won level, as nothing could be left without that.
        const Ref<Node> video = Shown("BuiltInVideo");
        if (!video && IsWon())
            return;
        const Ref<Node> hint = Shown("TipsPanel");
        const Ref<Node> card = hint ? hint->Find("Card") : nullptr;
        const Vec2 cardAt = card ? Seen(card).Position() : Vec2(-1);
        const bool isCardStill = std::exchange(cardWas, cardAt) == cardAt;
        if (video) {
            // Once it has been seen it can be closed; before that it can be skipped.
            const Ref<Node> close = video->Find("BtnClose");
            const Ref<Node> button = close && close->IsActiveInTree() ? close : video->Find("BtnSkip");
            if (button && button->IsActiveInTree())
                play(finger.Tap(Seen(button)));
        } else if (session.TopPanel() == "GameBackPanel") {
            tapBlank(Session::UI().GetTopUI());
        } else if (const Ref<Node> confirm = Shown("ConfirmAds")) {
            tapBlank(confirm);
        } else if (card && card->Scale().x > 0.99f) {
            // A card that has flown in is tapped away, to its dock, where it is smaller; one that is still on its way
            // in takes no tap.
            if (isCardStill && screen.Contains(cardAt))
                play(finger.Tap(Seen(card)));
        } else if (!levels.IsGameLevelPaused() && session.TopPanel() == "InGamePanel") {
            return;
        }
    }
}

bool PlayAtRandom(Session& session, std::uint64_t seed, float seconds)
{
    // What random play let go may still be on its way to a win, such as a lead just slipped out of its pencil, and a
    // play-through begun meanwhile would be cut short by the win.
    constexpr float settleSeconds = 1;
    {
        const RandomPlayer player(session, seed, false);
        session.RunUntil(IsWon, seconds);
    }
    HandOver(session);
    session.RunUntil(IsWon, settleSeconds);
    return IsWon();
}

} // namespace playtest

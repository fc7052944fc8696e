#include "tools/playtest/Monkey.h"

#include "engine/input/Handlers.h"
#include "engine/ui/Button.h"
#include "tools/playtest/Solve.h"

namespace playtest {
namespace {

bool TakesInput(const Node& node)
{
    return node.Get<PressHandler>() || node.Get<ClickHandler>() || node.Get<DragHandler>() ||
           node.Get<HoverHandler>() || node.Get<ColliderPointerHandler>();
}

/// A hand without a plan.
class Paw {
public:
    Paw(Finger& finger, std::uint64_t seed, float mostRestSeconds)
        : finger(finger), dice(seed), mostRestSeconds(mostRestSeconds)
    {
    }

    /// Aims only below this height.
    float ceiling = Screen::height;

    Routine Fidget()
    {
        for (;;) {
            co_await RealSeconds(dice.Float(0, mostRestSeconds));
            co_await finger.Press(Aim(TakesInput));
            for (int moves = dice.Int(-1, 4); moves > 0; --moves) {
                const Vec2 target =
                    dice.Int(0, 3) == 0 ? finger.Position() + dice.InUnitCircle() * 400.f : Aim(IsAnything);
                co_await finger.MoveTo(target, dice.Float(0.01f, 0.4f));
            }
            co_await RealSeconds(dice.Int(0, 8) == 0 ? dice.Float(0, 1.5f) : 0);
            co_await finger.Release();
        }
    }

private:
    static bool IsAnything(const Node& node) { return !node.RawComponents().empty(); }

    Vec2 Aim(bool (*isWanted)(const Node&))
    {
        const Rect reach{{}, {Screen::width, ceiling}};
        std::vector<Seen> things;
        for (const Ref<Node>& node : Scene::Current().Root()->Subtree())
            if (node->IsActiveInTree() && isWanted(*node) && reach.Contains(Seen(node).Position()))
                things.emplace_back(node);
        const bool isAimed = !things.empty() && dice.Int(0, 6) != 0;
        const Rect box = isAimed ? things[dice.Int(0, std::ssize(things))].Bounds() : reach;
        return reach.Nearest(box.Centre() + dice.InUnitCircle() * box.Size() / 2.f);
    }

    Finger& finger;
    Generator dice;
    float mostRestSeconds;
};

void PesterLevel(Session& session, const std::string& pageClass, Generator& dice)
{
    ILevelSystem& levels = Session::Levels();
    const auto reenter = [&] {
        session.Leave();
        session.Enter(pageClass);
    };
    const bool isOver = !levels.IsInGameLevel() || IsWon() || levels.GetCurrentLevelCheck()->Page != pageClass;
    const int choice = dice.Int(0, 10);
    if (isOver || choice == 0) {
        reenter();
    } else if (choice == 1 && !levels.IsGameLevelPaused()) {
        levels.ReplayCurrentLevel();
    } else if (choice == 2) {
        // As a paid skip does.
        levels.SetCurrentLevel2Win();
    } else if (choice < 7) {
        levels.PauseLevel();
        session.RunSeconds(dice.Float(0, 1));
        levels.ResumeLevel();
    }
}

/// A paw may have tapped the hint lamp, whose video is no part of the level and stays until it is closed.
void CloseVideo(Session& session)
{
    constexpr float mostVideoSeconds = 10;
    const Ref<Node> close = Scene::Current().Root()->Find("BuiltInVideo/BtnClose");
    if (close && session.RunUntil([&] { return close->IsActive(); }, mostVideoSeconds))
        close->Get<Button>()->onClick();
}

} // namespace

void Monkey(const std::string& pageClass, std::uint64_t seed, float seconds)
{
    constexpr float belowOverlay = 2740;
    const bool isShell = pageClass == shellTarget;
    Generator dice(seed);
    Paw first(finger, dice.Next(), 0.2f), second(secondFinger, dice.Next(), 4);
    Session session(seed, isShell ? Session::Opening::MainPage : Session::Opening::Bare);

    std::optional<Footprint> before;
    if (!isShell) {
        first.ceiling = second.ceiling = belowOverlay;
        session.Leave();
        before.emplace();
        session.Enter(pageClass);
    }
    const RoutineHandle paws[] = {session.Start(first.Fidget()), session.Start(second.Fidget())};
    while (Time::RealNow() < seconds) {
        session.RunSeconds(dice.Float(0.1f, 8));
        if (!isShell)
            PesterLevel(session, pageClass, dice);
    }

    for (const RoutineHandle& paw : paws)
        paw.Stop();
    if (before) {
        CloseVideo(session);
        session.Leave();
        session.RunSeconds(1);
        before->ExpectUnchanged();
    }
}

} // namespace playtest

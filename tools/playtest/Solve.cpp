/*
 * Proves that a level can be won, does not win by itself and leaves nothing behind. It does so in
 * two visits, each in a fresh session: one leaves the level idle after a replay, the other wins
 * it. Each visit takes a Footprint before the level is entered and compares it with another once
 * the level has been left, and any difference is thrown as a Failure.
 */
#include "tools/playtest/Solve.h"

#include "engine/audio/SoundSource.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics3d/Physics3D.h"
#include "engine/render/Camera.h"
#include "engine/scene/RoutineRunner.h"
#include "framework/ui/BasePanel.h"
#include "tools/playtest/RandomPlay.h"

namespace playtest {
namespace {

// Waited after leaving, both before the first measurement and before the second, so that the two
// are taken at the same point of calm.
constexpr float calmSeconds = 0.5f;

/// A panel that was closed to be shown again, such as the win page after a replay, is kept hidden and is no leak.
std::size_t CachedPanelNodes()
{
    std::size_t count = 0;
    for (const Ref<Node>& child : Session::UI().MainCanvas()->Children())
        if (!child->IsActive() && child->Get<BasePanel>())
            count += child->Subtree().size();
    return count;
}

} // namespace

// Reads the state of whichever game is running, so a session with a main camera must be alive.
Footprint::Footprint()
{
    const Camera& camera = *Camera::Main();
    measures = {
        {"the time scale", Time::Scale()},
        {"2D gravity x", Physics2D::Gravity().x},
        {"2D gravity y", Physics2D::Gravity().y},
        {"3D gravity x", Physics3D::Gravity().x},
        {"3D gravity y", Physics3D::Gravity().y},
        {"3D gravity z", Physics3D::Gravity().z},
        {"the camera's size", camera.Size()},
        {"the camera's field of view", camera.fieldOfView},
        {"the camera's distance from home", Length(camera.node->Position() - View().position)},
        {"the camera's turn", Length(camera.node->Angles())},
        {"the number of nodes", Scene::Current().Root()->Subtree().size() - CachedPanelNodes()},
        {"the number of tweens", Tween::Count()},
        {"the number of routines", RoutineRunner::Current().Count()},
        {"the number of bodies", Physics2D::BodyCount() + Physics3D::BodyCount()},
        {"the number of sounds", SoundSource::BusyCount()},
    };
}

void Footprint::ExpectUnchanged() const
{
    // Building a second Footprint measures again, in the same order, so equal indices compare the
    // same thing. The comparison is exact: a time scale left at 0.5 gives "leaving left the time
    // scale at 0.5 instead of 1".
    const Footprint now;
    for (std::size_t i = 0; i < measures.size(); ++i)
        if (const auto [what, before] = measures[i]; now.measures[i].second != before)
            throw Failure(fmt::format("leaving left {} at {} instead of {}", what, now.measures[i].second, before));
}

Footprint Settle(Session& session)
{
    // Leaving starts the music, which is no leak.
    session.Leave();
    session.RunSeconds(calmSeconds);
    // The braces run the constructor, which measures at this moment, after the calm.
    return {};
}

Verdict Solve(const std::string& pageClass, std::uint64_t seed, float idleSeconds, GameOptions options,
              float randomSeconds)
{
    constexpr float afterglowSeconds = 3;
    constexpr float beforeReplaySeconds = 1;
    const auto visit = [&](const std::function<void(Session&)>& stay) {
        Session session(seed, Session::Opening::Bare, options);
        const Footprint before = Settle(session);
        // Startup and settling may have drawn random numbers; seeding again makes the level begin
        // from the seed alone.
        Random::Seed(seed);
        session.Enter(pageClass);
        stay(session);
        session.Leave();
        session.RunSeconds(calmSeconds);
        before.ExpectUnchanged();
    };

    visit([&](Session& session) {
        // A replay's new page starts from what the old one left behind, so this visit also proves that what a level
        // changes is put back before the next one begins.
        session.RunSeconds(beforeReplaySeconds);
        session.Replay();
        // Here running out of time is the good outcome.
        if (session.RunUntil(IsWon, idleSeconds))
            throw Failure("it wins by itself");
    });
    Verdict verdict;
    visit([&](Session& session) {
        // With zero seconds nothing is played at random, and PlayToWin below then insists on
        // seeing the mistake fail.
        verdict.isWonAtRandom = randomSeconds > 0 && PlayAtRandom(session, seed, randomSeconds);
        if (verdict.isWonAtRandom && !session.AwaitWinPage())
            throw Failure("random play won it, and the win page did not show");
        const double start = Time::RealNow();
        if (!verdict.isWonAtRandom)
            session.PlayToWin(randomSeconds == 0);
        verdict.seconds = static_cast<float>(Time::RealNow() - start);
        // The session goes on ticking after the win, so an error in the level's last effects still
        // fails it.
        session.RunSeconds(afterglowSeconds);
    });
    return verdict;
}

} // namespace playtest

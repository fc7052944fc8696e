/*
 * Plays levels and opens panels in a Session and photographs them into strips and contact sheets.
 * A Strip hooks into the session's onFrame and takes a picture when game time reaches the next
 * entry of its list. Without given times, FilmLevel plays the level once undrawn to find them,
 * then plays it again with the same seed and options for the film. The hint card has a way of its
 * own, since it must first be earned in a level, and the contact sheets do without a Strip.
 */
#include "tools/playtest/Film.h"

#include "engine/scene/Registry.h"
#include "engine/scene/Template.h"
#include "framework/ui/BasePanel.h"

#include <deque>

#include "engine/input/Handlers.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "tools/playtest/Board.h"
#include "tools/playtest/RandomPlay.h"
#include "tools/playtest/Session.h"
#include "tools/playtest/Solve.h"

namespace playtest {
namespace {

constexpr int mostColumns = 5;
constexpr float openingSeconds = 0.6f;
const std::string hintCard = "TipsPanel/Card";

glm::ivec2 FrameSize(int width)
{
    return {width, std::lround(width * Screen::height / Screen::width)};
}

/// Drawn larger than it is shown, as on a dense display.
Picture Photograph(Renderer& renderer, int width)
{
    // At a width of 390 the picture is taken at 780, and the board scales it down to its cell. The
    // logical screen's width is the limit.
    return {renderer.Capture(FrameSize(std::min<int>(2 * width, Screen::width)))};
}

void Outline(Board& board, Ref<Node> node, const std::vector<Vec2>& worldPoints, Color color)
{
    std::vector<Vec2> points;
    for (const Vec2& point : worldPoints)
        points.push_back(Camera::Of(node)->WorldToScreen(point));
    // Repeats the first point to close the outline. front may not be called on an empty list.
    if (!points.empty())
        points.push_back(points.front());
    board.Stroke(points, color, 6);
}

/// Triggers are green, solid colliders red, and the pictures that take input blue.
void DrawColliders(Board& board)
{
    for (const Ref<Graphic>& graphic : Scene::Current().Root()->GetInSubtree<Graphic>()) {
        const Ref<Node> node = graphic->node;
        const bool takesInput = node->Get<PressHandler>() || node->Get<ClickHandler>() || node->Get<DragHandler>();
        const Ref<Image> image = graphic.As<Image>();
        if (!graphic->IsLive() || !graphic->catchesPointer || !takesInput)
            continue;
        // The default shape is the node's rectangle with its padding, as four corners in turn. An
        // image with hitShape set shows its sprite's outline instead.
        const auto [min, max] = node->LocalRect().Grown(graphic->hitPadding);
        std::vector<std::vector<Vec2>> shapes{{min, {max.x, min.y}, max, {min.x, max.y}}};
        if (image && image->hitShape && image->sprite)
            shapes = image->sprite->outline;
        for (std::vector<Vec2>& shape : shapes) {
            // These points are local to the node, while the colliders below give theirs in world
            // space.
            for (Vec2& point : shape)
                point = node->ToWorld(point);
            Outline(board, node, shape, Color::Rgb(0x2060FF));
        }
    }
    for (const Ref<Collider2D>& collider : Physics2D::Colliders())
        for (const auto& outline : collider->WorldOutlines())
            Outline(board, collider->node, outline, Color::Rgb(collider->isTrigger ? 0x00C040 : 0xFF2020));
}

/// Takes the frames of one strip as a session runs.
class Strip {
public:
    // Members are initialised in the order of their declaration, so times must stay declared
    // before board, which takes its cell count from it. The plain name would mean the parameter,
    // which has been moved from by then.
    Strip(const FilmOptions& options, std::vector<float> times)
        : options(options), times(std::move(times)),
          board(FrameSize(options.width), std::ssize(this->times), mostColumns)
    {
    }

    // Sets time zero for the strip, so call it at the moment from which the times are to count.
    // The session keeps a pointer to this Strip, which therefore must neither move nor go away
    // while the session runs.
    void Follow(Session& session)
    {
        start = Time::RealNow();
        session.onFrame = [this] {
            TrackFinger();
            // IsFull comes first because it guards the index. At most one picture is taken per
            // game frame, so times that lie closer together than that, or out of order, are taken
            // on the frames that follow.
            if (!IsFull() && Time::RealNow() - start >= times[taken])
                Take();
        };
    }

    bool IsFull() const { return taken >= times.size(); }

    void Take()
    {
        ++taken;
        board.Add(Photograph(renderer, options.width), fmt::format("{:.1f} s", Time::RealNow() - start));
        if (options.showsColliders)
            DrawColliders(board);
        const Color ink = Color::Rgb(0x3D3547, 0.45f);
        // Copied into a vector because Stroke needs its points in one block of memory, which a
        // deque does not promise.
        board.Stroke(std::vector(track.begin(), track.end()), ink.WithAlpha(0.25f), 18);
        for (const Finger* each : {&finger, &secondFinger}) {
            if (each->IsDown()) {
                board.Dot(each->Position(), 46, ink);
                // The smaller dot on top leaves a rim 12 wide of the first one.
                board.Dot(each->Position(), 34, Color().WithAlpha(0.8f));
            }
        }
    }

    void Save(const std::string& name) const { board.Save(fmt::format("{}/{}.png", options.folder, name)); }

private:
    void TrackFinger()
    {
        if (finger.IsDown())
            track.push_back(finger.Position());
        // Keeps the last half second of the trail while the finger is down. Once it is up the
        // limit is 0, so the trail is gone with the next frame.
        while (track.size() > (finger.IsDown() ? Time::framesPerSecond / 2u : 0))
            track.pop_front();
    }

    // Only a reference, so the options must outlive the strip.
    const FilmOptions& options;
    std::vector<float> times;
    Renderer renderer;
    Board board;
    double start = 0;
    std::size_t taken = 0;
    std::deque<Vec2> track;
};

/// Enters as solve does, and plays at random first when asked to. Returns whether that won.
bool Enter(Session& session, const std::string& pageClass, const FilmOptions& options)
{
    // EvenTimes and FilmLevel both enter through here, so that the measured run and the filmed one
    // take the same steps. The seed is set after Settle, so random numbers used there cannot shift
    // those of the level.
    if (options.randomSeconds > 0)
        Settle(session);
    Random::Seed(options.seed);
    session.Enter(pageClass);
    return options.randomSeconds > 0 && PlayAtRandom(session, options.seed, options.randomSeconds);
}

void PlayToWin(Session& session, const FilmOptions& options, bool isWon)
{
    // If random play has won already there is nothing left to solve, and only the win page is
    // awaited. The argument is true only when no random play came first.
    if (!isWon)
        session.PlayToWin(options.randomSeconds == 0);
    else if (!session.AwaitWinPage())
        throw Failure("random play won it, and the win page did not show");
}

/// Plays once without drawing to learn how long it takes, then spreads the frames from the opening to just after the
/// end.
std::vector<float> EvenTimes(const std::string& pageClass, const FilmOptions& options)
{
    Session session(options.seed, Session::Opening::Bare);
    const bool isWon = Enter(session, pageClass, options);
    // Counts from after Enter, just as FilmLevel calls Follow after Enter, so that the times fit
    // both runs.
    const double start = Time::RealNow();
    float afterwards = 0.8f;
    try {
        PlayToWin(session, options, isWon);
    } catch (const Failure&) {
        // A run that fails has no win page to show, so its last frame falls on the failure itself.
        afterwards = 0;
    }
    const float end = static_cast<float>(Time::RealNow() - start) + afterwards;
    std::vector<float> times;
    // Five frames with an end at 8.6 seconds have the fractions 0, 0.25, 0.5, 0.75 and 1 and fall
    // at 0.6, 2.6, 4.6, 6.6 and 8.6. The lower limit of 1 avoids dividing 0 by 0 for a single
    // frame, which falls at 0.6.
    for (int frame = 0; frame < options.frameCount; ++frame)
        times.push_back(Mix(openingSeconds, end, frame / std::max(options.frameCount - 1.f, 1.f)));
    return times;
}

} // namespace

void FilmLevel(const std::string& pageClass, const FilmOptions& options)
{
    constexpr float mostAfterwards = 30;
    // Declared before the session, so that it is destroyed after the session that calls into it.
    Strip strip(options, options.times.empty() ? EvenTimes(pageClass, options) : options.times);
    Session session(options.seed, Session::Opening::Bare);
    const bool isWon = Enter(session, pageClass, options);
    strip.Follow(session);
    try {
        PlayToWin(session, options, isWon);
        // The win usually comes before the last time on the list, so the game runs on until the
        // strip is full, within this limit.
        session.RunUntil([&] { return strip.IsFull(); }, mostAfterwards);
    } catch (const Failure&) {
        // Adds the moment of failure as a last picture, if there is a cell left. The strip is
        // saved before the failure is thrown on, or nothing would show what went wrong.
        if (!strip.IsFull())
            strip.Take();
        strip.Save(pageClass);
        throw;
    }
    strip.Save(pageClass);
}

// Pages and windows share one address space, so the template itself must tell: a page's root is a panel.
bool IsWindow(const std::string& name)
{
    const std::optional<AssetData> asset = ReadAsset(Template::assetKind, windowFolder + name);
    if (!asset)
        return false;
    // Makes each component from its registered factory just to test its class. Types without a
    // factory are passed over.
    for (const Data& component : asset->fields["components"].Items())
        if (const Component::Factory make = FindComponent(component["type"].AsString()))
            if (dynamic_cast<BasePanel*>(make().get()))
                return false;
    return true;
}

Seen InOverlay(const std::string& path)
{
    return Seen(Session::UI().MainCanvas()).Find("InGamePanel/" + path);
}

bool IsInOverlay(const std::string& path)
{
    // A node that is not there counts as not shown, so this can be polled before the overlay has
    // built it.
    const Seen found = InOverlay(path);
    return found && found.IsShown();
}

/// As a player gets it: waits for the light, presses it and watches the video.
Routine GetHint()
{
    const std::string bulb = "TipsLight/Head/Bulb";
    co_await Until([&] { return IsInOverlay(bulb); });
    co_await Seconds(1);
    co_await finger.Tap(InOverlay(bulb));
    co_await Until([] { return Seen(Scene::Current().Root()).Find("BuiltInVideo"); });
    const Seen video = Seen(Scene::Current().Root())["BuiltInVideo"];
    // The video exists before its button can be used, so the tap waits for the button to show.
    co_await Until([&] { return video["BtnClose"].IsShown(); });
    co_await finger.Tap(video["BtnClose"]);
    co_await Until([] { return IsInOverlay(hintCard); });
}

// Takes the path by value: the routine goes on after the call has returned, when a reference to a
// temporary would be dead.
Routine TapLater(float seconds, std::string path)
{
    co_await Seconds(seconds);
    co_await finger.Tap(InOverlay(path));
}

/// The hint card over the first level, reached as a player reaches it, and tapped once it has arrived, so that the
/// strip shows it coming, in the middle and docked.
void FilmHint(const FilmOptions& options)
{
    constexpr float mostSeconds = 300;
    constexpr float dockAt = 2;
    // The tap comes at 2 seconds, so the default pictures at 0.2 and 1.5 show the card before it,
    // and those at 2.2 and 3 after it.
    Strip strip(options, options.times.empty() ? std::vector{0.2f, 1.5f, dockAt + 0.2f, dockAt + 1.f} : options.times);
    const std::string firstLevel = AllLevels().at(0);
    Session session(options.seed, Session::Opening::Bare);
    // Without random play Enter goes straight into the level, so the hint is fetched from its
    // untouched state.
    FilmOptions untouched = options;
    untouched.randomSeconds = 0;
    Enter(session, firstLevel, untouched);
    const RoutineHandle getting = session.Start(GetHint());
    if (!session.RunUntil([&] { return !getting.IsRunning(); }, mostSeconds))
        throw Failure("the hint card did not come");
    // Follows only now, so that the times count from the card's arrival and not from the long wait
    // for it. The tap is started at the same moment and so runs on the same clock.
    strip.Follow(session);
    session.Start(TapLater(dockAt, hintCard));
    while (!strip.IsFull())
        session.Tick();
    strip.Save("TipsPanel");
}

void FilmPanel(const std::string& panelName, const FilmOptions& options)
{
    if (panelName == "TipsPanel")
        return FilmHint(options);
    Strip strip(options, options.times.empty() ? std::vector{0.2f, 1.5f, 4.f} : options.times);
    // These belong to a running level, so the first one is entered beneath them.
    const bool liesOverLevel = panelName == "InGamePanel" || panelName == "GameBackPanel" || panelName == "winPage";
    const std::string firstLevel = liesOverLevel ? AllLevels().at(0) : "";
    Session session(options.seed, Session::Opening::MainPage);
    if (liesOverLevel)
        session.Enter(firstLevel);
    // Each kind opens in its own way: the win page by winning the level, the logo and the windows
    // by creating their template, other panels through ShowPanel. A panel that is on top already,
    // after the opening or after entering a level, is left as it is.
    if (panelName == "winPage")
        Session::Levels().SetCurrentLevel2Win();
    else if (panelName == "UILogo")
        // The framework shows it by itself at each launch.
        Session::Resources().Create("builtin/UILogo", Session::UI().GetTopUI());
    else if (IsWindow(panelName))
        // A window of the main page's own, such as a poster.
        Session::Resources().Create(windowFolder + panelName, Session::UI().GetTopUI());
    else if (session.TopPanel() != panelName)
        Session::UI().ShowPanel(panelName);
    // Comes after the opening, so that time zero is when the panel appears.
    strip.Follow(session);
    while (!strip.IsFull())
        session.Tick();
    strip.Save(panelName);
}

void WriteContactSheets(const std::vector<std::string>& pageClasses, const std::string& folder)
{
    constexpr int width = 240, columns = 8, perSheet = 2 * columns;
    const int count = std::ssize(pageClasses);
    Board icons({170, 170}, count, 11), hints({165, 220}, count, 11);
    Renderer renderer;
    // Sixteen levels go on a sheet: 20 levels make levels-1.png with 16 and levels-2.png with 4.
    // Icons and hints collect on one board each across all sheets, and are saved after the loop.
    for (int first = 0; first < count; first += perSheet) {
        const int onSheet = std::min(perSheet, count - first);
        Board levels(FrameSize(width), onSheet, columns);
        for (const std::string& pageClass : std::span(pageClasses).subspan(first, onSheet)) {
            // A new session for each level, so that none starts from what the one before left
            // behind.
            Session session(1, Session::Opening::Bare);
            session.Enter(pageClass);
            session.RunSeconds(2 * openingSeconds);
            levels.Add(Photograph(renderer, width), pageClass);

            // The board is a parameter because icons and hints go through the same steps. A
            // missing sprite stops the whole run with its path.
            const auto add = [&](Board& board, const std::string& path) {
                const SpritePtr sprite = LoadAsset<Sprite>(path);
                board.Add(sprite ? sprite->picture : throw Failure("there is no " + path), pageClass);
            };
            add(icons, "atles/ui/icon/" + Session::Levels().GetCurrentLevelCheck()->Icon);
            // Ordinals count from 1 and table rows from 0, so level 1 reads row 0. The hint's name
            // is in the second column, and at throws if the table is too short.
            const int ordinal = Session::Levels().GetCurrentLevelId() - levelIdBase;
            const std::string hint =
                "atles/ui/page/tipsSprites/" +
                Session::Resources().LoadCSVAsset("configfile/tishitiaojian").at(ordinal - 1).at(1);
            // When no sprite has the plain name, the one with "01" added is used.
            add(hints, ReadAsset(Sprite::assetKind, hint) ? hint : hint + "01");
        }
        levels.Save(fmt::format("{}/levels-{}.png", folder, first / perSheet + 1));
    }
    icons.Save(folder + "/icons.png");
    hints.Save(folder + "/hints.png");
}

} // namespace playtest

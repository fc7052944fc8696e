/*
 * Runs a crate-pushing puzzle on a grid. GenerateMap fills two layers, one with grass, crates and
 * the player, the other with markers, and FindDeadCells then works out from which cells each crate
 * could still get home. A swipe becomes one step, which MoveCheck turns into a walk, a push or a
 * bump; the grid takes over a step only when the player's tween ends, and isAnim keeps other moves
 * out meanwhile. Each push is followed by a check for the win and then for a dead end, from which
 * SetOutAgain puts things back at their start.
 */
#include "levels/arcade/sokoban/SokobanPage.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tween.h"

namespace game {
namespace {

constexpr const char* G = "Grass01|Grass02";
constexpr float longestSwipe = 0.5f;
constexpr float shortestSwipe = 200;
constexpr float bumpDistance = 20;
constexpr float bumpSeconds = 0.1f;
constexpr float stuckPause = 0.6f;
constexpr float setOutSeconds = 0.45f;

/// What stands in each cell at the start; see GenerateMap for how a cell is read.
constexpr std::array<std::array<const char*, SokobanPage::columns>, SokobanPage::rows> mapData{{
    {G, "", G, "", G, G},
    {"", "#_AreaMoon", "", "", "#_AreaDuck", G},
    {"", G, "_BoxDuck", "", G, ""},
    {"", "", "", "_BoxBug", "", "#_AreaStar"},
    {"", G, "", "#_AreaHeart", "", G},
    {"", "_BoxStar", "", "_BoxMoon", "", ""},
    {"", "_BoxCat", "", "_Player", "", G},
    {G, "#_AreaCat", "", "", "", G},
    {"", "_BoxFlower", "_BoxHeart", "", "", ""},
    {G, "#_AreaFlower", "#_AreaPig", "_BoxPig", "#_AreaBug", "_BoxCloud"},
    {"", "", G, "", G, "#_AreaCloud"},
}};

// Text without a bar gives one part, the whole of it, so the caller can pick from the result
// without a check: "Grass01|Grass02" gives two parts, "_Player" one.
std::vector<std::string_view> Split(std::string_view text)
{
    std::vector<std::string_view> parts;
    for (std::size_t bar; (bar = text.find('|')) != std::string_view::npos; text.remove_prefix(bar + 1))
        parts.push_back(text.substr(0, bar));
    parts.push_back(text);
    return parts;
}

} // namespace

REGISTER_COMPONENT(SokobanPage);

void SokobanPage::OnStart()
{
    GenerateMap();
    FindDeadCells();
}

// Needs the markers, the grass and startCells, so it runs after GenerateMap. For each crate it
// floods backwards from the marker over the cells the crate could be pushed from. Other crates and
// the player's way round are left out, so a cell left false is surely lost, while a true one is
// only possibly good.
void SokobanPage::FindDeadCells()
{
    const std::array<Index, 4> steps{{{0, 1}, {0, -1}, {1, 0}, {-1, 0}}};
    auto isTuft = [this](Index index) { return Entity(index) && Entity(index)->name.starts_with("Grass"); };
    for (const auto& [box, start] : startCells) {
        if (!box->name.starts_with("Box"))
            continue;
        Cells reaches{};
        std::vector<Index> open;
        for (int row = 0; row < rows; ++row)
            for (int column = 0; column < columns; ++column) {
                const auto& markers = virtualObjData[row][column];
                // A crate and its marker share the name after the prefix: BoxCat looks for
                // AreaCat. A crate without a marker would get no true cell and count as stuck
                // wherever it stood.
                if (!markers.empty() && markers.front()->name == "Area" + box->name.substr(3)) {
                    reaches[row][column] = true;
                    open.push_back({row, column});
                }
            }
        // Pull the crate back from its marker: it came from the cell behind, pushed from the one behind that.
        while (!open.empty()) {
            const Index to = open.back();
            open.pop_back();
            for (const Index step : steps) {
                // For AreaCat at row 7, column 1 and the step {1, 0}, from is row 6 and stand is
                // row 5. Neither holds grass, so a crate in row 6 can be pushed down onto its
                // marker.
                const Index from{to.row - step.row, to.column - step.column};
                const Index stand{from.row - step.row, from.column - step.column};
                if (!IsInside(from) || !IsInside(stand) || isTuft(from) || isTuft(stand) ||
                    reaches[from.row][from.column])
                    continue;
                reaches[from.row][from.column] = true;
                open.push_back(from);
            }
        }
        homeward.emplace_back(box->name, reaches);
    }
}

// Expects a crate in the cell, since it reads the name unchecked; IsDeadlocked tests for one
// first.
bool SokobanPage::IsHome(Index index)
{
    const Ref<Node>& box = Entity(index);
    const std::vector<Ref<Node>>& markers = virtualObjData[index.row][index.column];
    return !markers.empty() && markers.front()->name == "Area" + box->name.substr(3);
}

bool SokobanPage::IsWall(Index index, const std::vector<Index>& treatedAsWall)
{
    // IsInside comes first so that Entity is not asked for a cell off the grid.
    return !IsInside(index) || (Entity(index) && Entity(index)->name.starts_with("Grass")) ||
           std::ranges::find(treatedAsWall, index) != treatedAsWall.end();
}

// A crate is frozen when it can move along neither axis. One blocked side is enough for an axis,
// since a push needs the cell ahead for the crate and the cell behind for the player.
// treatedAsWall holds the crates now being examined; without it two neighbours would ask about
// each other without end. In a square of four crates each comes to lean on one already in the
// list, so the square is frozen.
bool SokobanPage::IsFrozen(Index index, std::vector<Index>& treatedAsWall)
{
    treatedAsWall.push_back(index);
    auto isBlockedAlong = [&](Index step) {
        const Index before{index.row - step.row, index.column - step.column};
        const Index after{index.row + step.row, index.column + step.column};
        if (IsWall(before, treatedAsWall) || IsWall(after, treatedAsWall))
            return true;
        for (const Index side : {before, after})
            if (Entity(side) && Entity(side)->name.starts_with("Box") && IsFrozen(side, treatedAsWall))
                return true;
        return false;
    };
    const bool isFrozen = isBlockedAlong({0, 1}) && isBlockedAlong({1, 0});
    treatedAsWall.pop_back();
    return isFrozen;
}

// Looks for a crate away from its marker that stands in a dead cell or is frozen. A false answer
// does not prove that the level can still be solved; these are only two ways of being stuck.
bool SokobanPage::IsDeadlocked()
{
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            const Ref<Node>& content = entityObjData[row][column];
            if (!content || !content->name.starts_with("Box") || IsHome({row, column}))
                continue;
            const auto found = std::ranges::find(homeward, content->name, &std::pair<std::string, Cells>::first);
            std::vector<Index> treatedAsWall;
            if ((found != homeward.end() && !found->second[row][column]) || IsFrozen({row, column}, treatedAsWall))
                return true;
        }
    return false;
}

Routine SokobanPage::SetOutAgain()
{
    // Push has just cleared this; setting it again keeps swipes out until the things are back in
    // place.
    isAnim = true;
    co_await Seconds(stuckPause);
    Failed();
    Audio().PlayEFF("cuowu");
    Vibrate(15, 0, 0.8f, 0.8f);
    // The whole layer is cleared before anything is placed, because one thing's start cell may now
    // hold another. Grass stays, and the markers are in the other layer.
    for (auto& row : entityObjData)
        for (Ref<Node>& content : row)
            if (content && !content->name.starts_with("Grass"))
                content = nullptr;
    for (const auto& [thing, start] : startCells) {
        thing->KillTweens();
        thing->MoveTo(IndexToAnchorPos(start), setOutSeconds, Space::Anchored).SetEase(Ease::InOutSine);
        Entity(start) = thing;
    }
    player->Find("Normal")->SetActive(true);
    player->Find("Push")->SetActive(false);
    playerIndex = std::ranges::find(startCells, player, &std::pair<Ref<Node>, Index>::first)->second;
    co_await Seconds(setOutSeconds);
    isAnim = false;
}

void SokobanPage::GenerateMap()
{
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            std::string_view name = mapData[row][column];
            if (name.empty())
                continue;
            const std::vector<std::string_view> choices = Split(name);
            name = choices[Random::Int(0, std::ssize(choices))];
            // The prefixes are read in this order: # for the marker layer, then _ for the child
            // itself instead of a copy. "#_AreaMoon" is thus the node AreaMoon itself, placed as a
            // marker.
            const bool isMarker = name.starts_with('#');
            if (isMarker)
                name.remove_prefix(1);
            const bool isItself = name.starts_with('_');
            if (isItself)
                name.remove_prefix(1);
            Ref<Node> child;
            for (const Ref<Node>& candidate : node->Children())
                if (candidate->name == name) {
                    child = candidate;
                    break;
                }
            if (!child)
                continue;
            const Ref<Node> placed = isItself ? child : child->Copy(node);
            placed->SetAnchoredPosition(IndexToAnchorPos({row, column}));
            placed->SetActive(true);
            if (isMarker)
                virtualObjData[row][column].push_back(placed);
            else
                entityObjData[row][column] = placed;
            if (!isMarker && !placed->name.starts_with("Grass"))
                startCells.emplace_back(placed, Index{row, column});
            if (placed->name.starts_with("Player")) {
                playerIndex = {row, column};
                player = placed;
            }
        }
}

void SokobanPage::OnUpdate()
{
    if (isDown)
        timer += Time::Delta();
}

void SokobanPage::OnPointerDown(const PointerEvent& event)
{
    if (isAnim || IsGameLevelPaused() || IsWin)
        return;
    isDown = true;
    timer = 0;
    startPoint = event.position;
}

void SokobanPage::OnPointerUp(const PointerEvent& event)
{
    if (!isDown || isAnim || IsWin)
        return;
    isDown = false;
    const Vec2 way = event.position - startPoint;
    if (timer >= longestSwipe || Length(way) <= shortestSwipe || !player)
        return;
    const Vec2 unit = Normalized(way);
    // Sideways is tested first, so a swipe at 45 degrees, with both parts at 0.71, goes sideways.
    // The larger part is never below 0.71, so one branch is always taken. Rows count downwards,
    // hence -1 for up.
    if (unit.x > 0.5f)
        MoveCheck({0, 1});
    else if (unit.x < -0.5f)
        MoveCheck({0, -1});
    else if (unit.y > 0.5f)
        MoveCheck({-1, 0});
    else if (unit.y < -0.5f)
        MoveCheck({1, 0});
}

void SokobanPage::MoveCheck(Index step)
{
    if (isAnim)
        return;
    // Each way out of here starts a tween whose end clears this again; a new outcome must do the
    // same or input stays locked.
    isAnim = true;
    const Index forward{playerIndex.row + step.row, playerIndex.column + step.column};
    if (step.column != 0) {
        const Vec3 scale = player->Scale();
        player->SetScale(Vec3(step.column < 0 ? -std::abs(scale.x) : std::abs(scale.x), scale.y, scale.z));
    }
    // A bump lets input in before its way back is over, so that tween may still be running.
    player->KillTweens();
    if (!IsInside(forward))
        return Bump(step);
    const Ref<Node> content = Entity(forward);
    if (!content)
        return Walk(forward);
    if (content->name.starts_with("Grass"))
        return Bump(step);
    const Index target{forward.row + step.row, forward.column + step.column};
    // Only one crate moves at a time: the cell behind it must be on the grid and empty.
    if (!IsInside(target) || Entity(target))
        return Bump(step);
    Push(forward, target);
}

void SokobanPage::Walk(Index forward)
{
    Vibrate(15, 0, 0.8f, 0.8f);
    Audio().PlayEFF("caodishasha");
    player->MoveTo(IndexToAnchorPos(forward), moveDuration, Space::Anchored)
        .SetEase(Ease::OutSine)
        .OnComplete(this, [this, forward] {
            Entity(forward) = player;
            Entity(playerIndex) = nullptr;
            // Changed only now, because the line above still needs the old cell to clear it.
            playerIndex = forward;
            isAnim = false;
        });
}

void SokobanPage::Push(Index forward, Index target)
{
    const Ref<Node> box = Entity(forward);
    Vibrate(15, 0, 0.8f, 0.6f);
    Audio().PlayEFF("muxiangyidong");
    player->Find("Normal")->SetActive(false);
    player->Find("Push")->SetActive(true);
    box->MoveTo(IndexToAnchorPos(target), moveDuration, Space::Anchored).SetEase(Ease::OutSine);
    player->MoveTo(IndexToAnchorPos(forward), moveDuration, Space::Anchored)
        .SetEase(Ease::OutSine)
        .OnComplete(this, [this, box, forward, target] {
            Entity(target) = box;
            Entity(forward) = player;
            Entity(playerIndex) = nullptr;
            playerIndex = forward;
            player->Find("Normal")->SetActive(true);
            player->Find("Push")->SetActive(false);
            const std::vector<Ref<Node>>& markers = virtualObjData[target.row][target.column];
            if (!markers.empty() && markers.front()->name == "Area" + box->name.substr(3))
                Audio().PlayEFF("ding");
            isAnim = false;
            CheckWin();
            if (!IsWin && IsDeadlocked())
                Start(SetOutAgain());
        });
}

void SokobanPage::Bump(Index step)
{
    Vibrate(15, 0, 0.8f, 0.4f);
    // Taken from the grid and not from where the player is now, so that bumps which interrupt one
    // another do not add up to a drift.
    const Vec2 home = IndexToAnchorPos(playerIndex);
    const Vec2 from = player->AnchoredPosition();
    const Vec2 nudge(bumpDistance * static_cast<float>(step.column), -bumpDistance * static_cast<float>(step.row));
    player->MoveTo(from + nudge, bumpSeconds, Space::Anchored).OnComplete(this, [this, home] {
        isAnim = false;
        player->MoveTo(home, bumpSeconds, Space::Anchored);
    });
}

// One crate off its marker ends the check without a win; markers are not searched for crates, so a
// spare marker would not matter.
void SokobanPage::CheckWin()
{
    if (IsWin)
        return;
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            const Ref<Node>& content = entityObjData[row][column];
            if (!content || !content->name.starts_with("Box"))
                continue;
            const std::vector<Ref<Node>>& markers = virtualObjData[row][column];
            if (markers.empty() || markers.front()->name != "Area" + content->name.substr(3))
                return;
        }
    Win();
}

} // namespace game

/*
 * Runs the game on a matrix of cell codes and mirrors each step with tweens of nodes and lines.
 * Button signals and arrow keys record the wanted direction; StepRoutine waits out a step and
 * calls SnakeMove, which judges the target cell, shifts the snake and leaves a fruit to EatFruit.
 * A crash stops the routine named "Step" and ends in InitializeWithMatrix, which rebuilds the
 * snake and starts that routine again. The matrix runs ahead of the picture: cells change when a
 * step begins, while nodes arrive at its end.
 */
#include "levels/arcade/greedy_snake/GreedySnakePage.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/effects/Line.h"
#include "engine/input/Input.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

namespace game {
namespace {

constexpr float unitWidth = 100;
constexpr float slowestStep = 0.25f;
// Seconds a step has lost once the last fruit is eaten: it shrinks from 0.25 to 0.15 s.
constexpr float quickening = 0.1f;
constexpr float markerWidth = 46;
constexpr int crashParticles = 8;
/// The lines of the body lie in the plane of the board.
constexpr float lineDepth = 0;
const Vec3 collapsed(0, 0, lineDepth);

Vec2 Direction2Vector(SnakeDirection direction)
{
    switch (direction) {
    case SnakeDirection::Up:
        return {0, 1};
    case SnakeDirection::Down:
        return {0, -1};
    case SnakeDirection::Left:
        return {-1, 0};
    case SnakeDirection::Right:
        return {1, 0};
    default:
        return {0, 0};
    }
}

SnakeDirection GetAntiDirection(SnakeDirection direction)
{
    switch (direction) {
    case SnakeDirection::Up:
        return SnakeDirection::Down;
    case SnakeDirection::Down:
        return SnakeDirection::Up;
    case SnakeDirection::Left:
        return SnakeDirection::Right;
    case SnakeDirection::Right:
        return SnakeDirection::Left;
    default:
        return SnakeDirection::None;
    }
}

// None has no angle, and SnakeMove then leaves the face as it is. Test the result before using it,
// unless the direction is a fixed one.
std::optional<float> FaceAngle(SnakeDirection direction)
{
    switch (direction) {
    case SnakeDirection::Up:
        return 90.f;
    case SnakeDirection::Down:
        return -90.f;
    case SnakeDirection::Left:
        return -180.f;
    case SnakeDirection::Right:
        return 0.f;
    default:
        return std::nullopt;
    }
}

// This line reaches from a part to the one behind it or, during a turn, to the corner between
// them.
Ref<Line> JointLine(Ref<Node> segment)
{
    return segment->Get<Line>();
}

// This line sits on the child node Seg and is stretched only during a turn, from the corner to the
// part behind.
Ref<Line> CornerLine(Ref<Node> segment)
{
    return segment->Get<Line>("Seg");
}

/// Moves the far end of a line from one point to another over a step.
Tween TweenEnd(Ref<Line> line, Vec3 from, Vec3 to, float seconds)
{
    // Set at once, so the line starts the step from the right place without waiting for the
    // tween's first update.
    line->points[1] = from;
    return TweenFloat(line, 0, 1, seconds, [line, from, to](float share) { line->points[1] = Mix(from, to, share); })
        .SetEase(Ease::Linear);
}

} // namespace

REGISTER_COMPONENT(GreedySnakeButtonController);
REGISTER_COMPONENT(GreedySnakePage);

// A button

void GreedySnakeButtonController::OnCreate()
{
    btnRt = node->Find("Button");
}

void GreedySnakeButtonController::OnPointerDown(const PointerEvent&)
{
    // A press can come while the cap is still rising from the last release; two live tweens would
    // pull it to different heights.
    btnRt->KillTweens();
    btnRt->MoveTo(Vec2(0, 0), 0.05f, Space::Anchored).SetEase(Ease::Linear);
    OnButtonDown();
    Audio().PlayEFF(fmt::format("anjian{}", Random::Int(1, 3)));
}

void GreedySnakeButtonController::OnPointerUp(const PointerEvent&)
{
    btnRt->KillTweens();
    btnRt->MoveTo(Vec2(0, 40), 0.05f, Space::Anchored).SetEase(Ease::Linear);
}

// The page

void GreedySnakePage::OnCreate()
{
    btnUp = node->Get<GreedySnakeButtonController>("BtnUp");
    btnDown = node->Get<GreedySnakeButtonController>("BtnDown");
    btnLeft = node->Get<GreedySnakeButtonController>("BtnLeft");
    btnRight = node->Get<GreedySnakeButtonController>("BtnRight");
    matrixRt = node->Find("Matrix");
    snakeHead = matrixRt->Find("SnakeHead");
    snakeFace = snakeHead->Find("Face");
    segTemplate = matrixRt->Find("SnakeSeg");
    fruitTemplate = matrixRt->Find("Fruit");
    fruitInTemplate = matrixRt->Find("FruitIn");
    particles = {matrixRt->Find("Par01"), matrixRt->Find("Par02"), matrixRt->Find("Par03")};
    fillImg = node->Get<Image>("Progress/Fill");
    lightFalse = node->Get<Image>("Progress/Light_False");
    lightTrue = node->Get<Image>("Progress/Light_True");

    originMatrix = {};
    // The snake stands upright in column 1, its tail in the bottom row. InitializeWithMatrix
    // relies on this pose when it gives every part the direction Up.
    originMatrix[8][1] = Head;
    originMatrix[9][1] = originMatrix[10][1] = originMatrix[11][1] = Body;
    // Centre of cell (0, 0): twelve centres 100 units apart span 1100, so they run from -550 to
    // 550 on both axes.
    centerOffset = {-550, 550};
}

void GreedySnakePage::OnStart()
{
    btnUp->OnButtonDown.Add(this, [this] { OnButtonUpDown(); });
    btnDown->OnButtonDown.Add(this, [this] { OnButtonDownDown(); });
    btnLeft->OnButtonDown.Add(this, [this] { OnButtonLeftDown(); });
    btnRight->OnButtonDown.Add(this, [this] { OnButtonRightDown(); });
    InitializeWithMatrix();
}

void GreedySnakePage::OnUpdate()
{
    if (Input::WasPressed(Key::Up))
        OnButtonUpDown();
    if (Input::WasPressed(Key::Down))
        OnButtonDownDown();
    if (Input::WasPressed(Key::Left))
        OnButtonLeftDown();
    if (Input::WasPressed(Key::Right))
        OnButtonRightDown();
}

// Overwrites the wish for the next step, so the last accepted press counts. After a move Up,
// pressing Left and then Down leaves Left, as Down is refused.
void GreedySnakePage::Steer(SnakeDirection direction)
{
    if (IsGameLevelPaused())
        return;
    // A turn back onto the neck is judged against the move last made, not the one asked for.
    if (!directionList.empty() && directionList.front() == GetAntiDirection(direction))
        return;
    Vibrate(15, 0, 0.8f, 0.8f);
    snakeDirection = direction;
}

// The row is negated because rows count downwards while y points up: cell (8, 1) lies at (-550 +
// 100, 550 - 800) = (-450, -250).
Vec2 GreedySnakePage::CellCentre(Cell cell) const
{
    return centerOffset + Vec2(static_cast<float>(cell[1]), static_cast<float>(-cell[0])) * unitWidth;
}

// Up from (8, 1) gives (7, 1). The result may lie off the board, so check it with IsInside before
// handing it to At.
GreedySnakePage::Cell GreedySnakePage::Moved(Cell cell, SnakeDirection direction)
{
    const Vec2 way = Direction2Vector(direction);
    return {cell[0] - static_cast<int>(way.y), cell[1] + static_cast<int>(way.x)};
}

// Starts a game, both the first one and the one after each crash. The head node is reused while
// the other parts are made anew, so whatever a crash changed on the head has to be put back.
void GreedySnakePage::InitializeWithMatrix()
{
    fruitCount = 0;
    isSnakeDeath = false;
    snakeMoveDuration = slowestStep;
    if (currentFruit)
        currentFruit->Destroy();
    snakeDirection = SnakeDirection::Up;
    snakeHead->Find("Seg")->SetAnchoredPosition({0, 0});
    gameMatrix = originMatrix;
    snakeFace->SetAngle(*FaceAngle(SnakeDirection::Up), Space::Local);
    // Markers of swallowed fruits may still be under way after a crash; their copies are found by
    // the template's name, and the template itself is spared.
    for (const Ref<Node>& child : matrixRt->Children())
        if (child != fruitInTemplate && child->name.starts_with(fruitInTemplate->name))
            child->Destroy();

    std::optional<Cell> head;
    for (int row = 0; row < rawNum && !head; ++row)
        for (int column = 0; column < colNum && !head; ++column)
            if (gameMatrix[row][column] == Head)
                head = Cell{row, column};
    if (!head) {
        LogError("未找到头部");
        return;
    }
    headMatrixIndex = *head;
    snakeHead->SetAnchoredPosition(CellCentre(headMatrixIndex));

    std::vector<Ref<Node>> segments;
    std::vector<Cell> cells;
    InitSiblingSeg(headMatrixIndex, segments, cells);
    // The old parts go only after the new chain is complete and before snakeList takes it over;
    // the head belongs to both and must survive.
    for (const Ref<Node>& segment : snakeList)
        if (segment && segment != snakeHead)
            segment->Destroy();
    snakeList = std::move(segments);
    indexList = std::move(cells);
    // One direction for each part, since SnakeMove, MoveLines and EatFruit read this list with the
    // indices of snakeList.
    directionList.assign(snakeList.size(), SnakeDirection::Up);

    GenerateFruit();
    Start("Step", StepRoutine());
}

// Follows the body from the head, one part per call, and appends to both lists in step. The caller
// adds a part's cell before recursing; only the head adds its own. From (8, 1) it visits rows 9,
// 10 and 11, then finds no new body cell and ends.
void GreedySnakePage::InitSiblingSeg(Cell cell, std::vector<Ref<Node>>& segments, std::vector<Cell>& cells)
{
    if (cells.empty()) {
        segments.push_back(snakeHead);
        cells.push_back(cell);
        JointLine(snakeHead)->points[1] = collapsed;
        CornerLine(snakeHead)->points[1] = collapsed;
    } else {
        const Ref<Node> segment = segTemplate->Copy(matrixRt);
        segment->SetAnchoredPosition(CellCentre(cell));
        segment->SetActive(true);
        const Ref<Node> previous = segments.back();
        const Vec2 towards = Normalized(Vec2(segment->AnchoredPosition() - previous->AnchoredPosition()));
        // A joint belongs to the part in front, so it can be drawn only now that the part behind
        // it is known.
        JointLine(previous)->points[1] = Vec3(towards * unitWidth, lineDepth);
        JointLine(segment)->points[1] = collapsed;
        CornerLine(segment)->points[1] = collapsed;
        segments.push_back(segment);
    }
    for (const Cell next : {Cell{cell[0] + 1, cell[1]}, Cell{cell[0] - 1, cell[1]}, Cell{cell[0], cell[1] + 1},
                            Cell{cell[0], cell[1] - 1}}) {
        // IsInside must come first, as At does not check its indices. Cells already listed are
        // skipped, or the walk would turn back to the part it came from.
        if (IsInside(next) && std::ranges::find(cells, next) == cells.end() && At(next) == Body) {
            cells.push_back(next);
            InitSiblingSeg(next, segments, cells);
            return;
        }
    }
}

// Picks evenly among the empty cells, so the matrix must already hold the whole snake. There is
// always a cell to pick: the snake has at most 18 of the 144 when this is called.
void GreedySnakePage::GenerateFruit()
{
    std::vector<Cell> empty;
    for (int row = 0; row < rawNum; ++row)
        for (int column = 0; column < colNum; ++column)
            if (gameMatrix[row][column] == Empty)
                empty.push_back({row, column});
    // Relies on Random::Int leaving out its upper bound; an index equal to the size would make
    // at() throw.
    const Cell cell = empty.at(Random::Int(0, std::ssize(empty)));
    At(cell) = Fruit;
    currentFruit = fruitTemplate->Copy(matrixRt);
    currentFruit->SetAnchoredPosition(CellCentre(cell));
    currentFruit->SetScale(0);
    // The callback holds this fruit by its own reference, because currentFruit is cleared when the
    // fruit is eaten and then names the next one.
    const Ref<Node> fruit = currentFruit;
    fruit->ScaleTo(1.2f, 0.15f).OnComplete(fruit, [fruit] { fruit->ScaleTo(1, 0.1f); });
    fruit->SetActive(true);
}

Routine GreedySnakePage::StepRoutine()
{
    while (true) {
        // Worked out anew for each step: with 9 of 15 fruits eaten it is 0.25 - 0.1 * 0.6 = 0.19
        // s.
        snakeMoveDuration = slowestStep - quickening * std::min(1.f, static_cast<float>(fruitCount) / winCount);
        co_await Seconds(snakeMoveDuration);
        // The moves in SnakeMove are relative to where a part stands, so this extra frame gives
        // the tweens of the last step time to arrive.
        co_await NextFrame();
        SnakeMove();
    }
}

// Each part repeats the move that the part in front made one step earlier. A turn to the right
// while going up makes the directions Right, Up, Up, Up, and the turn then travels down the list.
void GreedySnakePage::SnakeMove()
{
    directionList.insert(directionList.begin(), snakeDirection);
    // After a meal the list is one shorter than the snake. Nothing is dropped then, and the new
    // tail inherits the direction of the old one.
    if (directionList.size() > snakeList.size())
        directionList.pop_back();
    snakeFace->KillTweens();
    if (const auto angle = FaceAngle(snakeDirection))
        snakeFace->RotateTo(*angle, 0.05f, Space::Local);

    const Cell target = Moved(headMatrixIndex, snakeDirection);
    // Judged before any cell is freed, so the cell the tail is about to leave still counts as body
    // and causes a crash.
    if (!IsInside(target) || At(target) == Body || At(target) == Wall) {
        Stop("Step");
        Start("Crash", CrashRoutine());
        return;
    }
    // Read before the head overwrites the cell; afterwards the fruit could no longer be told.
    const int code = At(target);
    At(headMatrixIndex) = Empty;
    headMatrixIndex = target;
    At(target) = Head;

    // Must run from head to tail: each part clears the cell it leaves, and the next one then
    // claims it. In the other order a part would erase the follower that had just moved in. In the
    // end only the old tail's cell is empty.
    for (int i = 0; i < std::ssize(snakeList); ++i) {
        const Cell from = indexList[i];
        const Cell to = Moved(from, directionList[i]);
        At(to) = i == 0 ? Head : Body;
        At(from) = Empty;
        indexList[i] = to;
        snakeList[i]
            ->MoveTo(Direction2Vector(directionList[i]) * unitWidth, snakeMoveDuration, Space::Anchored)
            .Relative()
            .SetEase(Ease::Linear);
        MoveLines(i, code == Fruit);
    }
    if (code == Fruit)
        EatFruit();
}

// Animates the lines behind one part for a step. Ends of lines are relative to the part, which
// itself moves by one cell, so a follower that takes the vacated cell ends at minus that move.
void GreedySnakePage::MoveLines(int index, bool isEating)
{
    const Ref<Node> segment = snakeList[index];
    const Ref<Line> joint = JointLine(segment), corner = CornerLine(segment);
    const Vec2 way = Direction2Vector(directionList[index]) * unitWidth;
    const Vec3 behind(-way, lineDepth);
    // Where the follower stands as the step begins, taken from the end the last step left. It must
    // be read before the joint changes.
    const Vec3 follower = joint->points[1];
    const Ref<Node> seg = segment->Find("Seg");
    seg->KillTweens();
    seg->SetAnchoredPosition({0, 0});
    // The tail has nothing behind it. When eating, its joint instead grows out towards the cell it
    // leaves, where EatFruit puts the new part.
    if (index == std::ssize(snakeList) - 1 && !isEating) {
        joint->points[1] = collapsed;
        // Tells straight from turn: moving (0, 100) with the follower at (0, -100) shares x and is
        // straight; moving (100, 0) with the same follower shares neither coordinate and is a
        // turn.
        corner->points[1] = collapsed;
    } else if (follower.x == way.x || follower.y == way.y) {
        corner->points[1] = collapsed;
        TweenEnd(joint, follower, behind, snakeMoveDuration);
    } else {
        // A turn: the joint ends at the corner, which the corner line's node keeps still against the moving segment.
        TweenEnd(joint, collapsed, behind, snakeMoveDuration);
        seg->MoveTo(Vec2(behind), snakeMoveDuration, Space::Anchored).SetEase(Ease::Linear);
        TweenEnd(corner, follower, collapsed, snakeMoveDuration);
    }
}

void GreedySnakePage::EatFruit()
{
    if (!currentFruit)
        return;
    ++fruitCount;
    // The last fruit ends the game at once: no further step may run, let alone crash, before the win.
    if (fruitCount >= winCount)
        Stop("Step");
    // The head is still sliding towards the fruit, so the bar, the marker and the win wait until
    // it gets there. The fruit node is removed after the same delay.
    After(snakeMoveDuration, [this] { AfterMeal(); });

    const Ref<Node> eat = snakeFace->Find("Idle/Eat");
    eat->KillTweens();
    eat->ScaleTo(1, 0.1f);
    eat->MoveTo(Vec2(50, 0), 0.1f, Space::Anchored);
    eat->ScaleTo(0, 0.1f).SetDelay(0.15f);
    eat->MoveTo(Vec2(40, 0), 0.1f, Space::Anchored).SetDelay(0.15f);
    currentFruit->Destroy(snakeMoveDuration);
    currentFruit = {};

    const int tail = static_cast<int>(snakeList.size()) - 1;
    // The cell the tail has just left. It is marked as body before GenerateFruit runs, so the new
    // fruit cannot land on it.
    const Cell cell = Moved(indexList[tail], GetAntiDirection(directionList[tail]));
    const Ref<Node> segment = segTemplate->Copy(matrixRt);
    At(cell) = Body;
    indexList.push_back(cell);
    // No direction is added here: the next SnakeMove fills the gap by keeping its last entry.
    snakeList.push_back(segment);
    segment->SetAnchoredPosition(CellCentre(cell));
    JointLine(segment)->points[1] = collapsed;
    CornerLine(segment)->points[1] = collapsed;
    segment->SetActive(true);
    if (fruitCount < winCount)
        GenerateFruit();
}

void GreedySnakePage::AfterMeal()
{
    Vibrate(15, 0, 0.8f, 0.4f);
    SetProgress(static_cast<float>(fruitCount) / winCount);
    if (fruitCount >= winCount) {
        lightFalse->FadeTo(0, 0.3f);
        lightTrue->FadeTo(1, 0.2f);
        Stop("Step");
        Win();
    }
    const Ref<Node> marker = fruitInTemplate->Copy(matrixRt);
    marker->SetAnchoredPosition(snakeHead->AnchoredPosition());
    marker->SetActive(true);
    const Ref<Line> line = marker->Get<Line>();
    const auto setWidth = [line](float factor) { line->width = markerWidth * factor; };
    setWidth(1);
    // The line swells from 46 to 92 and then thins to 36.8 over 0.06 s per part, 0.3 s for five
    // parts, before the marker goes.
    Sequence(marker)
        .Append(TweenFloat(line, 1, 2, 0.1f, setWidth))
        .Append(TweenFloat(line, 2, 0.8f, 0.06f * static_cast<float>(snakeList.size()), setWidth).SetEase(Ease::Linear))
        .AppendCall(marker, [marker] { marker->Destroy(); });
    Start(SwallowRoutine(marker));
}

// Leads the marker from part to part towards the tail, taking the next one as its goal within 25
// units. It ends when the marker is gone or the parts run out.
Routine GreedySnakePage::SwallowRoutine(Ref<Node> marker)
{
    for (std::size_t index = 0; marker;) {
        if (index < snakeList.size() && snakeList[index] &&
            Distance(marker->AnchoredPosition(), snakeList[index]->AnchoredPosition()) < 25)
            ++index;
        if (index >= snakeList.size() || !snakeList[index])
            co_return;
        const Vec2 at = marker->AnchoredPosition();
        // Only 50 units a second with five parts, while a part covers 100 units in a quarter of a
        // second or less; it is mainly the body that slides past the marker.
        const float most = 10 * Time::Delta() * static_cast<float>(snakeList.size());
        const Vec2 to = snakeList[index]->AnchoredPosition();
        marker->SetAnchoredPosition(Distance(at, to) <= most ? to : at + Normalized(to - at) * most);
        co_await NextFrame();
    }
}

void GreedySnakePage::SetProgress(float value)
{
    value = std::clamp(value, 0.f, 1.f);
    fillImg->KillTweens();
    fillImg->FillTo(value, 0.5f);
    if (!isSnakeDeath) {
        // A second meal may come while the sound of the first still runs; stopping it keeps a
        // single routine going.
        Stop("ProgressSound");
        Start("ProgressSound", ProgressSoundRoutine());
    }
}

Routine GreedySnakePage::ProgressSoundRoutine()
{
    static const std::vector<std::string> clips = {"shangsheng", "shangsheng2"};
    // Lasts as long as the bar takes to fill. The value passed along follows the bar, from 0.8
    // when empty through 1.0 at half to 1.2 when full.
    for (float timer = 0; timer <= 0.5f;) {
        timer += Time::Delta();
        Audio().CheckRandomEFF(clips, 0.8f + 0.4f * fillImg->fillAmount, 1);
        co_await NextFrame();
    }
}

Routine GreedySnakePage::CrashRoutine()
{
    Start(ParticleRoutine());
    Audio().PlayEFF("zhuangjibeng");
    // Must precede SetProgress, which would otherwise play the rising sound while the bar empties.
    isSnakeDeath = true;
    SetProgress(0);
    co_await NextFrame();
    snakeFace->Find("Idle")->SetActive(false);
    snakeFace->Find("Impact")->SetActive(true);
    co_await Seconds(0.2f);
    snakeFace->Find("Impact")->SetActive(false);
    snakeFace->Find("Death")->SetActive(true);
    co_await Seconds(1);
    snakeFace->Find("Death")->SetActive(false);
    snakeFace->Find("Idle")->SetActive(true);
    InitializeWithMatrix();
}

Routine GreedySnakePage::ParticleRoutine()
{
    node->ShakePosition(0.15f, {.strength = Vec3(20), .vibrato = 40, .randomness = 90});
    Vibrate(15, 0, 1, 0.2f);
    // SnakeMove puts the fatal direction in front before it finds the crash, so this points away
    // from the obstacle.
    const Vec2 back = Direction2Vector(GetAntiDirection(directionList.front()));
    // Along the way back a particle flies at least 50 units, across it anywhere up to 100 to
    // either side. After a crash into the left wall x grows by 50 or more, while y may go up or
    // down.
    const auto spread = [](float way) {
        return way != 0 ? way * static_cast<float>(Random::Int(50, 100)) : static_cast<float>(Random::Int(-100, 100));
    };
    for (int i = 0; i < crashParticles; ++i) {
        const Ref<Node> particle = particles.at(Random::Int(0, 3))->Copy(matrixRt);
        const Vec2 from = snakeHead->AnchoredPosition();
        particle->SetAnchoredPosition(from);
        particle->SetActive(true);
        particle->MoveTo(from + Vec2(spread(back.x), spread(back.y)), 0.3f, Space::Anchored).SetEase(Ease::OutQuart);
        const Ref<Image> image = particle->Get<Image>();
        image->FadeTo(0, 0.1f).SetDelay(0.3f).OnComplete(particle, [particle] { particle->Destroy(); });
        co_await Seconds(0.02f);
    }
}

} // namespace game

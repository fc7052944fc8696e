/*
 * Declares the snake page and its steering button, which passes a press on through a signal. The
 * page keeps the board twice, as a starting matrix that is copied for each game and as the one in
 * play. The snake itself lives in three parallel lists that SnakeMove advances together and
 * EatFruit lengthens.
 */
#pragma once

#include <array>

#include "engine/input/Handlers.h"
#include "engine/scene/Callback.h"
#include "framework/Framework.h"

namespace engine {
class Image;
class Line;
} // namespace engine

namespace game {

enum class SnakeDirection { None, Up, Down, Left, Right };

/// One of the four direction buttons of the toy console; its cap sinks while it is pressed.
class GreedySnakeButtonController : public Controller, public PressHandler {
public:
    Ref<Node> btnRt;
    // Fires as soon as the pointer goes down, not on release.
    Signal<> OnButtonDown;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    void OnCreate() override;
};

/// A snake on a twelve by twelve board, steered by four buttons; fifteen fruits win, and a crash starts the game over.
class GreedySnakePage : public UILevel {
public:
    static constexpr int rawNum = 12;
    static constexpr int colNum = 12;
    using Cell = std::array<int, 2>;
    using Matrix = std::array<std::array<int, colNum>, rawNum>;

private:
    // Empty has to stay zero: a matrix reset with {} counts as a free board.
    enum Code { Empty, Head, Body, Fruit, Wall };

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    void OnButtonUpDown() { Steer(SnakeDirection::Up); }
    void OnButtonDownDown() { Steer(SnakeDirection::Down); }
    void OnButtonLeftDown() { Steer(SnakeDirection::Left); }
    void OnButtonRightDown() { Steer(SnakeDirection::Right); }
    void Steer(SnakeDirection direction);

    void InitializeWithMatrix();
    void InitSiblingSeg(Cell cell, std::vector<Ref<Node>>& segments, std::vector<Cell>& cells);
    void GenerateFruit();
    void SnakeMove();
    void MoveLines(int index, bool isEating);
    void EatFruit();
    void AfterMeal();
    void SetProgress(float value);

    Routine StepRoutine();
    Routine ProgressSoundRoutine();
    Routine CrashRoutine();
    Routine ParticleRoutine();
    Routine SwallowRoutine(Ref<Node> marker);

    Vec2 CellCentre(Cell cell) const;
    // Does not check bounds; callers make sure of IsInside first.
    int& At(Cell cell) { return gameMatrix[cell[0]][cell[1]]; }
    static bool IsInside(Cell cell) { return cell[0] >= 0 && cell[0] < rawNum && cell[1] >= 0 && cell[1] < colNum; }
    static Cell Moved(Cell cell, SnakeDirection direction);

    Ref<GreedySnakeButtonController> btnUp, btnDown, btnLeft, btnRight;
    Ref<Node> matrixRt, snakeHead, snakeFace, segTemplate, fruitTemplate, fruitInTemplate;
    std::array<Ref<Node>, 3> particles;
    Ref<Image> fillImg;
    Ref<Image> lightFalse, lightTrue;

    Matrix originMatrix{};
    Matrix gameMatrix{};
    Vec2 centerOffset;
    // Nodes, cells and directions share indices, with the head at 0. Between a meal and the next
    // step directionList is one entry short.
    std::vector<Ref<Node>> snakeList;
    std::vector<Cell> indexList;
    std::vector<SnakeDirection> directionList;
    Cell headMatrixIndex{};
    // The direction asked for; the one last moved is directionList.front().
    SnakeDirection snakeDirection = SnakeDirection::Up;
    int fruitCount = 0;
    int winCount = 15;
    // Also the length of the running step's tweens and of the delay before AfterMeal.
    float snakeMoveDuration = 0.25f;
    bool isSnakeDeath = false;
    Ref<Node> currentFruit;
};

} // namespace game

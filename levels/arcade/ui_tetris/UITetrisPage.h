#pragma once

#include <array>

#include "engine/input/Handlers.h"
#include "framework/Framework.h"

namespace engine {
class Image;
}

namespace game {

/// One block falls row by row over a board seven cells wide, and swipes move it a column either way. Below the sixth
/// row only the third column is open: a block that comes down on the pile anywhere else blinks and starts again, and
/// one that sinks into the opening fills the board.
class UITetrisPage : public UILevel, public PressHandler {
public:
    static constexpr int columns = 7;
    static constexpr int boardRows = 6;
    static constexpr int openColumn = 3;
    static constexpr int goalRow = 3;
    static constexpr int topRow = 16;
    static constexpr int startColumn = 4;

    void SetCellPoint(float column, float row);
    void Win() override;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    /// Blinks an image to `fade` and back, `loopcount` more times, then calls `callback`.
    void SetFade(Ref<Image> image, float fade, int loopcount, std::function<void()> callback);

    Ref<Node> background;
    Ref<Image> backgroundwin;
    Ref<Node> cell;
    Ref<Image> img_cell;
    float cellwidth = 0;
    float cellheight = 0;
    std::array<int, 2> currentPoint{startColumn, topRow};
    float waittime = 0.5f;
    float time = 0;
    bool pause = false;
    Vec2 curpos;
};

} // namespace game

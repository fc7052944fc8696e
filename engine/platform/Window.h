#pragma once

#include "engine/input/InputEvent.h"

#include <memory>
#include <optional>
#include <vector>

namespace engine {

/// The game's window with its OpenGL ES 3.0 context, which is current while the window lives.
class Window {
public:
    /// What happened since the last look.
    struct News {
        std::vector<InputEvent> input;
        bool closed = false;
        /// The picture was lost and must be drawn again even if nothing moved.
        bool exposed = false;
    };

    /// Opens a resizable portrait window that fits the desktop. Without a display or OpenGL ES 3.0 it throws a
    /// std::runtime_error whose text is one line for the player.
    explicit Window(const std::string& title);
    /// A window of that many pixels that needs no display.
    explicit Window(glm::ivec2 offscreenSize);
    ~Window();

    /// Waits up to that long for something to happen.
    News Poll(double timeoutSeconds = 0);
    void Present();

    glm::ivec2 PixelSize() const;
    /// Whether its framebuffer still holds the picture after it is shown, so that the next need only draw what changed.
    bool KeepsPicture() const;
    double RefreshSeconds() const;
    bool IsMinimized() const;

    /// Lets the player type, with the input method's candidates beside that area of the logical screen, or ends it.
    void SetTypingArea(std::optional<Rect> area);

private:
    struct State;
    std::unique_ptr<State> state;
};

} // namespace engine

#pragma once

#include "engine/render/Texture.h"

namespace engine {

/// Where the logical screen lies in a picture of that size; the rest is bars.
PixelRect ScreenViewport(glm::ivec2 targetSize);

/// Draws the current scene. It first touches OpenGL when it first draws, and must then go before the context does.
/// If no context is current by then, it makes one without a window.
class Renderer {
public:
    Renderer();
    ~Renderer();

    /// Works out the picture for a target of that many pixels. False when it is the same as the last one prepared.
    bool Prepare(glm::ivec2 targetSize);
    /// Draws the prepared picture into a framebuffer, which needs a depth buffer.
    void Draw(unsigned framebuffer = 0);
    /// Draws the prepared picture into a framebuffer that shows it, such as the window's, drawing again only what
    /// changed since the last picture drawn there. One that does not keep its picture from one showing to the next is
    /// given a whole copy of a picture kept here.
    void DrawChanges(unsigned framebuffer, bool keepsPicture);
    /// Prepares and draws the picture off the screen, and waits until it is finished.
    void DrawOffscreen(glm::ivec2 size);
    /// The same, and reads it back.
    TexturePtr Capture(glm::ivec2 size);

    /// Draws that rectangle of the screen at one pixel to the logical pixel, and reads it back.
    TexturePtr CaptureScreen(PixelRect area);

    /// Of the last picture drawn.
    int DrawCalls() const;

private:
    bool Prepare(glm::ivec2 targetSize, PixelRect viewport);

    struct State;
    std::unique_ptr<State> state;
};

/// A rectangle of the screen as it looks now, at one texel to the logical pixel. Works with drawing off too.
TexturePtr ReadScreen(Rect area);

} // namespace engine

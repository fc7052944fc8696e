#pragma once

namespace engine {

class Renderer;
class Scene;
class Window;

/// Runs the scene in real time until the window is closed or the platform is told to quit.
void RunMainLoop(Window& window, Scene& scene);

/// Draws the scene into the window and shows it, if anything visible changed since the last picture or `always`;
/// only what changed is drawn again. Returns whether it showed a picture.
bool ShowPicture(Window& window, Renderer& renderer, bool always = false);

} // namespace engine

#pragma once

namespace engine {

class Scene;
class Window;

/// Runs the scene in real time until the window is closed or the platform is told to quit.
void RunMainLoop(Window& window, Scene& scene);

} // namespace engine

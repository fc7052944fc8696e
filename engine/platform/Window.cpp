#include "engine/platform/Window.h"

#include "engine/core/Screen.h"
#include "engine/platform/SdlInput.h"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <GLES3/gl3.h>
#include <SDL.h>
#include <stdexcept>
#include <utility>

namespace engine {
namespace {

/// Leaves room for the title bar and a margin.
constexpr float shareOfDesktop = 0.92f;
constexpr glm::ivec2 smallestSize{180, 390};
constexpr int usualRefreshRate = 60;

void Require(bool succeeded, const std::string& problem)
{
    if (!succeeded)
        throw std::runtime_error(problem + " (" + SDL_GetError() + ")");
}

/// SDL's video subsystem for the length of a scope.
struct Video {
    explicit Video(bool offscreen)
    {
        if (offscreen)
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        else // left to itself SDL falls back on a driver that shows nothing, after a complaint from Wayland
            SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("XDG_RUNTIME_DIR") ? "x11,wayland,kmsdrm" : "x11,kmsdrm");
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        // As on Wayland: EGL can keep the picture in the window from one swap to the next.
        SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
        Require(SDL_InitSubSystem(SDL_INIT_VIDEO) == 0, "The game needs a display, and none was found");
    }
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

/// Asks that a swap leave the picture in the window's framebuffer. Without EGL, or where the display does not offer
/// it, the framebuffer holds nothing of use after a swap.
bool KeepPictureAfterSwaps()
{
    const EGLDisplay display = eglGetCurrentDisplay();
    const EGLSurface surface = eglGetCurrentSurface(EGL_DRAW);
    EGLint behaviour = 0;
    return display != EGL_NO_DISPLAY && surface != EGL_NO_SURFACE &&
           eglSurfaceAttrib(display, surface, EGL_SWAP_BEHAVIOR, EGL_BUFFER_PRESERVED) &&
           eglQuerySurface(display, surface, EGL_SWAP_BEHAVIOR, &behaviour) && behaviour == EGL_BUFFER_PRESERVED;
}

glm::ivec2 SizeThatFitsDesktop()
{
    SDL_Rect desktop{0, 0, 1280, 800};
    SDL_GetDisplayUsableBounds(0, &desktop);
    const Vec2 scales = Vec2(desktop.w, desktop.h) * shareOfDesktop / Screen::size;
    return glm::round(Screen::size * std::min(scales.x, scales.y));
}

} // namespace

struct Window::State {
    explicit State(bool offscreen) : video(offscreen), isOffscreen(offscreen) {}

    void Open(const std::string& title, glm::ivec2 size, Uint32 flags)
    {
        const std::string problem = "The game needs OpenGL ES 3.0, which this display does not offer";
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
            SDL_GL_SetAttribute(channel, 8);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                      SDL_WINDOW_OPENGL | flags));
        Require(window != nullptr, problem);
        context.reset(SDL_GL_CreateContext(window.get()));
        Require(context != nullptr, problem);
        keepsPicture = KeepPictureAfterSwaps();
        SDL_StopTextInput();
    }

    /// Pointer positions are in points, which on a dense display are larger than pixels.
    WindowSpace Space() const
    {
        glm::ivec2 points;
        SDL_GetWindowSize(window.get(), &points.x, &points.y);
        return WindowSpace(points);
    }

    Video video;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context{nullptr, SDL_GL_DeleteContext};
    SdlInput input;
    std::optional<SDL_Rect> typingArea;
    bool isOffscreen = false;
    bool keepsPicture = false;
};

Window::Window(const std::string& title) : state(std::make_unique<State>(false))
{
    state->Open(title, SizeThatFitsDesktop(), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_SetWindowMinimumSize(state->window.get(), smallestSize.x, smallestSize.y);
    SDL_GL_SetSwapInterval(1);
}

Window::Window(glm::ivec2 offscreenSize) : state(std::make_unique<State>(true))
{
    state->Open("", offscreenSize, 0);
}

Window::~Window() = default;

Window::News Window::Poll(double timeoutSeconds)
{
    News news;
    if (timeoutSeconds > 0)
        SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil(timeoutSeconds * 1000)));
    for (SDL_Event event; SDL_PollEvent(&event);) {
        news.closed |= event.type == SDL_QUIT;
        news.exposed |= event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED;
        if (auto input = state->input.Translate(event, state->Space()))
            news.input.push_back(std::move(*input));
    }
    return news;
}

void Window::Present()
{
    SDL_GL_SwapWindow(state->window.get());
    // Shown nowhere, its swap waits for nothing. Waiting for the picture keeps it in step, as a shown window's swap
    // does.
    if (state->isOffscreen)
        glFinish();
}

glm::ivec2 Window::PixelSize() const
{
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(state->window.get(), &size.x, &size.y);
    return size;
}

double Window::RefreshSeconds() const
{
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(state->window.get()), &mode);
    return 1.0 / (mode.refresh_rate > 0 ? mode.refresh_rate : usualRefreshRate);
}

bool Window::KeepsPicture() const
{
    return state->keepsPicture;
}

bool Window::IsMinimized() const
{
    return SDL_GetWindowFlags(state->window.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN);
}

void Window::SetTypingArea(std::optional<Rect> area)
{
    if (!area) {
        if (std::exchange(state->typingArea, std::nullopt))
            SDL_StopTextInput();
        return;
    }
    const WindowSpace space = state->Space();
    const glm::ivec2 topLeft = space.FromScreen({area->min.x, area->max.y});
    const glm::ivec2 size = glm::ivec2(space.FromScreen({area->max.x, area->min.y})) - topLeft;
    SDL_Rect rect{topLeft.x, topLeft.y, size.x, size.y};
    if (!state->typingArea)
        SDL_StartTextInput();
    if (!state->typingArea || !SDL_RectEquals(&rect, &*state->typingArea))
        SDL_SetTextInputRect(&rect);
    state->typingArea = rect;
}

} // namespace engine

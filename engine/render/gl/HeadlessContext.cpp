/*
 * Brings up an OpenGL ES context through EGL with no surface at all, so drawing has to go to
 * framebuffer objects, and keeps it current on the creating thread until destruction.
 */
#include "engine/render/gl/HeadlessContext.h"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>

#include <stdexcept>

namespace engine {

HeadlessContext::HeadlessContext()
    : display(eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr))
{
    const EGLint attributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    const bool ready = eglInitialize(display, nullptr, nullptr) && eglBindAPI(EGL_OPENGL_ES_API);
    // A failed start becomes EGL_NO_CONTEXT too, so that it and a failed creation end in the same
    // throw.
    context = ready ? eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes) : EGL_NO_CONTEXT;
    if (context == EGL_NO_CONTEXT || !eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context))
        throw std::runtime_error("No OpenGL ES 3.0 context is available");
}

HeadlessContext::~HeadlessContext()
{
    // The display belongs to the whole process, and starting it again is slow.
    eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(display, context);
}

bool HeadlessContext::AnyContextIsCurrent()
{
    return glGetString(GL_VERSION) != nullptr;
}

} // namespace engine

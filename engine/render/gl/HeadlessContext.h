#pragma once

namespace engine {

/// An OpenGL ES 3.0 context without a window, current while it lives. Throws when there is none to be had.
class HeadlessContext {
public:
    HeadlessContext();
    ~HeadlessContext();
    HeadlessContext(const HeadlessContext&) = delete;
    HeadlessContext& operator=(const HeadlessContext&) = delete;

    static bool AnyContextIsCurrent();

private:
    void* display;
    void* context;
};

} // namespace engine

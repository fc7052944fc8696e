#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Callback.h"

#include <string>

namespace engine {

/// Plain controls for developers' menus, declared anew in every frame and drawn over everything. They take the
/// presses that land on them. A frame that declares none costs nothing. Lengths are logical pixels.
class Gui {
public:
    enum class Backdrop { None, Box };

    /// Raised once in every frame: `Gui::Pass().Add(this, [this](Gui& gui) { ... })`.
    static Signal<Gui&>& Pass();

    /// The controls that `contents` declares stand one below the other in the area. Here y counts down from the top
    /// of the screen. A height of 0 fits the controls.
    virtual void Area(Vec2 topLeft, Vec2 size, Backdrop backdrop, const std::function<void()>& contents) = 0;

    // These belong inside an area, and are as wide as it is.
    virtual void Label(const std::string& text, float fontSize) = 0;
    /// True in the frame in which it is clicked.
    virtual bool Button(const std::string& text, float height, float fontSize) = 0;
    /// Gives the tab that is selected afterwards.
    virtual int Tabs(int selected, const std::vector<std::string>& titles, float height, float fontSize) = 0;
    virtual void Gap(float height) = 0;

protected:
    ~Gui() = default;
};

} // namespace engine

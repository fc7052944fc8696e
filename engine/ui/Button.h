#pragma once

#include "engine/input/Handlers.h"
#include "engine/scene/Callback.h"
#include "engine/ui/Widget.h"

namespace engine {

/// Makes the pictures of its node and its children clickable.
class Button : public Widget, public PressHandler, public ClickHandler, public HoverHandler {
public:
    Signal<> onClick;
    /// Whether it sinks under the finger. Only the picture does; the node's scale is left to the game.
    bool feedback = true;

    void Describe(Fields& fields) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

protected:
    void OnDisable() override;

private:
    void Sink(bool down);
    void ShowDepth(float newDepth);

    bool isPressed = false;
    /// 0 at rest and 1 fully pressed.
    float depth = 0;
    Tween sinking;
};

} // namespace engine

#pragma once

#include "engine/input/Handlers.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

struct ImGuiContext;

namespace engine {

/// Stands Dear ImGui on a canvas that fills the screen: it draws its shapes and feeds it the presses that land on them.
/// Captions are ordinary texts, so that no atlas of Chinese glyphs has to be built.
class GuiSurface final : public Graphic, public PressHandler, public ClickHandler {
public:
    void BeginFrame();
    void EndFrame();

    /// These take Dear ImGui's coordinates, with y down.
    void AddCaption(const std::string& text, float fontSize, Align align, Rect area);
    void CatchPointerIn(Rect area);

    void Draw(Painter& painter) const override;
    bool Contains(Vec2 point) const override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

private:
    void OnCreate() override;

    std::shared_ptr<ImGuiContext> context;
    std::vector<Rect> solidAreas;
    int captionCount = 0;
};

} // namespace engine

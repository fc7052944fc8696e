/*
 * Runs a menu pass on Dear ImGui in each layout phase. Run raises the signal, and its listeners
 * call Area, which creates the surface when needed and opens the ImGui frame for the first area.
 * Controls take their places from ImGui, while their captions and hit areas go to the surface. Run
 * then closes the frame, or destroys the surface if no area was declared.
 */
#include "engine/ui/Gui.h"

#include "engine/scene/Scene.h"
#include "engine/ui/GuiSurface.h"
#include "engine/ui/Overlay.h"

#include <imgui.h>
#include <utility>

namespace engine {
namespace {

constexpr float labelHeightShare = 1.15f;

Rect LastItemArea()
{
    const ImVec2 min = ImGui::GetItemRectMin(), max = ImGui::GetItemRectMax();
    return {{min.x, min.y}, {max.x, max.y}};
}

/// Runs the pass. Its surface exists only for as long as every frame declares an area.
class GuiModule final : public SceneModule, public Gui {
public:
    Signal<Gui&> pass;

    void Run(Phase phase) override
    {
        if (phase != Phase::Layout)
            return;
        areaCount = 0;
        pass(*this);
        // EndFrame needs the BeginFrame that only the first area calls, so the count decides and
        // not the surface alone.
        if (surface && areaCount > 0)
            surface->EndFrame();
        else if (surface)
            surface->node->Destroy();
    }

    void Area(Vec2 topLeft, Vec2 size, Backdrop backdrop, const std::function<void()>& contents) override
    {
        if (!surface)
            surface = AddOverlayCanvas("Gui", Overlay::Gui)->Add<GuiSurface>();
        if (areaCount++ == 0)
            surface->BeginFrame();
        controlCount = 0;

        const bool isBoxed = backdrop == Backdrop::Box;
        ImGui::SetNextWindowPos({topLeft.x, topLeft.y});
        ImGui::SetNextWindowSize({size.x, size.y});
        ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, isBoxed ? ImGui::GetStyle().WindowPadding : ImVec2());
        // The running number names the window, and ImGui knows a window by its name from frame to
        // frame. The second area of a frame is therefore "2", whatever it contains.
        ImGui::Begin(std::to_string(areaCount).c_str(), nullptr,
                     ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove |
                         (isBoxed ? 0 : ImGuiWindowFlags_NoBackground));
        ImGui::PopStyleVar();
        // Asks the window for its height, since size.y may be 0 to fit the contents. The whole box
        // catches the pointer, gaps between controls included.
        if (isBoxed)
            surface->CatchPointerIn({topLeft, topLeft + Vec2(size.x, ImGui::GetWindowHeight())});
        Guarded(*this, contents);
        ImGui::End();
    }

    void Label(const std::string& text, float fontSize) override
    {
        RequireArea();
        // Dummy only reserves the room, which the caption then fills. A font size of 20 takes 23.
        ImGui::Dummy({ImGui::GetContentRegionAvail().x, fontSize * labelHeightShare});
        surface->AddCaption(text, fontSize, Align::Left, LastItemArea());
    }

    bool Button(const std::string& text, float height, float fontSize) override
    {
        RequireArea();
        return SizedButton(text, {ImGui::GetContentRegionAvail().x, height}, fontSize);
    }

    int Tabs(int selected, const std::vector<std::string>& titles, float height, float fontSize) override
    {
        RequireArea();
        const ImGuiStyle& style = ImGui::GetStyle();
        // Each tab brings one spacing with it, and the last one's is lent beforehand. With 308
        // available, a spacing of 8 and 4 tabs, each is 316 / 4 - 8 = 71 wide, and 4 * 71 + 3 * 8
        // is 308 again.
        const float width =
            (ImGui::GetContentRegionAvail().x + style.ItemSpacing.x) / titles.size() - style.ItemSpacing.x;
        int chosen = selected;
        for (int tab = 0; tab < std::ssize(titles); ++tab) {
            if (tab > 0)
                ImGui::SameLine();
            // The colour follows the selection passed in, so a tab just clicked lights up once the
            // caller passes its number back.
            const ImVec4 ink = style.Colors[tab == selected ? ImGuiCol_ButtonActive : ImGuiCol_Button];
            ImGui::PushStyleColor(ImGuiCol_Button, ink);
            ImGui::PushStyleColor(ImGuiCol_ButtonHovered, ink);
            if (SizedButton(titles[tab], {width, height}, fontSize))
                chosen = tab;
            ImGui::PopStyleColor(2);
        }
        return chosen;
    }

    void Gap(float height) override
    {
        RequireArea();
        ImGui::Dummy({0, height});
    }

private:
    void RequireArea() const
    {
        // Before the first area no ImGui frame is open, and there may be no surface to hold a
        // caption.
        if (areaCount == 0)
            throw std::logic_error("a control was declared outside an area");
    }

    bool SizedButton(const std::string& text, ImVec2 size, float fontSize)
    {
        // The text goes to the caption and not to ImGui, so this number tells an area's buttons
        // apart. It stays with a button across frames only while the order of the buttons stays
        // the same.
        ImGui::PushID(controlCount++);
        const bool clicked = ImGui::Button("", size);
        ImGui::PopID();
        surface->AddCaption(text, fontSize, Align::Centre, LastItemArea());
        surface->CatchPointerIn(LastItemArea());
        return clicked;
    }

    Ref<GuiSurface> surface;
    int areaCount = 0;
    int controlCount = 0;
};

} // namespace

Signal<Gui&>& Gui::Pass()
{
    return Scene::Current().Module<GuiModule>().pass;
}

} // namespace engine

/*
 * Hosts a Dear ImGui context on a node, passing pointer events in and drawing the resulting
 * triangles. BeginFrame clears the hit areas and the caption count, controls add theirs, and
 * EndFrame renders and removes captions left over. Captions are child nodes, reused in order of
 * declaration.
 */
#include "engine/ui/GuiSurface.h"

#include "engine/core/Screen.h"
#include "engine/render/Painter.h"
#include "engine/scene/Time.h"

#include <imgui.h>

namespace engine {
namespace {

constexpr float styleScale = 3;
constexpr float cornerRadius = 14;
constexpr float captionOutline = 3;

Vec2 ToCanvas(Vec2 point)
{
    // ImGui counts from the top left, the canvas from its middle with y up. On a screen of 1000 by
    // 600, (0, 0) becomes (-500, 300).
    return {point.x - Screen::width / 2, Screen::height / 2 - point.y};
}

Rect ToCanvas(Rect area)
{
    // Flipping y swaps top and bottom, so max.y goes into the lower corner to keep min below max.
    return {ToCanvas(Vec2(area.min.x, area.max.y)), ToCanvas(Vec2(area.max.x, area.min.y))};
}

void PointAt(Vec2 position)
{
    ImGui::GetIO().MousePos = {position.x, Screen::height - position.y};
}

} // namespace

void GuiSurface::OnCreate()
{
    context = {ImGui::CreateContext(), ImGui::DestroyContext};
    // CreateContext leaves an earlier context current if there is one, so this one has to be
    // selected.
    ImGui::SetCurrentContext(context.get());
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.DisplaySize = {Screen::width, Screen::height};
    io.DeltaTime = Time::frameSeconds;
    io.Fonts->Build();

    ImGuiStyle& style = ImGui::GetStyle();
    style.ScaleAllSizes(styleScale);
    style.WindowRounding = style.FrameRounding = cornerRadius;
    style.WindowBorderSize = 0;
    // Draw passes no texture coordinates, so lines must be plain geometry and not samples of the
    // font atlas.
    style.AntiAliasedLinesUseTex = false;
    style.Colors[ImGuiCol_Button] = style.Colors[ImGuiCol_ButtonHovered] = style.Colors[ImGuiCol_TitleBgActive];
}

void GuiSurface::BeginFrame()
{
    solidAreas.clear();
    captionCount = 0;
    ImGui::NewFrame();
}

void GuiSurface::EndFrame()
{
    ImGui::Render();
    // Each removal moves the next child to the same index. With five children and three captions,
    // index 3 is removed twice.
    while (const Ref<Node> unused = node->Child(captionCount))
        unused->DestroyNow();
}

void GuiSurface::AddCaption(const std::string& text, float fontSize, Align align, Rect area)
{
    if (captionCount == node->ChildCount())
        node->AddChild("Caption")->Add<Text>();
    Text& caption = *node->Child(captionCount++)->Get<Text>();
    // The node may have shown another caption in the last frame, so everything is set anew.
    caption.text = text;
    caption.fontSize = fontSize;
    caption.align = align;
    caption.wrap = false;
    caption.color = {};
    caption.outline = captionOutline;
    caption.outlineColor = Color::Rgb(0);
    caption.node->SetSize(area.Size());
    caption.node->SetAnchoredPosition(ToCanvas(area.Centre()));
}

void GuiSurface::CatchPointerIn(Rect area)
{
    solidAreas.push_back(ToCanvas(area));
}

void GuiSurface::Draw(Painter& painter) const
{
    // Null before the first Render, and again between NewFrame and Render.
    const ImDrawData* data = ImGui::GetDrawData();
    if (!data)
        return;
    for (const ImDrawList* list : std::span(data->CmdLists, data->CmdListsCount)) {
        std::vector<Vertex> vertices;
        for (const ImDrawVert& vertex : list->VtxBuffer) {
            const ImVec4 ink = ImGui::ColorConvertU32ToFloat4(vertex.col);
            vertices.push_back({{ToCanvas(Vec2(vertex.pos.x, vertex.pos.y)), 0}, {}, {ink.x, ink.y, ink.z, ink.w}});
        }
        // Indices count from the start of their own list, so each list is drawn with its own
        // vertices.
        painter.Triangles({}, vertices, std::vector<std::uint32_t>(list->IdxBuffer.begin(), list->IdxBuffer.end()));
    }
}

bool GuiSurface::Contains(Vec2 point) const
{
    // Outside these areas the surface lets presses by, although its canvas fills the screen.
    return std::ranges::any_of(solidAreas, [point](const Rect& area) { return area.Contains(point); });
}

void GuiSurface::OnPointerDown(const PointerEvent& event)
{
    PointAt(event.position);
    ImGui::GetIO().MouseDown[0] = true;
}

// Only a click, which follows at once, brings the pointer back over a control.
void GuiSurface::OnPointerUp(const PointerEvent&)
{
    // This lies off the display, so a release without a click finds no button under it.
    PointAt(-Screen::size);
    ImGui::GetIO().MouseDown[0] = false;
}

void GuiSurface::OnPointerClick(const PointerEvent& event)
{
    // ImGui counts a button as clicked when the release finds the pointer over it, which the next
    // NewFrame will see.
    PointAt(event.position);
}

} // namespace engine

#include "framework/level/Level.h"

#include "engine/render/Camera.h"
#include "framework/core/SceneLayout.h"
#include "framework/level/ILevelSystem.h"
#include "framework/ui/IUISystem.h"

#include <algorithm>

namespace VaskFramework {
namespace {

const std::string winPageName = "winPage";

/// Takes the place of the overlay and whatever lies over it; without an overlay, of the top panel.
void ShowWinPage(IUISystem& ui)
{
    const auto panels = ui.GetPanels();
    const auto overlay =
        std::ranges::find_if(panels, [](const Ref<Node>& panel) { return panel->name.starts_with("InGamePanel"); });
    if (overlay == panels.end()) {
        ui.CloseCurrentPanel(false);
        return ui.ShowPanel(winPageName);
    }
    for (auto count = panels.end() - overlay; count > 0; --count)
        ui.OnlyCloseCurrentPanel(false);
    ui.OnlyShowPanel(winPageName);
}

} // namespace

void Level::Win()
{
    // A level component may also sit on a part of the page.
    const Ref<Level> page = Levels().GetCurrentLevel();
    if (IsWin || !page || !node || !node->IsWithin(page->node))
        return;
    IsWin = true;
    Levels().ResumeLevel();
    ShowWinPage(UI());
    Levels().PassCurrentLevel();
}

void GameLevel::OnExit()
{
    if (const auto camera = Camera::Main())
        camera->SetSize(defaultCameraSize);
}

} // namespace VaskFramework

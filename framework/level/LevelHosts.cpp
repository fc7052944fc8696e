/*
 * Creates, pauses and destroys level pages under a root node. LevelHost does this for both
 * systems, which find their roots in OnInit, before any page can be entered. Only the page last
 * entered is `current`, while leaving, pausing and resuming go over all children of the root.
 */
#include "framework/level/LevelHosts.h"

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Group.h"
#include "framework/core/SceneLayout.h"
#include "framework/resources/IResourceSystem.h"

namespace VaskFramework {

void LevelHost::Enter(const check& levelCheck)
{
    const Ref<Node> page = Resources().Create(pageFolder + levelCheck.Page, root, levelCheck.Page);
    // A page without a Level component is reported like a missing one.
    current = page ? page->Get<Level>() : nullptr;
    if (!current)
        return LogError("未找到关卡：{}{}", pageFolder, levelCheck.Page);
    Guarded(*current, [this] { current->OnEnter(); });
}

void LevelHost::Exit()
{
    // The hooks need live pages, so they run before the destruction below.
    Tell(&Level::OnExit);
    current = nullptr;
    // At once: a page that puts the camera or gravity back as it dies must not undo the next page's set-up.
    for (const Ref<Node>& page : root->Children())
        if (page)
            page->DestroyNow();
}

void LevelHost::Tell(void (Level::*moment)()) const
{
    for (const Ref<Node>& page : root->Children())
        if (const Ref<Level> level = page ? page->Get<Level>() : nullptr)
            Guarded(*level, [&] { (*level.*moment)(); });
}

void LevelHost::Pause()
{
    for (const Ref<Node>& page : root->Children())
        Scene::Current().Freeze(page);
    Tell(&Level::OnPause);
}

void LevelHost::Resume()
{
    // Thaws first, so that OnResume finds its page running again.
    for (const Ref<Node>& page : root->Children())
        Scene::Current().Thaw(page);
    Tell(&Level::OnResume);
}

void UILevelSystem::OnInit()
{
    host.root = FindInScene(levelCanvasPath);
}

void UILevelSystem::PauseUILevel()
{
    SetInteractable(false);
    host.Pause();
}

void UILevelSystem::ResumeUILevel()
{
    SetInteractable(true);
    host.Resume();
}

void UILevelSystem::SetInteractable(bool interactable)
{
    // A page without a Group gets one at its first pause and keeps it.
    for (const Ref<Node>& page : host.root->Children())
        page->GetOrAdd<Group>()->interactable = interactable;
}

void GameLevelSystem::OnInit()
{
    host.root = FindInScene(levelWorldPath);
}

} // namespace VaskFramework

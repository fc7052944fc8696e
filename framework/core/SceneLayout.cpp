/*
 * Resolves a path from the current scene's root at each call.
 */
#include "framework/core/SceneLayout.h"

#include "engine/scene/Scene.h"

namespace VaskFramework {

Ref<Node> FindInScene(std::string_view path)
{
    return Scene::Current().Root()->Find(path);
}

} // namespace VaskFramework

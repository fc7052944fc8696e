#pragma once

#include "engine/scene/Node.h"

namespace VaskFramework {

using namespace engine;

// The nodes of the first scene, by their paths from its root.
inline constexpr std::string_view bootstrapPath = "Tovelgame";
inline constexpr std::string_view mainCanvasPath = "Tovelgame/GlobalUI";
inline constexpr std::string_view levelCanvasPath = "GameUI";
inline constexpr std::string_view levelWorldPath = "Game";

/// The main camera's orthographic size, whenever no level has changed it.
inline constexpr float defaultCameraSize = 15.6f;

Ref<Node> FindInScene(std::string_view path);

/// A behaviour that gives a service its frames, on a new node of that name under the bootstrap node.
template <class T>
Ref<T> AddCompanion(std::string name)
{
    return FindInScene(bootstrapPath)->AddChild(std::move(name))->Add<T>();
}

} // namespace VaskFramework

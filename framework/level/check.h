#pragma once

#include "engine/core/Data.h"
#include "framework/resources/ConfigTable.h"

namespace VaskFramework {

/// A level's id is the decimal text of this plus its ordinal, which counts from 1.
inline constexpr int levelIdBase = 100000;

inline std::string LevelIdOf(int ordinal)
{
    return std::to_string(levelIdBase + ordinal);
}

/// One row of the level table, with what is known of the level since the launch.
struct check : IConfig {
    static constexpr const char* tableName = "check";
    static check Read(const engine::Data& row);

    std::string Page; ///< The name of its template, and of the page's node.
    bool UI = false;  ///< On the level canvas, not in the world.

    bool IsPass = false;
    bool IsAvaliable = false;
    bool IsShowed = false; ///< Its button has made its first appearance.
    float FirstPassTime = 0;
    int PassTimes = 0;
    float AllPassTime = 0;

    float AvaragePassTime() const { return PassTimes == 0 ? 0 : AllPassTime / PassTimes; }
};

} // namespace VaskFramework

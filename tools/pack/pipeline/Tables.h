#pragma once

#include "tools/pack/pipeline/Sources.h"
#include "tools/pack/sheet/PackedSheet.h"

namespace pack {

/// A level's rows in the level table and the hint table.
struct LevelRow {
    Where where;
    std::string page;
    std::string title;
    std::string icon;
    bool isWorld = false;
    /// "0" for a level without a hint.
    std::string hintPicture = "0";
    int touches = 100;
    int seconds = 50;
    int failures = 10;
};

/// Reads a level's row, and exports the icon and the hint of its sheet under the names that the row gives.
LevelRow DescribeLevel(const Yaml& level, PackedSheet* sheet);

/// The level table and the hint table, in the order of `orderFile`. Unless `isComplete`, that may list more levels.
Assets LevelTables(const std::vector<LevelRow>& levels, const std::string& orderFile, bool isComplete);

Asset LanguageTable(const std::string& file);

} // namespace pack

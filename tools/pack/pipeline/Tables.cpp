#include "tools/pack/pipeline/Tables.h"

#include "tools/pack/common/Files.h"

#include <algorithm>
#include <filesystem>
#include <fmt/format.h>
#include <sstream>

namespace pack {
namespace {

constexpr int firstLevelId = 100001;

Asset TextAsset(const std::string& file, const std::string& name, std::string text)
{
    return {{file}, "configfile/" + name, "text", Data::Map(), std::move(text)};
}

bool HasCard(const PackedSheet& sheet, const std::string& name)
{
    return sheet.Find(name) && sheet.Find(name)->standsAlone;
}

/// Exports the hint's frames and returns the name for the hint table: "0", "name" or "name_FRAMES".
std::string ExportHint(PackedSheet& sheet, const std::string& page)
{
    const auto frameName = [](int frame) { return frame == 1 ? "hint" : "hint" + std::to_string(frame); };
    int frames = 0;
    while (HasCard(sheet, frameName(frames + 1)))
        ++frames;
    std::string name = "tips" + page;
    std::erase(name, '_');
    for (int frame = 1; frame <= frames; ++frame)
        sheet.Export(frameName(frame),
                     "atles/ui/page/tipsSprites/" + name + (frames > 1 ? fmt::format("_{:02}", frame) : ""));
    return frames == 0 ? "0" : frames == 1 ? name : fmt::format("{}_{}", name, frames);
}

std::vector<const LevelRow*> InOrder(const std::vector<LevelRow>& levels, const std::string& orderFile, bool isComplete)
{
    std::istringstream lines(std::filesystem::exists(orderFile) ? ReadFile(orderFile) : "");
    std::vector<const LevelRow*> ordered;
    std::set<std::string> listed;
    Where where{orderFile};
    for (std::string line; ++where.line, std::getline(lines, line);) {
        std::string page;
        if (!(std::istringstream(line) >> page) || page.starts_with('#'))
            continue;
        if (!listed.insert(page).second)
            throw SourceError(where, "'" + page + "' is listed twice");
        if (const auto level = std::ranges::find(levels, page, &LevelRow::page); level != levels.end())
            ordered.push_back(&*level);
        else if (isComplete)
            throw SourceError(where, "no level.yaml has the page '" + page + "'");
    }
    for (const LevelRow& level : levels)
        if (!listed.contains(level.page))
            throw SourceError(level.where, "'" + level.page + "' is missing from levels/order.txt");
    return ordered;
}

} // namespace

LevelRow DescribeLevel(const Yaml& level, PackedSheet* sheet)
{
    const Yaml &page = level.At("page"), *world = level.Find("world");
    LevelRow row{page.where, page.Text(), level.At("name").Text(), "icon_" + page.Text(), world && world->Bool()};
    if (!sheet || !HasCard(*sheet, "icon"))
        level.Refuse("a level needs an art.svg with <g id=\"icon\" transform=\"translate(1600 0)\">");
    sheet->Export("icon", "atles/ui/icon/" + row.icon);
    row.hintPicture = ExportHint(*sheet, row.page);

    if (const Yaml* hint = level.Find("hint")) {
        hint->AllowKeys({"touches", "seconds", "failures"});
        if (row.hintPicture == "0")
            hint->Refuse("a hint needs <g id=\"hint\" transform=\"translate(1600 400)\"> in art.svg");
        for (const auto& [key, limit] :
             {std::pair("touches", &row.touches), {"seconds", &row.seconds}, {"failures", &row.failures}})
            if (const Yaml* value = hint->Find(key))
                *limit = value->Integer();
    }
    return row;
}

Assets LevelTables(const std::vector<LevelRow>& levels, const std::string& orderFile, bool isComplete)
{
    Data table = Data::Map();
    std::vector<std::string> hints;
    for (const LevelRow* level : InOrder(levels, orderFile, isComplete)) {
        const int id = firstLevelId + int(table.Size());
        Data record;
        record.Set("Id", id).Set("Name", level->title).Set("Icon", level->icon).Set("Page", level->page);
        table.Set(std::to_string(id), record.Set("UI", !level->isWorld));
        hints.push_back(fmt::format("{},{},{},{},{}", table.Size(), level->hintPicture, level->touches, level->seconds,
                                    level->failures));
    }
    return {TextAsset(orderFile, "check", table.ToJson()),
            TextAsset(orderFile, "tishitiaojian", fmt::to_string(fmt::join(hints, "\n")))};
}

Asset LanguageTable(const std::string& file)
{
    const Yaml source = Yaml::Load(file);
    Data table = Data::Map();
    for (const Yaml& language : source.Entries()) {
        Data texts = Data::Map();
        for (const Yaml& text : language.Entries())
            texts.Set(text.key, text.Text());
        table.Set(language.key, std::move(texts));
    }
    return TextAsset(file, "NewLocalization", table.ToJson());
}

} // namespace pack

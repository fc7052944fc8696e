#include "tools/pack/pipeline/Pack.h"

#include "tools/pack/common/Files.h"
#include "tools/pack/common/Parallel.h"
#include "tools/pack/pipeline/Output.h"
#include "tools/pack/pipeline/Tables.h"
#include "tools/pack/template/TemplateCompiler.h"

#include <algorithm>
#include <filesystem>

namespace pack {
namespace {

/// One run of the packer. Each step is spread over the threads, and needs what the steps before it found.
class Packing {
public:
    explicit Packing(const PackOptions& options)
        : options(options), cache(options.cache), sources(FindSources(options.sources, options.levels))
    {
    }

    void Run()
    {
        CompileFiles();
        CutSheets();
        MakeTables();
        FillCatalog();
        CompileTemplates();
        Gather(sheets.size(), [&](size_t i) { return sheets[i]->Pack(wishes.at(&*sheets[i])); });
        WriteBundles(std::move(assets), dependencies, options.output);
    }

private:
    /// Makes assets in parallel and adds them in order.
    void Gather(size_t count, const std::function<Assets(size_t)>& make)
    {
        std::vector<Assets> made(count);
        InParallel(count, options.jobs, [&](size_t i) { made[i] = make(i); });
        for (Assets& some : made)
            Add(std::move(some));
    }

    void Add(Assets some) { std::ranges::move(some, std::back_inserter(assets)); }

    void CompileFiles()
    {
        Gather(sources.others.size(), [&](size_t i) {
            const SourceFile& file = sources.others[i].first;
            const FileKind& kind = *sources.others[i].second;
            const std::string text = ReadFile(file.path);
            const auto compile = [&] { return kind.compile(file, text); };
            if (kind.cachedBy.empty())
                return compile();
            return cache.Get(KeyOf({ModuleDigest(kind.cachedBy), file.folder, file.stem, file.extension, text}),
                             file.path, compile);
        });
        // Left as it is, so that the game need not unpack it at every start.
        if (!options.font.empty())
            assets.emplace_back(Where{options.font}, "fonts/WenKai", "font", Data::Map(), ReadFile(options.font),
                                Compression::None);
    }

    void CutSheets()
    {
        sheets.resize(sources.sheets.size());
        InParallel(sheets.size(), options.jobs, [&](size_t i) {
            const SourceFile& file = sources.sheets[i];
            const bool isBuiltin = std::ranges::any_of(sources.templates, [&](const TemplateSource& source) {
                return source.file.folder == file.folder && engine::AddressOf(source.path).bundle == builtinBundle;
            });
            sheets[i].emplace(file.path, sources.sharedDefinitions,
                              PrivatePath(isBuiltin ? builtinBundle : "atles", file.folder, ""), cache);
        });
    }

    PackedSheet* ArtBeside(const SourceFile& file)
    {
        for (size_t i = 0; i < sheets.size(); ++i)
            if (sources.sheets[i].folder == file.folder && sources.sheets[i].stem == "art")
                return &*sheets[i];
        return nullptr;
    }

    void MakeTables()
    {
        std::vector<LevelRow> levels;
        for (const TemplateSource& source : sources.templates)
            if (source.isLevel)
                levels.push_back(DescribeLevel(source.yaml, ArtBeside(source.file)));
        const auto orderFile = (std::filesystem::path(options.sources) / "levels/order.txt").lexically_normal();
        Add(LevelTables(levels, orderFile, options.levels.empty()));
        if (!sources.languages.empty())
            assets.push_back(LanguageTable(sources.languages));
    }

    void FillCatalog()
    {
        catalog.schema = Data::FromJson(ReadFile(options.schema));
        for (const Asset& asset : assets)
            catalog.Add(asset.Path(), asset.Kind());
        for (const TemplateSource& source : sources.templates)
            catalog.Add(source.path, "template");
        for (size_t i = 0; i < sheets.size(); ++i) {
            catalog.Add(*sheets[i], sources.sheets[i].folder);
            wishes[&*sheets[i]] = {};
        }
    }

    void CompileTemplates()
    {
        std::vector<Names> names;
        for (const TemplateSource& source : sources.templates)
            names.emplace_back(catalog, source.file.folder);
        Gather(names.size(), [&](size_t i) {
            return CompileTemplate(sources.templates[i].yaml, sources.templates[i].path, names[i], cache);
        });

        for (size_t i = 0; i < names.size(); ++i) {
            dependencies[engine::AddressOf(sources.templates[i].path).bundle].merge(std::set(names[i].BundlesUsed()));
            for (auto [sheet, wished] : names[i].Wishes()) {
                wishes[sheet].derived.merge(wished.derived);
                wishes[sheet].textures.merge(wished.textures);
            }
        }
    }

    const PackOptions& options;
    const Cache cache;
    const Sources sources;
    std::vector<std::optional<PackedSheet>> sheets;
    Catalog catalog;
    std::map<const PackedSheet*, SheetWishes> wishes;
    Dependencies dependencies;
    Assets assets;
};

} // namespace

void Pack(const PackOptions& options)
{
    Packing(options).Run();
}

} // namespace pack

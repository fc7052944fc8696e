/*
 * Holds the two tables that tie file extensions and template sections to the functions that
 * compile them, with small adapters for shaders and clips. A new kind is added as a row here.
 */
#include "tools/pack/kinds/Kinds.h"

#include "tools/pack/model/Models.h"
#include "tools/pack/rig/Rigs.h"
#include "tools/pack/sound/Sounds.h"
#include "tools/pack/template/Catalog.h"

namespace pack {
namespace {

/// A shader is private to its folder, unless it lies among the shared assets.
Assets CompileShader(const SourceFile& file, const std::string& text)
{
    // A shader from the shared assets is named by its stem alone, so two of one stem there would
    // get the same path.
    const std::string path =
        file.folder.starts_with("assets") ? "shaders/" + file.stem : PrivatePath("shaders", file.folder, file.stem);
    return {{{file.path}, path, "shader", Data::Map(), text}};
}

Assets CompileClips(const SourceFile& file, const std::string& text)
{
    Assets assets;
    for (sound::PackedClip& clip : sound::Compile(file.path, text))
        assets.emplace_back(Where{file.path, clip.line}, "audioclips/" + clip.name, "clip",
                            Data().Set("seconds", clip.seconds), std::move(clip.bytes), Compression::None);
    return assets;
}

} // namespace

const std::vector<FileKind>& FileKinds()
{
    // Built on the first call and kept for the whole run, so callers may hold the reference.
    static const std::vector<FileKind> kinds{
        {".glsl", CompileShader},
        {".music", CompileClips, "sound"},
        {".sounds", CompileClips, "sound"},
    };
    return kinds;
}

const std::vector<SectionKind>& SectionKinds()
{
    static const std::vector<SectionKind> kinds{
        {"models", "model", CompileModel},
        {"rigs", "rig", CompileRig},
    };
    return kinds;
}

} // namespace pack

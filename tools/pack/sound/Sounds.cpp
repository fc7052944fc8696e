/*
 * Chooses the compiler by the file's ending, with recipes as the default, and refuses two clips of
 * the same name within one file, reporting the line of the later one.
 */
#include "tools/pack/sound/Sounds.h"

#include "tools/pack/sound/Music.h"
#include "tools/pack/sound/Recipes.h"

#include <set>

namespace pack::sound {

std::vector<PackedClip> Compile(const std::string& file, const std::string& text)
{
    std::vector<PackedClip> clips = file.ends_with(".music") ? CompileMusic(file, text) : CompileRecipes(file, text);
    std::set<std::string> names;
    for (const PackedClip& clip : clips)
        if (!names.insert(clip.name).second)
            throw Error(file, clip.line, "'" + clip.name + "' is defined twice");
    return clips;
}

} // namespace pack::sound

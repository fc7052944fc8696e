#include "tools/pack/preview/Preview.h"

#include <cstdio>
#include <filesystem>
#include <vector>

namespace {

constexpr const char* usage = "usage: pack preview ART.svg OUT.png [--sprites] [--derived KIND] [--zoom FACTOR]\n";

/// The shared definitions of the source tree that the sheet, or else the working folder, lies in.
std::string FindSharedDefinitions(const std::string& sheet)
{
    namespace fs = std::filesystem;
    for (const fs::path& start : {fs::absolute(sheet), fs::current_path()})
        for (fs::path folder = start; folder.has_relative_path(); folder = folder.parent_path())
            if (const fs::path file = folder / "assets/art/defs.svg"; fs::exists(file))
                return file;
    return "";
}

} // namespace

int main(int argc, char** argv)
try {
    const std::vector<std::string> words(argv + 1, argv + argc);
    if (words.size() < 3 || words[0] != "preview") {
        std::fputs(usage, stderr);
        return 2;
    }
    pack::PreviewOptions options{words[1], FindSharedDefinitions(words[1]), words[2]};
    for (size_t i = 3; i < words.size(); ++i) {
        if (words[i] == "--sprites")
            options.sprites = true;
        else if (words[i] == "--zoom")
            options.zoom = std::stof(words.at(++i));
        else if (words[i] == "--derived")
            options.derived = words.at(++i), options.sprites = true;
    }
    pack::WritePreview(options);
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
}

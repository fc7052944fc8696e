/*
 * Runs the packer's command line: the first word picks build, preview or sound, and that command
 * takes its words out of Arguments one by one. Whatever is left when it calls Finish is refused,
 * so unknown options stop the run before any work is done. Errors travel as exceptions up to main,
 * which prints them and returns 1.
 */
#include "tools/pack/common/Files.h"
#include "tools/pack/common/SourceError.h"
#include "tools/pack/pipeline/Pack.h"
#include "tools/pack/preview/Preview.h"
#include "tools/pack/sound/Sounds.h"

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <malloc.h>
#include <optional>
#include <thread>

namespace {

using namespace pack;
namespace fs = std::filesystem;

// 512 MiB, in bytes.
constexpr int keptMemory = 512 << 20;
constexpr const char* usage = R"(usage:
  pack build SOURCES OUTPUT --schema FILE --cache FOLDER [--font FILE] [--jobs COUNT] [--level FOLDER]...
  pack preview ART.svg OUT.png [--sprites] [--derived KIND] [--zoom FACTOR]
  pack sound FILE NAME OUT.wav)";

/// The words of the command line, which the command takes one by one.
class Arguments {
public:
    Arguments(int argc, char** argv) : words(argv + 1, argv + argc) {}

    // Takes the first word left, whatever it is. The commands call this before they look for
    // options, so their plain words must come first.
    std::string Next() { return TakeAt(words.begin()); }
    // Removes every repeat of the flag, so giving it twice does no harm.
    bool Flag(const std::string& name) { return std::erase(words, name) > 0; }
    std::optional<std::string> Option(const std::string& name)
    {
        const auto found = std::ranges::find(words, name);
        // Erasing the name yields the position of the word after it, which is the value. If the
        // name was the last word, that position is the end and TakeAt throws the usage.
        return found == words.end() ? std::nullopt : std::optional(TakeAt(words.erase(found)));
    }
    std::string Required(const std::string& name)
    {
        const auto value = Option(name);
        return value ? *value : throw std::runtime_error(usage);
    }
    void Finish() const
    {
        if (!words.empty())
            throw std::runtime_error(usage);
    }

private:
    std::string TakeAt(std::vector<std::string>::iterator at)
    {
        // The word is copied before it is erased, as erasing invalidates what the iterator points
        // to.
        const std::string word = at != words.end() ? *at : throw std::runtime_error(usage);
        words.erase(at);
        return word;
    }

    std::vector<std::string> words;
};

/// The shared definitions of the source tree that the sheet, or else the working folder, lies in.
std::string FindSharedDefinitions(const std::string& sheet)
{
    // Both starts are made absolute so that the walk can climb to the root, where no relative path
    // is left and the loop ends. The nearest folder that has the definitions wins, and any above
    // the sheet go before those above the working folder.
    for (const fs::path& start : {fs::absolute(sheet), fs::current_path()})
        for (fs::path folder = start; folder.has_relative_path(); folder = folder.parent_path())
            if (const fs::path file = folder / "assets/art/defs.svg"; fs::exists(file))
                return file;
    return "";
}

void Build(Arguments& arguments)
{
    // Braced initializers run in the order written, so the first Next is SOURCES and the second
    // OUTPUT.
    PackOptions options{.sources = arguments.Next(),
                        .output = arguments.Next(),
                        .cache = arguments.Required("--cache"),
                        .schema = arguments.Required("--schema"),
                        .font = arguments.Option("--font").value_or(""),
                        .jobs = std::stoi(arguments.Option("--jobs").value_or("0"))};
    // Without `--jobs`, or with 0 or less, the count is that of the hardware threads.
    if (options.jobs <= 0)
        options.jobs = int(std::thread::hardware_concurrency());
    // Option takes one occurrence at a time, so the loop gathers each repeated `--level`.
    while (const auto level = arguments.Option("--level"))
        options.levels.insert(*level);
    arguments.Finish();
    Pack(options);
}

void Preview(Arguments& arguments)
{
    PreviewOptions options{.sheet = arguments.Next(),
                           .output = arguments.Next(),
                           .sprites = arguments.Flag("--sprites"),
                           .derived = arguments.Option("--derived").value_or(""),
                           .zoom = std::stof(arguments.Option("--zoom").value_or("1"))};
    arguments.Finish();
    // Asking for a derived kind turns sprites on by itself.
    options.sprites |= !options.derived.empty();
    options.sharedDefinitions = FindSharedDefinitions(options.sheet);
    WritePreview(options);
}

void Sound(Arguments& arguments)
{
    // The declarators are initialized from left to right, which gives the words their order.
    const std::string file = arguments.Next(), name = arguments.Next(), output = arguments.Next();
    arguments.Finish();
    const std::vector<sound::PackedClip> clips = sound::Compile(file, ReadFile(file));
    const auto clip = std::ranges::find(clips, name, &sound::PackedClip::name);
    if (clip == clips.end())
        throw SourceError({file}, "has no clip '" + name + "'");
    ReplaceFile(output, sound::ToWav(*clip));
}

} // namespace

int main(int argc, char** argv)
try {
    // Drawing asks for screenfuls of memory over and over; handing each back to the system costs a third of the time.
    mallopt(M_MMAP_MAX, 0);
    // Freed memory at the top of the heap goes back to the system only beyond this size.
    mallopt(M_TRIM_THRESHOLD, keptMemory);
    // With a single arena, memory that one thread frees can serve another. The setting is made
    // before any thread is started.
    mallopt(M_ARENA_MAX, 1);

    Arguments arguments(argc, argv);
    const std::string command = arguments.Next();
    if (command == "build")
        Build(arguments);
    else if (command == "preview")
        Preview(arguments);
    else if (command == "sound")
        Sound(arguments);
    else
        throw std::runtime_error(usage);
    return 0;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}

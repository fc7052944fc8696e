#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace playtest {

struct FilmOptions {
    std::string folder;
    std::uint64_t seed = 1;
    int frameCount = 5;
    /// Seconds after entering at which to take the frames, instead of evenly from start to win.
    std::vector<float> times;
    /// Of one frame, in pixels.
    int width = 390;
    bool showsColliders = false;
    /// Game seconds of random play before the play-through, which is filmed from where that left the level.
    float randomSeconds = 0;
};

/// Writes FOLDER/PAGE.png. A play-through that fails is filmed up to its failure, which is then thrown.
void FilmLevel(const std::string& pageClass, const FilmOptions& options);
/// A window that a page opens, such as a poster, as against a page of its own.
bool IsWindow(const std::string& name);
/// The same of a panel, or of such a window over the main page, as it opens.
void FilmPanel(const std::string& panelName, const FilmOptions& options);
/// Writes FOLDER/levels-N.png, icons.png and hints.png.
void WriteContactSheets(const std::vector<std::string>& pageClasses, const std::string& folder);

} // namespace playtest

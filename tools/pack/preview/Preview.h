#pragma once

#include <string>

namespace pack {

/// What `pack preview` is asked to show.
struct PreviewOptions {
    std::string sheet;
    std::string sharedDefinitions;
    std::string output;
    /// Every sprite by itself, instead of the sheet as drawn.
    bool sprites = false;
    /// With `sprites`: this kind of derived sprite in place of each.
    std::string derived;
    float zoom = 1;
};

/// Writes a PNG picture of a sheet.
void WritePreview(const PreviewOptions& options);

} // namespace pack

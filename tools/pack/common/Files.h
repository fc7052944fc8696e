#pragma once

#include <string>
#include <string_view>

namespace pack {

/// The whole file. Throws a SourceError if it cannot be read.
std::string ReadFile(const std::string& path);

/// Writes through a temporary file, so that a reader sees the old content or the new and never a part of it.
void ReplaceFile(const std::string& path, std::string_view content);

} // namespace pack

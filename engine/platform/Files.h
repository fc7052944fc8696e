#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

bool FileExists(const std::string& path);

/// The whole file, or nothing when it is missing or cannot be read.
std::optional<std::string> ReadFile(const std::string& path);

/// Replaces the file in one step, so that a crash or a full disk leaves the old contents whole. The file, and any
/// folder made for it, is for its owner only. A failure is logged as an error and gives false.
[[nodiscard]] bool WriteFileAtomically(const std::string& path, std::string_view contents);

/// True when the file is gone afterwards.
bool RemoveFile(const std::string& path);

} // namespace engine

#pragma once

#include <optional>
#include <string_view>

namespace pack {

/// The value of numbers joined by + - * / % and brackets, with the functions floor, abs, sin and cos (of degrees).
/// Nothing if the text is no such sum or has no finite value.
std::optional<double> Evaluate(std::string_view text);

} // namespace pack

#pragma once

#include <stdexcept>
#include <string>

namespace pack {

/// A place in a source file. Line 0 stands for the file as a whole.
struct Where {
    std::string file;
    int line = 0;

    std::string Text() const { return line > 0 ? file + ":" + std::to_string(line) : file; }
};

/// A mistake in a source, which stops the packing. It reads "file:line: cause".
class SourceError : public std::runtime_error {
public:
    SourceError(const Where& where, const std::string& cause) : runtime_error(where.Text() + ": " + cause) {}
};

} // namespace pack

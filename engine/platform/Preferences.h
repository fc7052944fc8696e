#pragma once

#include <map>
#include <string>

namespace engine {

/// A few whole numbers kept by name between launches. Every change is written at once.
class Preferences {
public:
    explicit Preferences(std::string path);

    bool Has(const std::string& key) const { return values.contains(key); }
    int Get(const std::string& key, int fallback = 0) const;
    /// False when the file could not be written; the value then holds for this launch only.
    bool Set(const std::string& key, int value);

private:
    std::string path;
    std::map<std::string, int> values;
};

} // namespace engine

/*
 * Holds the numbers in a map that is filled from the file once; each change writes the whole map
 * back as text, one quoted name and its number to a line.
 */
#include "engine/platform/Preferences.h"

#include "engine/platform/Files.h"

#include <iomanip>
#include <sstream>

namespace engine {

Preferences::Preferences(std::string path) : path(std::move(path))
{
    RemoveStaleTemporaries(this->path);
    std::istringstream text(ReadFile(this->path).value_or(""));
    std::string key;
    int value = 0;
    // Reading stops at the first pair that does not parse; those before it are kept. Quoting lets
    // a name contain spaces, as in "high score" 120.
    while (text >> std::quoted(key) >> value)
        values[key] = value;
}

int Preferences::Get(const std::string& key, int fallback) const
{
    const auto found = values.find(key);
    return found == values.end() ? fallback : found->second;
}

bool Preferences::Set(const std::string& key, int value)
{
    values[key] = value;
    std::ostringstream text;
    for (const auto& [name, number] : values)
        text << std::quoted(name) << ' ' << number << '\n';
    return WriteFileAtomically(path, text.str());
}

} // namespace engine

/*
 * Keeps the living platforms in a chain, newest first: `current` is the head and `previous` leads
 * to the older ones. Making a platform puts it in front, and destroying it brings the one before
 * it back.
 */
#include "engine/platform/Platform.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <utility>

namespace engine {
namespace {

Platform* current = nullptr;

/// The opener takes a text without a scheme for a file, and one that starts with a dash for an option.
bool HasScheme(const std::string& address)
{
    const size_t colon = address.find(':');
    const auto isSchemeCharacter = [](unsigned char c) { return std::isalnum(c) || c == '+' || c == '-' || c == '.'; };
    return colon != std::string::npos && std::isalpha(static_cast<unsigned char>(address[0])) &&
           std::all_of(address.begin(), address.begin() + colon, isSchemeCharacter);
}

} // namespace

Platform& Platform::Current()
{
    if (!current)
        throw std::logic_error("There is no platform");
    return *current;
}

// The preferences are built from the member and not the parameter, which has been moved from by
// then; dataFolder must therefore stay declared before them.
Platform::Platform(std::string folder)
    : dataFolder(std::move(folder)), preferences(dataFolder + "/preferences"), previous(std::exchange(current, this))
{
}

Platform::~Platform()
{
    // Walks to the link that points here, so platforms can be destroyed in any order.
    Platform** link = &current;
    while (*link != this)
        link = &(*link)->previous;
    *link = previous;
}

bool Platform::OpenAddress(const std::string& address)
{
    return HasScheme(address) && Launch(address);
}

void Platform::SetInBackground(bool background)
{
    // The main loop calls this every turn; the signal is raised only when the state changes.
    if (std::exchange(inBackground, background) != background)
        onBackground(background);
}

} // namespace engine

/*
 * Gives each object a slot and a generation, by which handles tell whether it still exists, and
 * turns caught exceptions into log lines.
 */
#include "engine/scene/Object.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

#include "engine/core/Log.h"
#include "engine/scene/Callback.h"

namespace engine {
namespace {

constinit std::vector<std::uint32_t> freeSlots;

std::string ReadableName(const std::type_info& type)
{
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           std::free);
    return name ? name.get() : type.name();
}

} // namespace

constinit std::vector<std::uint32_t> ObjectId::generations;

EmptyHandle::EmptyHandle(const std::type_info& type) : logic_error("used an empty handle to " + ReadableName(type)) {}

Object::Object()
{
    if (freeSlots.empty()) {
        freeSlots.push_back(ObjectId::generations.size());
        ObjectId::generations.push_back(1);
    }
    id.slot = freeSlots.back();
    id.generation = ObjectId::generations[id.slot];
    freeSlots.pop_back();
}

Object::~Object()
{
    Retire();
}

void Object::Retire()
{
    if (!id.IsAlive())
        return;
    // Slot 4 at generation 1 moves on to 2: old handles no longer match, and the next object there
    // starts with 2. The id itself stays as it was, so a later call from the destructor finds it
    // dead and does nothing.
    ++ObjectId::generations[id.slot];
    freeSlots.push_back(id.slot);
}

// Must be called from within a catch block, since the bare throw needs a current exception.
void detail::ReportException(const std::type_info& owner)
{
    try {
        throw;
    } catch (const std::exception& error) {
        LogError("{}: {}", ReadableName(owner), error.what());
    } catch (...) {
        LogError("{}: unknown exception", ReadableName(owner));
    }
}

} // namespace engine

#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Object.h"

namespace engine {

namespace detail {
void ReportException(const std::type_info& owner);
}

/// Runs a piece of `owner`'s code. An exception ends it with an error line, and the game goes on.
template <class Function>
void Guarded(const Object& owner, Function&& function)
{
    const std::type_info& type = typeid(owner);
    try {
        function();
    } catch (...) {
        detail::ReportException(type);
    }
}

/// A function that is called only while its owner lives: `{this, [this] { ... }}`.
template <class... Args>
class Callback {
public:
    using Function = std::function<void(Args...)>;

    Callback() = default;
    Callback(Owner owner, Function function) : owner(owner), function(std::move(function)) {}

    explicit operator bool() const { return owner && function; }
    bool IsOwnedBy(Owner other) const { return owner == other; }

    void operator()(Args... args) const
    {
        // Calls a copy, since the function may replace or destroy this callback.
        if (*this)
            Guarded(*owner, [&, call = function] { call(args...); });
    }

private:
    Owner owner;
    Function function;
};

/// Callbacks called in the order of adding. Adding or removing during a call counts from the next call.
template <class... Args>
class Signal {
public:
    void Add(Owner owner, typename Callback<Args...>::Function function) { Add({owner, std::move(function)}); }

    void Add(Callback<Args...> callback)
    {
        std::erase_if(callbacks, [](const auto& old) { return !old; });
        callbacks.push_back(std::move(callback));
    }

    void Remove(Owner owner)
    {
        std::erase_if(callbacks, [&](const auto& callback) { return callback.IsOwnedBy(owner); });
    }

    void Clear() { callbacks.clear(); }

    void operator()(Args... args) const
    {
        for (const auto& callback : std::vector<Callback<Args...>>(callbacks))
            callback(args...);
    }

private:
    std::vector<Callback<Args...>> callbacks;
};

} // namespace engine

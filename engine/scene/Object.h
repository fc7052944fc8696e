#pragma once

#include <concepts>
#include <cstdint>
#include <stdexcept>
#include <typeinfo>
#include <vector>

namespace engine {

/// Thrown on using a handle that is empty. It ends the running callback with an error line.
struct EmptyHandle : std::logic_error {
    explicit EmptyHandle(const std::type_info& type);
};

/// Names one object for good: a slot is used again, but never with the same generation.
struct ObjectId {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;

    bool IsAlive() const { return generation != 0 && generations[slot] == generation; }
    bool operator==(const ObjectId&) const = default;

private:
    friend class Object;
    static std::vector<std::uint32_t> generations;
};

/// Anything that can be held by a Ref, and so can own callbacks and tweens. Main thread only.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectId Id() const { return id; }
    /// Stops the tweens that have this object as their target, where they are and without their completion.
    void KillTweens();
    /// Holds the tweens that have this object as their target where they are, until ResumeTweens; tweens made later
    /// run.
    void PauseTweens();
    void ResumeTweens();
    bool IsTweening() const;

protected:
    /// Empties every handle ahead of the destructor.
    void Retire();

private:
    ObjectId id;
};

/// A weak handle: it reads as empty once its target is gone, and using it then throws EmptyHandle.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : pointer(object), id(object ? object->Id() : ObjectId()) {}
    /// For an interface or a member of the object with that id.
    Ref(T* part, ObjectId whole) : pointer(part), id(whole) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : pointer(other.Get()), id(other.Id()) {}

    T* Get() const { return id.IsAlive() ? pointer : nullptr; }
    T* operator->() const { return id.IsAlive() ? pointer : throw EmptyHandle(typeid(T*)); }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return id.IsAlive(); }
    ObjectId Id() const { return id; }

    /// Empty when the target is not a `U`.
    template <class U>
    Ref<U> As() const
    {
        U* cast = dynamic_cast<U*>(Get());
        return cast ? Ref<U>(cast, id) : Ref<U>();
    }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }

private:
    T* pointer = nullptr;
    ObjectId id;
};

/// What a callback or a tween lives and dies with: usually `this`.
using Owner = Ref<const Object>;

} // namespace engine

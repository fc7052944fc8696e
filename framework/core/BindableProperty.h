/*
 * Stores a value beside a signal, and compares before assigning so that setting an equal value
 * stays silent.
 */
#pragma once

#include "framework/core/Event.h"

namespace VaskFramework {

/// A value that tells its listeners when it really changes.
template <class T>
class BindableProperty {
public:
    explicit BindableProperty(T value) : mValue(std::move(value)) {}

    const T& Value() const { return mValue; }
    void SetValue(T value)
    {
        if (value == mValue)
            return;
        mValue = std::move(value);
        // Sent after the value is stored, so a listener that reads Value() sees the new one.
        OnValueChanged(mValue);
    }
    // A later SetValue with this same value counts as no change, so it does not tell the listeners
    // either.
    void SetValueWithoutEvent(T value) { mValue = std::move(value); }

    void AddListener(Owner owner, std::function<void(T)> listener) { OnValueChanged.Add(owner, std::move(listener)); }
    void RemoveListener(Owner owner) { OnValueChanged.Remove(owner); }

private:
    T mValue;
    Signal<T> OnValueChanged;
};

} // namespace VaskFramework

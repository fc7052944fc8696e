#pragma once

#include "framework/core/Capabilities.h"

namespace VaskFramework {

/// What every service interface extends.
class ISystem : public Object,
                public ICanGetModel,
                public ICanGetSystem,
                public ICanGetUtility,
                public ICanRegisterEvent,
                public ICanSendEvent {
public:
    virtual void Init() = 0;
};

/// The base of the implementation of a service interface.
template <class Interface>
class AbstractSystem : public Interface {
public:
    void Init() final { OnInit(); }

protected:
    /// Runs at registration, and may use the services registered earlier.
    virtual void OnInit() {}
};

/// A helper that needs no set-up.
class IUtility : public Object, public ICanGetUtility {};

} // namespace VaskFramework

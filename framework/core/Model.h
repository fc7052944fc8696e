#pragma once

#include "framework/core/Capabilities.h"

namespace VaskFramework {

/// Shared state that is registered with the application object.
class IModel : public Object, public ICanGetModel, public ICanGetUtility, public ICanSendEvent {
public:
    virtual void Init() = 0;
};

/// The base of the implementation of a model interface.
template <class Interface = IModel>
class AbstractModel : public Interface {
public:
    void Init() final { OnInit(); }

protected:
    virtual void OnInit() {}
};

} // namespace VaskFramework

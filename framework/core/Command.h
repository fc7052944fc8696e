#pragma once

#include "framework/core/Capabilities.h"

namespace VaskFramework {

/// An action as an object, for SendCommand.
class ICommand : public ICanGetSystem,
                 public ICanGetModel,
                 public ICanSendCommand,
                 public ICanSendEvent,
                 public ICanGetUtility {
public:
    virtual ~ICommand() = default;
    virtual void Execute() = 0;
};

/// The base of commands.
class AbstractCommand : public ICommand {
public:
    void Execute() final { OnExecute(); }

protected:
    virtual void OnExecute() = 0;
};

} // namespace VaskFramework

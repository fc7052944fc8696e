#pragma once

#include "framework/core/System.h"
#include "framework/save/SaveDataClass.h"

namespace VaskFramework {

/// The player's saved state. Nothing is saved until somebody asks.
class IArchiveSystem : public ISystem {
public:
    virtual bool isLoadedFile() const = 0;
    virtual SaveDataClass& saveDataClass() = 0;
    virtual void SaveFile() = 0;
    /// Back to a new game, saved.
    virtual void ClearAllSave() = 0;
};

} // namespace VaskFramework

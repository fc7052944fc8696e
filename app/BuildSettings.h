#pragma once

#include "framework/core/Settings.h"

namespace VaskFramework {

/// The deployment settings that this build was configured with.
Settings BuildSettings();

} // namespace VaskFramework

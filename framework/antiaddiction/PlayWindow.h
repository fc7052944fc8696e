#pragma once

#include "engine/platform/DateTime.h"

namespace VaskFramework {

/// Adults may always play; minors from 20:00 to 21:00 on Fridays, at weekends and on listed holidays.
bool MayPlay(engine::DateTime birth, engine::DateTime now);

} // namespace VaskFramework

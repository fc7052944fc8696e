#pragma once

#include <functional>

namespace pack {

/// Calls `work` with every index below `count`, on up to `jobs` threads. If some calls throw, the others are still
/// made, and one error then tells of them all in order.
void InParallel(size_t count, int jobs, const std::function<void(size_t)>& work);

} // namespace pack

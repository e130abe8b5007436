// The framework's one lock: link lists, records, counts and pools change under
// it, so the loading thread may register and link while the main thread
// delivers. It is never held while a handler runs.
#pragma once

#include <mutex>

namespace RWS {

std::mutex& FrameworkMutex();

} // namespace RWS

// Assertion reports of the core framework.
#include "core/RwsCoreReport.h"

#include "core/RwsDebugStream.h"

#include <mutex>

namespace RWS {

// Writes the report while holding the buffer's recursive mutex, which keeps its pieces together
// and lets the buffer lock again on the same thread; a null function name prints as empty.
void CoreAssertReport(const char* function, int line, std::string_view message)
{
    debug_ostream& stream = cdbg();
    std::lock_guard<std::recursive_mutex> lock(stream.GetBuffer().GetMutex());
    stream << (function ? function : "") << " (" << line << ") : [ASSERT] " << message << std::endl << std::flush;
}

} // namespace RWS

// The simulation-layer message ids the shell links.
#include "VyrClient/Lib/QelSimulation/QelSLEventId.h"

QEL_SL_SHELL_EVENT_IDS(RWS_EVENT_ID_DEFINE)

namespace qelsleventid_detail {

const RWS::SEventIdRow kShellEventIds[] = {QEL_SL_SHELL_EVENT_IDS(RWS_EVENT_ID_ROW)};

} // namespace qelsleventid_detail

void API_SLRegisterShellEvents()
{
    RWS::RegisterMsgs(qelsleventid_detail::kShellEventIds);
}

void API_SLUnRegisterShellEvents()
{
    RWS::UnRegisterMsgs(qelsleventid_detail::kShellEventIds);
}

// The camera senders that name an object: the serial becomes the object
// itself, which only the object layer can look up.
#include "VyrClient/Lib/QelSimulation/objects/QelSLEventGenerator_Camera.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventSend.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLPacketGenerator.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobLookup.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventPayloads.h"

using qelsl_detail::Send;

void CQelSLEventGenerator::CameraNpc(std::uint32_t serial)
{
    SQelEventCameraNpc payload{Sob_Find(serial)};
    if (CQelSLGlobal* global = CQelSLGlobal::GetInstance())
        global->SetNpcFacingHandle(serial);
    if (CQelSLPacketGenerator* generator = API_GetSLPacketGenerator())
        generator->SendCharTargetFacing(serial, true);
    Send(g_EventCameraNpc, payload);
}

#define VYR_SL_SENDER VYR_SL_DEFINE_SENDER
#define VYR_SL_SIGNAL VYR_SL_DEFINE_SIGNAL
#include "VyrClient/Lib/QelSimulation/objects/QelSLEventSenders_Camera.h"
#undef VYR_SL_SENDER
#undef VYR_SL_SIGNAL

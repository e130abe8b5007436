#include "VyrClient/Lib/QelSimulation/camera/cinematic/QelDTCinematicServerAckNode.h"

#include "VyrClient/Lib/QelSimulation/camera/cinematic/QelDTCinematicControl.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLPacketGenerator.h"

QEL_DEFINE_FREELIST(CQelDTCinematicServerAckNode)

void CQelDTCinematicServerAckNode::Enter()
{
    if (CQelSLPacketGenerator* packets = API_GetSLPacketGenerator())
        packets->SendCharDirectPlayAck();
    // Departure [scene-acknowledged-once]: the acknowledgement just sent clears the scene's pending one, so
    // breaking the scene off afterwards does not tell the server a second time.
    if (CQelDTCinematicControl* manager = CQelDTCinematicControl::GetInstance())
        manager->ClearServerAck();
    if (m_pfnTutorialCondition)
        m_pfnTutorialCondition(20, static_cast<int>(0xFFFFFFFF));
    Finish();
}

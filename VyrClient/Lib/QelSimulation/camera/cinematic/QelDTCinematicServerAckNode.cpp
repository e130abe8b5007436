/*
 * Sends the direct-play acknowledgement and raises the linked tutorial condition, both on entry,
 * then finishes.
 */
#include "VyrClient/Lib/QelSimulation/camera/cinematic/QelDTCinematicServerAckNode.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLPacketGenerator.h"

QEL_DEFINE_FREELIST(CQelDTCinematicServerAckNode)

void CQelDTCinematicServerAckNode::Enter()
{
    if (CQelSLPacketGenerator* packets = API_GetSLPacketGenerator())
        packets->SendCharDirectPlayAck();
    // The link starts as null, and an unlinked condition is skipped.
    if (m_pfnTutorialCondition)
        m_pfnTutorialCondition(20, static_cast<int>(0xFFFFFFFF));
    Finish();
}

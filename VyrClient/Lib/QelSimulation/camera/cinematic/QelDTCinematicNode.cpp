// CQelDTCinematicNode: a number of its own for every node, never 0.
#include "VyrClient/Lib/QelSimulation/camera/cinematic/QelDTCinematicNode.h"

#include "VyrClient/Lib/QelSimulation/camera/cinematic/QelDTCinematicControl.h"

namespace cinematicnode_detail {

// Shared by all scenes and raised before use, so the first node gets 1.
std::uint32_t g_uiNextNodeId = 0;

} // namespace cinematicnode_detail

CQelDTCinematicNode::CQelDTCinematicNode()
{
    // After 0xFFFFFFFF the count wraps to 0 and is raised again, giving 1.
    if (++cinematicnode_detail::g_uiNextNodeId == 0)
        ++cinematicnode_detail::g_uiNextNodeId;
    m_uiNodeId = cinematicnode_detail::g_uiNextNodeId;
}

SQelCinematicEcho CQelDTCinematicNode::GetEcho() const
{
    // Without a manager the echo carries scene 0.
    const CQelDTCinematicControl* manager = CQelDTCinematicControl::GetInstance();
    return {manager ? manager->GetScene() : 0u, m_uiNodeId};
}

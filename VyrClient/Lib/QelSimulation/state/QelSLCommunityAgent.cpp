/*
 * Picks one of four group pointers by agent type and passes a sort on to it; the groups are
 * borrowed, not owned, and must outlive their use here.
 */
#include "VyrClient/Lib/QelSimulation/state/QelSLCommunityAgent.h"

#include "VyrClient/Lib/QelSimulation/state/QelSLCommunityGroup.h"
#include "core/RwsDebugStream.h"

int QelSLCommunityAgent::Create(eCommunityAgentType type, const Groups& avatarGroups)
{
    m_eAgentType = type;
    m_apGroup = avatarGroups;
    return 1;
}

void QelSLCommunityAgent::SetAgentType(eCommunityAgentType type)
{
    // An agent that already has a type only draws a warning; the new type still replaces it.
    if (m_eAgentType != COMMUNITY_AGENT_NONE)
        RWS_WARNING(false, "QelSLCommunityAgent::SetAgentType, Exist agent type  : " << int{m_eAgentType});
    m_eAgentType = type;
}

CQelSLCommunityGroup* QelSLCommunityAgent::GetGroup(eCommunityAgentType type) const
{
    return type >= COMMUNITY_AGENT_PARTY && type <= COMMUNITY_AGENT_FRIENDLIST ? m_apGroup[type] : nullptr;
}

void QelSLCommunityAgent::Sort(std::uint8_t kind, int ascending)
{
    if (CQelSLCommunityGroup* group = GetGroup(m_eAgentType))
        group->Sort(kind, ascending);
}

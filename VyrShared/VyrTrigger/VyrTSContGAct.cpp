/*
 * Loads and saves the container's single outgoing link as "nextlnk", after the base class has
 * handled its own properties.
 */
#include "VyrShared/VyrTrigger/VyrTSContGAct.h"

#include "QelLib/Shared/QelTrigger/QelTSScrFormat.h"

constinit const CQelTSRTTI CVyrTSContGAct::s_RTTI("CVyrTSContGAct", &CQelTSCont::s_RTTI);

void CVyrTSContGAct::ApplyScriptDataForScript(const CQelTSScrProperty& properties)
{
    CQelTSCont::ApplyScriptDataForScript(properties);
    int value = 0;
    // When the read fails, the link keeps its value. The number is cut to a byte, so 256 would be
    // stored as 0.
    if (QelTSReadInt(properties, "nextlnk", value))
        m_byNextLink = static_cast<std::uint8_t>(value);
}

void CVyrTSContGAct::TakeScriptDataForScript(CQelTSScrProperty& properties)
{
    CQelTSCont::TakeScriptDataForScript(properties);
    QelTSWriteInt(properties, "nextlnk", static_cast<int>(m_byNextLink));
}

/*
 * Loads and saves the two outgoing links of a condition container, "yeslnk" and "nolnk", after the
 * base class has handled its own properties.
 */
#include "VyrShared/VyrTrigger/VyrTSContGCond.h"

#include "QelLib/Shared/QelTrigger/QelTSScrFormat.h"

constinit const CQelTSRTTI CVyrTSContGCond::s_RTTI("CVyrTSContGCond", &CQelTSCont::s_RTTI);

void CVyrTSContGCond::ApplyScriptDataForScript(const CQelTSScrProperty& properties)
{
    CQelTSCont::ApplyScriptDataForScript(properties);
    int value = 0;
    // Each link is stored only if its own read succeeds, so the first number left in value never
    // reaches the second link.
    if (QelTSReadInt(properties, "yeslnk", value))
        m_byYesLink = static_cast<std::uint8_t>(value);
    if (QelTSReadInt(properties, "nolnk", value))
        m_byNoLink = static_cast<std::uint8_t>(value);
}

void CVyrTSContGCond::TakeScriptDataForScript(CQelTSScrProperty& properties)
{
    CQelTSCont::TakeScriptDataForScript(properties);
    QelTSWriteInt(properties, "yeslnk", static_cast<int>(m_byYesLink));
    QelTSWriteInt(properties, "nolnk", static_cast<int>(m_byNoLink));
}

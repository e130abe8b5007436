/*
 * Loads and saves the timer action's three script properties under the same keys, after the base
 * class has handled its own.
 */
#include "VyrShared/VyrTrigger/VyrTSActETimerS.h"

#include "QelLib/Shared/QelTrigger/QelTSScrFormat.h"

constinit const CQelTSRTTI CVyrTSActETimerS::s_RTTI("CVyrTSActETimerS", &CQelTSAction::s_RTTI);

void CVyrTSActETimerS::ApplyScriptDataForScript(const CQelTSScrProperty& properties)
{
    CQelTSAction::ApplyScriptDataForScript(properties);
    // Shared by the three reads and used only when one succeeds, so a key that is not read leaves
    // its member unchanged.
    int value = 0;
    if (QelTSReadInt(properties, "sort", value))
        m_uiSort = static_cast<std::uint32_t>(value);
    if (QelTSReadInt(properties, "time", value))
        m_uiTime = static_cast<std::uint32_t>(value);
    if (QelTSReadInt(properties, "tgid", value))
        m_tgID = static_cast<std::uint8_t>(value);
}

void CVyrTSActETimerS::TakeScriptDataForScript(CQelTSScrProperty& properties)
{
    CQelTSAction::TakeScriptDataForScript(properties);
    QelTSWriteInt(properties, "sort", static_cast<int>(m_uiSort));
    // The default 0xFFFFFFFF is written as -1, and the cast on loading turns it back.
    QelTSWriteInt(properties, "time", static_cast<int>(m_uiTime));
    QelTSWriteInt(properties, "tgid", static_cast<int>(m_tgID));
}

/*
 * Moves the narration index and its three links between script properties and members, after
 * CQelTSCont has handled its own part. Reading and writing use the same four keys, which have to
 * stay the same in both methods for a written script to read back.
 */
#include "VyrShared/VyrTrigger/containers/VyrTSContUnifiedNarration.h"

#include "QelLib/Shared/QelTrigger/QelTSScrFormat.h"

constinit const CQelTSRTTI CVyrTSContUnifiedNarration::s_RTTI("CVyrTSContUnifiedNarration", &CQelTSCont::s_RTTI);

void CVyrTSContUnifiedNarration::ApplyScriptDataForScript(const CQelTSScrProperty& properties)
{
    CQelTSCont::ApplyScriptDataForScript(properties);
    QelTSRead(properties, "idx", m_nNarrationIdx);
    QelTSRead(properties, "oklnk", m_byOkLink);
    QelTSRead(properties, "cancellnk", m_byCancelLink);
    QelTSRead(properties, "lilnk", m_byLogInLink);
}

void CVyrTSContUnifiedNarration::TakeScriptDataForScript(CQelTSScrProperty& properties)
{
    CQelTSCont::TakeScriptDataForScript(properties);
    QelTSWrite(properties, "idx", m_nNarrationIdx);
    QelTSWrite(properties, "oklnk", m_byOkLink);
    QelTSWrite(properties, "cancellnk", m_byCancelLink);
    QelTSWrite(properties, "lilnk", m_byLogInLink);
}

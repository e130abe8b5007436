/*
 * Adds one field, the start dialog under "stdiag", to what CVyrTSContGCond reads and writes; the
 * base part runs first in both directions, so the condition fields stay its business.
 */
#include "VyrShared/VyrTrigger/containers/VyrTSContStart.h"

#include "QelLib/Shared/QelTrigger/QelTSScrFormat.h"

constinit const CQelTSRTTI CVyrTSContStart::s_RTTI("CVyrTSContStart", &CVyrTSContGCond::s_RTTI);

void CVyrTSContStart::ApplyScriptDataForScript(const CQelTSScrProperty& properties)
{
    CVyrTSContGCond::ApplyScriptDataForScript(properties);
    QelTSRead(properties, "stdiag", m_nStartDialog);
}

void CVyrTSContStart::TakeScriptDataForScript(CQelTSScrProperty& properties)
{
    CVyrTSContGCond::TakeScriptDataForScript(properties);
    QelTSWrite(properties, "stdiag", m_nStartDialog);
}

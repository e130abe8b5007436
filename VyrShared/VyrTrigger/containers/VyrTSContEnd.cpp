#include "VyrShared/VyrTrigger/containers/VyrTSContEnd.h"

#include "QelLib/Shared/QelTrigger/QelTSScrFormat.h"

constinit const CQelTSRTTI CVyrTSContEnd::s_RTTI("CVyrTSContEnd", &CVyrTSContGAct::s_RTTI);

// Only the engine container's properties and the end type: the links stay 255.
void CVyrTSContEnd::ApplyScriptDataForScript(const CQelTSScrProperty& properties)
{
    CQelTSCont::ApplyScriptDataForScript(properties);
    QelTSRead(properties, "type", m_nEndType);
}

void CVyrTSContEnd::TakeScriptDataForScript(CQelTSScrProperty& properties)
{
    CQelTSCont::TakeScriptDataForScript(properties);
    QelTSWrite(properties, "type", m_nEndType);
}

/*
 * Exchanges idx and cond with the script properties. Each key is spelled the same in both methods,
 * and a mismatch would lose the value on reload.
 */
#include "VyrShared/VyrTrigger/events/VyrTSRB.h"

#include "QelLib/Shared/QelTrigger/QelTSScrFormat.h"

constinit const CQelTSRTTI CVyrTSRB::s_RTTI("CVyrTSRB", &CQelTSEvent::s_RTTI);

void CVyrTSRB::ApplyScriptDataForScript(const CQelTSScrProperty& properties)
{
    QelTSRead(properties, "idx", idx);
    QelTSRead(properties, "cond", cond);
}

void CVyrTSRB::TakeScriptDataForScript(CQelTSScrProperty& properties)
{
    QelTSWrite(properties, "idx", idx);
    QelTSWrite(properties, "cond", cond);
}

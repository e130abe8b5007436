/*
 * Transfers a quest id and the negation flag between script properties and fields.
 */
#include "VyrShared/VyrTrigger/conditions/VyrTSCheckProgQuest.h"

#include "QelLib/Shared/QelTrigger/QelTSScrFormat.h"

constinit const CQelTSRTTI CVyrTSCheckProgQuest::s_RTTI("CVyrTSCheckProgQuest", &CQelTSCond::s_RTTI);

void CVyrTSCheckProgQuest::ApplyScriptDataForScript(const CQelTSScrProperty& properties)
{
    // The script key cannot name the member, as not is an operator keyword in C++.
    QelTSRead(properties, "not", notflag);
    QelTSRead(properties, "qid", qid);
}

void CVyrTSCheckProgQuest::TakeScriptDataForScript(CQelTSScrProperty& properties)
{
    QelTSWrite(properties, "not", notflag);
    QelTSWrite(properties, "qid", qid);
}

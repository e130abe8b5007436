/*
 * Carries the five skill fields between the event and its script properties, in the same order
 * both ways.
 */
#include "VyrShared/VyrTrigger/events/VyrTSSkillUse.h"

#include "QelLib/Shared/QelTrigger/QelTSScrFormat.h"

constinit const CQelTSRTTI CVyrTSSkillUse::s_RTTI("CVyrTSSkillUse", &CQelTSEvent::s_RTTI);

void CVyrTSSkillUse::ApplyScriptDataForScript(const CQelTSScrProperty& properties)
{
    QelTSRead(properties, "stype", stype);
    QelTSRead(properties, "idx", idx);
    QelTSRead(properties, "ttype", ttype);
    QelTSRead(properties, "tidx", tidx);
    QelTSRead(properties, "rp", rp);
}

// All five are handed over without a test for defaults, so an untouched event passes stype 3,
// ttype -1 and rp 0.
void CVyrTSSkillUse::TakeScriptDataForScript(CQelTSScrProperty& properties)
{
    QelTSWrite(properties, "stype", stype);
    QelTSWrite(properties, "idx", idx);
    QelTSWrite(properties, "ttype", ttype);
    QelTSWrite(properties, "tidx", tidx);
    QelTSWrite(properties, "rp", rp);
}

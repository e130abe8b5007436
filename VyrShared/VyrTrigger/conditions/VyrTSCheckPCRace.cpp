/*
 * Loads and saves the race mask as a single number under the key "raceflg".
 */
#include "VyrShared/VyrTrigger/conditions/VyrTSCheckPCRace.h"

#include "QelLib/Shared/QelTrigger/QelTSScrFormat.h"

constinit const CQelTSRTTI CVyrTSCheckPCRace::s_RTTI("CVyrTSCheckPCRace", &CQelTSCond::s_RTTI);

void CVyrTSCheckPCRace::ApplyScriptDataForScript(const CQelTSScrProperty& properties)
{
    // Every bit is kept as read, including those that match no race.
    QelTSRead(properties, "raceflg", raceflg);
}

void CVyrTSCheckPCRace::TakeScriptDataForScript(CQelTSScrProperty& properties)
{
    QelTSWrite(properties, "raceflg", raceflg);
}

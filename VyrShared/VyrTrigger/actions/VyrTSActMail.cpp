/*
 * Loads and saves a mail action's indices, item count and id copy as named properties. Keys are
 * matched by name, so their order need not follow the order of the fields.
 */
#include "VyrShared/VyrTrigger/actions/VyrTSActMail.h"

#include "QelLib/Shared/QelTrigger/QelTSScrFormat.h"

constinit const CQelTSRTTI CVyrTSActMail::s_RTTI("CVyrTSActMail", &CQelTSAction::s_RTTI);

void CVyrTSActMail::ApplyScriptDataForScript(const CQelTSScrProperty& properties)
{
    CQelTSAction::ApplyScriptDataForScript(properties);
    QelTSRead(properties, "dtidx", dtidx);
    QelTSRead(properties, "itidx", itidx);
    QelTSRead(properties, "stidx", stidx);
    QelTSRead(properties, "icnt", icnt);
    QelTSRead(properties, "taid", taid);
    QelTSRead(properties, "kolda", kolda);
}

void CVyrTSActMail::TakeScriptDataForScript(CQelTSScrProperty& properties)
{
    CQelTSAction::TakeScriptDataForScript(properties);
    QelTSWrite(properties, "dtidx", dtidx);
    QelTSWrite(properties, "itidx", itidx);
    QelTSWrite(properties, "stidx", stidx);
    QelTSWrite(properties, "icnt", icnt);
    // Nothing in these two methods compares taid with the id the base class keeps, so both must be
    // updated together.
    QelTSWrite(properties, "taid", taid);
    QelTSWrite(properties, "kolda", kolda);
}

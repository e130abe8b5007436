/*
 * Loads and saves a party dungeon action: its type and the three indices nidx, hidx and ridx. Each
 * index has its own key and all are written whatever type says, so changing type later loses none
 * of them.
 */
#include "VyrShared/VyrTrigger/actions/VyrTSActPIDgn.h"

#include "QelLib/Shared/QelTrigger/QelTSScrFormat.h"

constinit const CQelTSRTTI CVyrTSActPIDgn::s_RTTI("CVyrTSActPIDgn", &CQelTSAction::s_RTTI);

void CVyrTSActPIDgn::ApplyScriptDataForScript(const CQelTSScrProperty& properties)
{
    CQelTSAction::ApplyScriptDataForScript(properties);
    QelTSRead(properties, "type", type);
    QelTSRead(properties, "nidx", nidx);
    QelTSRead(properties, "hidx", hidx);
    QelTSRead(properties, "ridx", ridx);
}

void CVyrTSActPIDgn::TakeScriptDataForScript(CQelTSScrProperty& properties)
{
    CQelTSAction::TakeScriptDataForScript(properties);
    QelTSWrite(properties, "type", type);
    QelTSWrite(properties, "nidx", nidx);
    QelTSWrite(properties, "hidx", hidx);
    QelTSWrite(properties, "ridx", ridx);
}

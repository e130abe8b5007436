/*
 * Loads and stores the type and index of a sky dungeon step, base class first.
 */
#include "VyrShared/VyrTrigger/actions/VyrTSActSkyDgn.h"

#include "QelLib/Shared/QelTrigger/QelTSScrFormat.h"

constinit const CQelTSRTTI CVyrTSActSkyDgn::s_RTTI("CVyrTSActSkyDgn", &CQelTSAction::s_RTTI);

void CVyrTSActSkyDgn::ApplyScriptDataForScript(const CQelTSScrProperty& properties)
{
    CQelTSAction::ApplyScriptDataForScript(properties);
    QelTSRead(properties, "type", type);
    QelTSRead(properties, "idx", idx);
}

void CVyrTSActSkyDgn::TakeScriptDataForScript(CQelTSScrProperty& properties)
{
    CQelTSAction::TakeScriptDataForScript(properties);
    // Both fields are written unconditionally, so an unset idx goes out as 0xFFFFFFFF.
    QelTSWrite(properties, "type", type);
    QelTSWrite(properties, "idx", idx);
}

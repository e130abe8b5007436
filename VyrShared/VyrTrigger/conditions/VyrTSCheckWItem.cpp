/*
 * Loads and saves the one script value of a condition, iidx, under the same key in both
 * directions.
 */
#include "VyrShared/VyrTrigger/conditions/VyrTSCheckWItem.h"

#include "QelLib/Shared/QelTrigger/QelTSScrFormat.h"

// Links to the base's type record by address; constinit has it built at compile time.
constinit const CQelTSRTTI CVyrTSCheckWItem::s_RTTI("CVyrTSCheckWItem", &CQelTSCond::s_RTTI);

void CVyrTSCheckWItem::ApplyScriptDataForScript(const CQelTSScrProperty& properties)
{
    QelTSRead(properties, "iidx", iidx);
}

void CVyrTSCheckWItem::TakeScriptDataForScript(CQelTSScrProperty& properties)
{
    QelTSWrite(properties, "iidx", iidx);
}

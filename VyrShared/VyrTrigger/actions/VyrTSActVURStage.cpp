/*
 * Loads and stores the stage of CVyrTSActVURStage, base class first.
 */
#include "VyrShared/VyrTrigger/actions/VyrTSActVURStage.h"

#include "QelLib/Shared/QelTrigger/QelTSScrFormat.h"

constinit const CQelTSRTTI CVyrTSActVURStage::s_RTTI("CVyrTSActVURStage", &CQelTSAction::s_RTTI);

void CVyrTSActVURStage::ApplyScriptDataForScript(const CQelTSScrProperty& properties)
{
    CQelTSAction::ApplyScriptDataForScript(properties);
    QelTSRead(properties, "stage", stage);
}

void CVyrTSActVURStage::TakeScriptDataForScript(CQelTSScrProperty& properties)
{
    CQelTSAction::TakeScriptDataForScript(properties);
    // The key must match the one read above for the stage to load back.
    QelTSWrite(properties, "stage", stage);
}

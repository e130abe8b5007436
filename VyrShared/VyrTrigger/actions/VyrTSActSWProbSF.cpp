/*
 * Reads and writes a success probability with two branch ids, and on writing checks them against
 * the parent container. ApplyScriptDataForScript stores the ids without looking at the parent.
 */
#include "VyrShared/VyrTrigger/actions/VyrTSActSWProbSF.h"

#include "QelLib/Shared/QelTrigger/QelTSLocation.h"
#include "QelLib/Shared/QelTrigger/QelTSLog.h"
#include "QelLib/Shared/QelTrigger/QelTSScrFormat.h"
#include "VyrShared/VyrTrigger/containers/VyrTSContSwitch.h"

constinit const CQelTSRTTI CVyrTSActSWProbSF::s_RTTI("CVyrTSActSWProbSF", &CQelTSAction::s_RTTI);

void CVyrTSActSWProbSF::ApplyScriptDataForScript(const CQelTSScrProperty& properties)
{
    CQelTSAction::ApplyScriptDataForScript(properties);
    QelTSRead(properties, "prob", prob);
    QelTSRead(properties, "sbi", sbi);
    QelTSRead(properties, "fbi", fbi);
}

// The place is checked when the script is written, and only logged.
void CVyrTSActSWProbSF::TakeScriptDataForScript(CQelTSScrProperty& properties)
{
    CQelTSAction::TakeScriptDataForScript(properties);
    CQelTSScrObject* parent = GetParent();
    // A null parent is caught first and logged like one of the wrong class. The static_cast below
    // is valid only because this test, made by class name, has passed.
    if (!parent || !parent->IsDerivedClass("CVyrTSContSwitch")) {
        CQelTSLog::Log("SWProbSF is not in a switch container. [%s]", QelTSLocation().c_str());
    } else {
        const auto* branches = static_cast<const CVyrTSContSwitch*>(parent);
        // The id is logged as a signed number, so an unset 0xFFFFFFFF appears as -1.
        if (!branches->HasBranchId(sbi))
            CQelTSLog::Log("The success branch id is mismatch. Info[%d]. [%s]", static_cast<int>(sbi),
                           QelTSLocation().c_str());
        if (!branches->HasBranchId(fbi))
            CQelTSLog::Log("The fail branch id is mismatch. Info[%d]. [%s]", static_cast<int>(fbi),
                           QelTSLocation().c_str());
    }
    // Reached after a failed check too, so a misplaced action is still written in full.
    QelTSWrite(properties, "prob", prob);
    QelTSWrite(properties, "sbi", sbi);
    QelTSWrite(properties, "fbi", fbi);
}

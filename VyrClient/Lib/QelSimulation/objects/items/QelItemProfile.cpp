// The item object of a profile.
#include "VyrClient/Lib/QelSimulation/objects/items/QelItemProfile.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLItemRecords.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Creation.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLItemEventDef.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSob.h"

#include <string>

// Turns a server item profile into an item object by unpacking its option set and maker name,
// handing every field to the creation call, and then setting the owner on the result. A failed
// creation skips the owner step and returns null, so callers must check.
CQelSob* QelCreateItemFromProfile(void* parent, const sITEM_PROFILE& profile, std::uint32_t owner)
{
    sITEM_OPTION_SET options = QelOptionSet(profile.abyOptionSet);
    // At most the name's 17 units, always ended.
    std::wstring maker;
    for (char16_t unit : profile.awchMaker) {
        if (unit == 0)
            break;
        maker.push_back(static_cast<wchar_t>(unit));
    }
    // The maker name is passed as a pointer into a local string, valid only until this function
    // returns.
    CQelSob* sob = CQelSLEventGenerator::SobSlotItemCreate(
        parent, 7, profile.handle, profile.tblidx, options, profile.byPlace, profile.byPos, profile.byStackcount,
        profile.byRank, profile.byGrade, profile.byCurDur, profile.bNeedToIdentify, 0, profile.byBattleAttribute,
        profile.byRestrictState, maker.c_str(), profile.byDurationType, profile.nUseStartTime, profile.nUseEndTime);
    if (sob)
        sob->SetOwnerID(owner);
    return sob;
}

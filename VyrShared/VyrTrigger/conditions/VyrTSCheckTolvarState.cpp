/*
 * Loads and saves a mode and a state, and tests a tournament state byte against both.
 */
#include "VyrShared/VyrTrigger/conditions/VyrTSCheckTolvarState.h"

#include "QelLib/Shared/QelTrigger/QelTSScrFormat.h"
#include "shared/tables/TolvarTable.h"

constinit const CQelTSRTTI CVyrTSCheckTolvarState::s_RTTI("CVyrTSCheckTolvarState", &CQelTSCond::s_RTTI);

void CVyrTSCheckTolvarState::ApplyScriptDataForScript(const CQelTSScrProperty& properties)
{
    QelTSRead(properties, "md", md);
    QelTSRead(properties, "st", st);
}

void CVyrTSCheckTolvarState::TakeScriptDataForScript(CQelTSScrProperty& properties)
{
    QelTSWrite(properties, "md", md);
    QelTSWrite(properties, "st", st);
}

bool CVyrTSCheckTolvarState::IsConditionYes(std::uint8_t state) const
{
    const std::uint8_t group = GetTolvarType(state);
    // The numbering is crossed: mode 0 wants group 1 and mode 1 wants group 0. Mode 2 takes
    // either; other modes fail.
    const bool groupMatches = md == 0 ? group == 1 : md == 1 ? group == 0 : md == 2;
    // A state other than 0 or 1 never matches.
    const bool openMatches = st == 0 ? IsTolvarOpen(state) : st == 1 ? !IsTolvarOpen(state) : false;
    return groupMatches && openMatches;
}

/*
 * Loads and saves a world object's state change, turning the older single sub-state into the two
 * newer ones on the way in.
 */
#include "VyrShared/VyrTrigger/actions/VyrTSActObjState.h"

#include "QelLib/Shared/QelTrigger/QelTSScrFormat.h"

constinit const CQelTSRTTI CVyrTSActObjState::s_RTTI("CVyrTSActObjState", &CQelTSAction::s_RTTI);

void CVyrTSActObjState::ApplyScriptDataForScript(const CQelTSScrProperty& properties)
{
    CQelTSAction::ApplyScriptDataForScript(properties);
    QelTSRead(properties, "widx", widx);
    QelTSRead(properties, "oidx", oidx);
    QelTSRead(properties, "mstate", mstate);
    // The old single sub-state: -1 leaves the show state, 0 and 1 show it.
    std::uint8_t oldForm = 0;
    if (QelTSRead(properties, "osh", oldForm)) {
        // The byte for -1 is 255, and adding 1 wraps it to 0; old 0 and 1 become 1 and 2.
        const std::uint8_t k = static_cast<std::uint8_t>(oldForm + 1);
        if (k == 0)
            osh_sh = 255;
        else if (k == 1 || k == 2)
            osh_sh = 0;
        // The old form knows no second sub-state, so that one is left alone.
        osh_uc = 255;
    }
    // Read after the old form, so the newer keys win when a script has both.
    QelTSRead(properties, "osh_sh", osh_sh);
    QelTSRead(properties, "osh_uc", osh_uc);
}

void CVyrTSActObjState::TakeScriptDataForScript(CQelTSScrProperty& properties)
{
    CQelTSAction::TakeScriptDataForScript(properties);
    QelTSWrite(properties, "widx", widx);
    QelTSWrite(properties, "oidx", oidx);
    QelTSWrite(properties, "mstate", mstate);
    QelTSWrite(properties, "osh_sh", osh_sh);
    QelTSWrite(properties, "osh_uc", osh_uc);
}

/*
 * Loads and saves a direction indicator whose target depends on dtype: a table index for 0 and 1,
 * a position for 2. Both methods branch on dtype alike, so only the fields of the current kind are
 * exchanged.
 */
#include "VyrShared/VyrTrigger/actions/VyrTSActDirIndicator.h"

#include "QelLib/Shared/QelTrigger/QelTSScrFormat.h"

constinit const CQelTSRTTI CVyrTSActDirIndicator::s_RTTI("CVyrTSActDirIndicator", &CQelTSAction::s_RTTI);

void CVyrTSActDirIndicator::ApplyScriptDataForScript(const CQelTSScrProperty& properties)
{
    CQelTSAction::ApplyScriptDataForScript(properties);
    if (!QelTSRead(properties, "self", self))
        self = false;
    if (!QelTSRead(properties, "stype", stype))
        stype = true;
    // Without a kind there is no target to read; 0xFF matches neither branch, so saving such an
    // action writes no target either.
    if (!QelTSRead(properties, "dtype", dtype)) {
        dtype = 0xFF;
        return;
    }
    // The target is read by its kind; a kind without one keeps what was there.
    if (dtype == 0 || dtype == 1) {
        if (!QelTSRead(properties, "tblidx", tblidx))
            tblidx = 0xFFFFFFFF;
    } else if (dtype == 2) {
        // A new object's axes hold NaN, and the reads below go unchecked, so they are zeroed
        // first.
        for (float* axis : {&x, &y, &z})
            *axis = 0.0f;
        QelTSRead(properties, "x", x);
        QelTSRead(properties, "y", y);
        QelTSRead(properties, "z", z);
    }
}

void CVyrTSActDirIndicator::TakeScriptDataForScript(CQelTSScrProperty& properties)
{
    CQelTSAction::TakeScriptDataForScript(properties);
    QelTSWrite(properties, "self", self);
    QelTSWrite(properties, "stype", stype);
    QelTSWrite(properties, "dtype", dtype);
    // An action with dtype 1 writes tblidx and leaves out x, y and z, even if an earlier load set
    // them.
    if (dtype == 0 || dtype == 1) {
        QelTSWrite(properties, "tblidx", tblidx);
    } else if (dtype == 2) {
        QelTSWrite(properties, "x", x);
        QelTSWrite(properties, "y", y);
        QelTSWrite(properties, "z", z);
    }
}

/*
 * Loads and saves a portal's type, world index, position and direction, with FLT_MAX standing for
 * a coordinate that was not given.
 */
#include "VyrShared/VyrTrigger/actions/VyrTSActPortal.h"

#include <utility>

#include "QelLib/Shared/QelTrigger/QelTSScrFormat.h"

constinit const CQelTSRTTI CVyrTSActPortal::s_RTTI("CVyrTSActPortal", &CQelTSAction::s_RTTI);

void CVyrTSActPortal::ApplyScriptDataForScript(const CQelTSScrProperty& properties)
{
    CQelTSAction::ApplyScriptDataForScript(properties);
    QelTSRead(properties, "type", type);
    QelTSRead(properties, "widx", widx);
    // Every coordinate is assigned: a missing one is unset.
    for (auto [name, field] : {std::pair{"px", &px}, {"py", &py}, {"pz", &pz}, {"dx", &dx}, {"dy", &dy}, {"dz", &dz}}) {
        // The reset matters when an object is loaded again: a pz of 5.0 from before must not
        // survive a script without "pz".
        if (!QelTSRead(properties, name, *field))
            *field = FLT_MAX;
    }
}

void CVyrTSActPortal::TakeScriptDataForScript(CQelTSScrProperty& properties)
{
    CQelTSAction::TakeScriptDataForScript(properties);
    QelTSWrite(properties, "type", type);
    QelTSWrite(properties, "widx", widx);
    // The six floats are written without a test, so an unset one goes out as FLT_MAX.
    QelTSWrite(properties, "px", px);
    QelTSWrite(properties, "py", py);
    QelTSWrite(properties, "pz", pz);
    QelTSWrite(properties, "dx", dx);
    QelTSWrite(properties, "dy", dy);
    QelTSWrite(properties, "dz", dz);
}

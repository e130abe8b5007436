// A vehicle's record from the vehicle table.
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobVehicleAttr.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLCreationEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLTableRecord.h"
#include "shared/tables/VehicleTable.h"

// Sets class id 25 in Create and, on a creation message, stores the vehicle's id and looks up its
// record; other messages change nothing.
QEL_DEFINE_FREELIST(CQelSobVehicleAttr)

int CQelSobVehicleAttr::Create()
{
    SetClassID(25);
    return 1;
}

void CQelSobVehicleAttr::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id != g_EventSobCreate || !msg.pData)
        return;
    m_uiTblidx = static_cast<const SQelEventSobVehicleCreate*>(msg.pData)->uiVehicleTblidx;
    // No assertion reports a miss here; the id stays set, and users of GetVehicleTbl must test for
    // null.
    m_pVehicleTbl = SLFindTableRecord<sVEHICLE_TBLDAT>(CTableContainer::TABLE_VEHICLE, m_uiTblidx);
}

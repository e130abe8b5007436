// CQelSobVehicle: its pool and what it reads of its creation.
#include "VyrClient/Lib/QelSimulation/objects/QelSobVehicle.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventId.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobVehicleAttr.h"

// Takes a vehicle's table id, position and direction from its creation message, then hands every
// message on to CQelSobActor.
QEL_DEFINE_FREELIST(CQelSobVehicle)

void CQelSobVehicle::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id != nullptr && msg.Id == g_EventSobCreate && msg.pData)
        CreateEventHandler(msg);
    CQelSobActor::HandleEvents(msg);
}

void CQelSobVehicle::CreateEventHandler(RWS::CMsg& msg)
{
    const auto& create = *static_cast<const SQelEventSobVehicleCreate*>(msg.pData);
    // The attribute must exist before this message arrives; otherwise the table id is dropped,
    // though the vehicle is still placed and turned.
    auto* attr = dynamic_cast<CQelSobVehicleAttr*>(m_pSobAttr);
    if (attr)
        attr->m_uiTblidx = create.uiVehicleTblidx;
    SetPosition(&create.vLoc);
    SetDirection(&create.vDir);
}

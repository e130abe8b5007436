/*
 * Turns the driver towards the vehicle, plays the throw and keeps the step going until one of two
 * signals arrives. The matching animation end sets a flag in HandleEvents, while Update counts
 * down a time limit set in Begin; whichever comes first ends the step.
 */
#include "VyrClient/Lib/QelSimulation/actions/vehicle/QelBHVehicleCharThrowVehicleItem.h"

#include "VyrClient/Lib/QelSimulation/objects/proxies/QelSobCharProxy.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobVehicle.h"
#include "presentation/character/QelPLCharacter.h"
#include "presentation/core/QelPLEvent.h"

#include <cmath>

int CQelBHVehicleCharThrowVehicleItem::Begin()
{
    m_bDone = 0;
    CQelSobActor* driver = GetDriver();
    CQelSobVehicle* vehicle = GetVehicle();
    if (!driver || !vehicle)
        return 0;
    const RwV3d from = driver->GetPosition();
    const RwV3d to = vehicle->GetPosition();
    RwV3d dir{to.x - from.x, 0.0f, to.z - from.z};
    const float length = std::sqrt(dir.x * dir.x + dir.z * dir.z);
    // A driver standing practically on the spot keeps its facing, as so short an offset gives no
    // usable direction.
    if (length > 0.0001f) {
        dir = {dir.x / length, 0.0f, dir.z / length};
        driver->SetDirection(&dir);
    }
    // The limit is the margin plus the clip's length: a clip of 1.5 seconds gives 2.5. Without a
    // character model only the margin of 1 second remains.
    m_fTimeLeft = kEndMargin;
    if (auto* proxy = dynamic_cast<CQelSobCharProxy*>(driver->GetSobProxy())) {
        proxy->SetBaseAnimation(kThrowAnim, 0, 0.0f);
        if (CQelPLCharacter* character = proxy->GetCharacter())
            m_fTimeLeft += character->GetDurationAnimTime(kThrowAnim);
    }
    return 1;
}

int CQelBHVehicleCharThrowVehicleItem::Update(float elapsed)
{
    // Departure [capsule-throw-gives-up]: the throw also ends a second after its clip's length, so a driver
    // whose model has no throw, and so never reports its end, is still seated.
    m_fTimeLeft -= elapsed;
    return m_bDone || m_fTimeLeft < 0.0f ? 0 : 1;
}

void CQelBHVehicleCharThrowVehicleItem::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id == g_EventAnimEnd && msg.pData &&
        static_cast<const SQelEventAnimEnd*>(msg.pData)->uiAnimKey == kThrowAnim)
        m_bDone = 1;
}

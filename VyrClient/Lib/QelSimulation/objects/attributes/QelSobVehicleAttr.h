// The values of a vehicle: its table record, found when it is created.
#pragma once
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

#include <cstdint>

struct sVEHICLE_TBLDAT;

class CQelSobVehicleAttr : public CQelSobAttr
{
    QEL_DECLARE_FREELIST(CQelSobVehicleAttr)
public:
    int Create() override;
    void HandleEvents(RWS::CMsg& msg) override;

    const sVEHICLE_TBLDAT* GetVehicleTbl() const { return m_pVehicleTbl; }

    std::uint32_t m_uiTblidx = 0xFFFFFFFF;

private:
    const sVEHICLE_TBLDAT* m_pVehicleTbl = nullptr;
};

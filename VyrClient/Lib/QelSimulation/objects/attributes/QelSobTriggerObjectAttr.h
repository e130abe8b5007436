// The values of a trigger object: its object table id, its record in the
// active world's object table, and the name plate's text.
#pragma once
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobLifeAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

#include <cstdint>

struct sOBJECT_TBLDAT;

class CQelSobTriggerObjectAttr : public CQelSobLifeAttr
{
    QEL_DECLARE_FREELIST(CQelSobTriggerObjectAttr)
public:
    CQelSobTriggerObjectAttr() { SetClassID(23); }
    void HandleEvents(RWS::CMsg& msg) override;

    const sOBJECT_TBLDAT* GetTriggerObjectTbl() const { return static_cast<const sOBJECT_TBLDAT*>(m_pTriggerObjTbl); }
    // The record names content the object operates (its contents index).
    bool IsHaveOperating() const;

    std::uint32_t m_uiTblidx = 0xFFFFFFFF;
    const void* m_pTriggerObjTbl = nullptr;
};

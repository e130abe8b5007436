// The values of a dynamic object: its type (1 the mixing machine, the only
// one known), the record of that type, the dynamic object record it names,
// and the name plate's text.
#pragma once
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobLifeAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

#include <cstdint>

struct sDYNAMIC_OBJECT_TBLDAT;

class CQelSobDynamicObjectAttr : public CQelSobLifeAttr
{
    QEL_DECLARE_FREELIST(CQelSobDynamicObjectAttr)
public:
    static constexpr std::uint8_t kMixMachine = 1;

    CQelSobDynamicObjectAttr() { SetClassID(26); }
    void HandleEvents(RWS::CMsg& msg) override;

    std::uint8_t GetDynamicObjectType() const { return m_byDynamicObjectType; }
    std::uint32_t GetTableIndexForType() const { return m_uiTblidx; }
    const sDYNAMIC_OBJECT_TBLDAT* GetDynamicObjectTbl() const { return m_pDynamicObjectTbl; }

    std::uint8_t m_byDynamicObjectType = 255;
    std::uint32_t m_uiTblidx = 0xFFFFFFFF;
    const sDYNAMIC_OBJECT_TBLDAT* m_pDynamicObjectTbl = nullptr;

private:
    void FillMixMachine();
};

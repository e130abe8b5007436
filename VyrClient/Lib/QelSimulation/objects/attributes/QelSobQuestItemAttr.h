// The values of a quest item.
#pragma once
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobAttr.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"

#include <cstdint>

struct sQUESTITEM_TBLDAT;

class CQelSobQuestItemAttr : public CQelSobAttr
{
    QEL_DECLARE_FREELIST(CQelSobQuestItemAttr)
public:
    // The record and count of the creation; the count of an update.
    void HandleEvents(RWS::CMsg& msg) override;

    const sQUESTITEM_TBLDAT* GetQuestItemTbl() const { return m_pQuestItemTbl; }

    // The id stays without its record, so the slot is still found by it.
    std::uint32_t m_uiTblidx = 0xFFFFFFFF;
    std::uint8_t m_byCount = 0;

private:
    const sQUESTITEM_TBLDAT* m_pQuestItemTbl = nullptr;
};

// The values of a buff: its index and source, the source's records (a skill
// buff keeps a copy whose effect values are the buff's own), whether it
// blesses, its parameter block, its active flag and its automatic recovery.
#pragma once
#include "VyrClient/Lib/QelSimulation/core/QelSLBuffParameter.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobPool.h"
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobAttr.h"
#include "shared/tables/SkillTable.h"

#include <cstdint>

struct sITEM_TBLDAT;

class CQelSobBuffAttr : public CQelSobAttr
{
    QEL_DECLARE_FREELIST(CQelSobBuffAttr)
public:
    static constexpr std::uint8_t kSkillBuff = 0, kItemBuff = 1;

    void HandleEvents(RWS::CMsg& msg) override;

    const sSKILL_TBLDAT* GetSkillTbl() const { return &m_sSkillTbl; }
    // The source's table id; none for a source of another kind.
    std::uint32_t GetTblIdx() const;

    std::uint8_t m_byBuffIndex = 255;
    std::uint8_t m_byBuffType = 255;
    const sSKILL_TBLDAT* m_pSkillTbl = nullptr;
    sSKILL_TBLDAT m_sSkillTbl{};
    const sITEM_TBLDAT* m_pItemTbl = nullptr;
    std::int32_t m_bBlessing = 0;
    std::uint8_t m_byValue = 1;
    sVYR_BUFF_PARAMETER m_sParameter{};
    std::uint8_t m_bActive = 1;
    std::uint32_t m_uiAutoRecoverInterval = 0; // milliseconds
    std::uint32_t m_uiAutoRecoverRemain = 0;
};

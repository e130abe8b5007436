// CQelSobBuffAttr: what it takes from the buff's creation.
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobBuffAttr.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBuffParameter.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLTableRecord.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "core/RwsDebugStream.h"
#include "shared/rules/VyrCombatRules.h"
#include "shared/tables/ItemTable.h"
#include "shared/tables/SystemEffectTable.h"
#include "shared/tables/UseItemTable.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLCreationEventDef.h"

#include <cstring>

// Fills a buff's values from its creation message and then resolves the source by its type. An
// item buff goes from the item record to its use record and on to a system effect, which decides
// whether the buff blesses. A skill buff copies the skill record and overwrites the copy's effect
// values with floats from the parameter block, so the block must be stored before the source is
// resolved.
QEL_DEFINE_FREELIST(CQelSobBuffAttr)

namespace sba_detail {

float ParameterFloat(const sVYR_BUFF_PARAMETER& parameter, std::size_t offset)
{
    float value;
    // Copied bytewise because offsets such as 1 are not aligned for a float; the caller must keep
    // offset + 4 inside the block.
    std::memcpy(&value, parameter.abyData + offset, sizeof value);
    return value;
}

} // namespace sba_detail

std::uint32_t CQelSobBuffAttr::GetTblIdx() const
{
    // An item buff whose record was not found answers 0xFFFFFFFF, the same as the initial type
    // 255.
    if (m_byBuffType == kItemBuff)
        return m_pItemTbl ? m_pItemTbl->tblidx : 0xFFFFFFFF;
    if (m_byBuffType == kSkillBuff)
        return m_sSkillTbl.tblidx;
    return 0xFFFFFFFF;
}

void CQelSobBuffAttr::HandleEvents(RWS::CMsg& msg)
{
    if (!msg.Id || msg.Id != g_EventSobCreate || !msg.pData)
        return;
    const auto& create = *static_cast<const SQelEventSobBuffCreate*>(msg.pData);
    m_byBuffIndex = create.byBuffIndex;
    m_byBuffType = create.bySourceType;
    m_byValue = create.bFlag;
    m_sParameter = create.sParameter;
    if (m_byBuffType == kItemBuff) {
        m_pItemTbl = Logic_GetItemDataFromTable(create.uiSourceTblidx);
        if (!m_pItemTbl) {
            RWS_ASSERT(false, "CQelSobBuffAttr::HandleEvents => item table is null (" << create.uiSourceTblidx << ")");
            return;
        }
        const auto* use =
            SLFindTableRecord<sUSE_ITEM_TBLDAT>(CTableContainer::TABLE_USE_ITEM, m_pItemTbl->dwUse_Item_Tblidx);
        const sSYSTEM_EFFECT_TBLDAT* effect =
            use ? Logic_GetSystemEffectDataFromTable(use->dwSystem_Effect_1) : nullptr;
        // The second effect is consulted when the first has no record; if neither has one, the
        // blessing flag keeps its value.
        if (use && !effect)
            effect = Logic_GetSystemEffectDataFromTable(use->dwSystem_Effect_2);
        if (effect)
            m_bBlessing = Vyr_IsForBlessBuff(effect->byActive_Effect_Type) ? 1 : 0;
    } else if (m_byBuffType == kSkillBuff) {
        m_pSkillTbl = Logic_GetSkillDataFromTable(create.uiSourceTblidx);
        if (!m_pSkillTbl)
            return;
        // A copy, because the values written below belong to this one buff and must not reach the
        // table's shared record.
        m_sSkillTbl = *m_pSkillTbl;
        if (const sSYSTEM_EFFECT_TBLDAT* first = Logic_GetSystemEffectDataFromTable(m_sSkillTbl.dwSkill_Effect_1)) {
            m_bBlessing = Vyr_IsForBlessBuff(first->byActive_Effect_Type) ? 1 : 0;
            m_sSkillTbl.dSkill_Effect_Value_1 = sba_detail::ParameterFloat(m_sParameter, 1);
        }
        // Without a record for the second effect the copy keeps the table's value. This effect has
        // no say in the blessing flag.
        if (Logic_GetSystemEffectDataFromTable(m_sSkillTbl.dwSkill_Effect_2))
            m_sSkillTbl.dSkill_Effect_Value_2 = sba_detail::ParameterFloat(m_sParameter, 24);
    }
}

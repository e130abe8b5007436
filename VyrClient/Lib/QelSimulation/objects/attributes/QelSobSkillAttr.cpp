// CQelSobSkillAttr: the record it keeps and the passive changes to its copy.
#include "VyrClient/Lib/QelSimulation/objects/attributes/QelSobSkillAttr.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLCreationEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSkillEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSkillEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "core/RwsDebugStream.h"

#include <cstring>

// Keeps a skill's table record beside a private copy that passive effects overwrite. Creation and
// upgrade messages load both through TakeRecord, which resets the copy. UpdatePassiveEffect stores
// an effect's raw bytes and its mask bit before changing the copy, and the upgrade uses these to
// put the effects onto the new record. GetSkillTbl hands out the copy, so its readers see the
// changed values.
QEL_DEFINE_FREELIST(CQelSobSkillAttr)

namespace ssa_detail {

// Reads a T from the front of the raw bytes; memcpy avoids any alignment demand. T must be
// trivially copyable and at most 15 bytes long.
template <typename T>
T Value(const std::array<std::uint8_t, 15>& bytes)
{
    T value;
    std::memcpy(&value, bytes.data(), sizeof value);
    return value;
}

} // namespace ssa_detail

// The id stays even without its record, so that the skill is still found by it.
bool CQelSobSkillAttr::TakeRecord(std::uint32_t tblidx)
{
    m_uiTblidx = tblidx;
    const sSKILL_TBLDAT* record = Logic_GetSkillDataFromTable(tblidx);
    // A failed lookup leaves the pointer and the copy as they were, and the false return makes
    // HandleEvents stop before it changes the other values.
    if (!record) {
        RWS_ASSERT(false, "Skill table is null (" << tblidx << ")");
        RWS_WARNING(false, "skill sin tabla: " << tblidx);
        return false;
    }
    m_pSkillTbl = record;
    // The whole struct is overwritten, which drops the passive changes; a caller that needs them
    // must apply them again afterwards.
    m_sSkillTbl = *record;
    return true;
}

void CQelSobSkillAttr::HandleEvents(RWS::CMsg& msg)
{
    if (!msg.Id || !msg.pData)
        return;
    if (msg.Id == g_EventSobCreate) {
        const auto& create = *static_cast<const SQelEventSobSkillCreate*>(msg.pData);
        if (!TakeRecord(create.uiTblidx))
            return;
        m_wExp = static_cast<std::uint16_t>(create.iExp);
        m_byRpBonusType = create.byRpBonusType;
        m_bRpBonusAuto = create.bRpBonusAuto;
    } else if (msg.Id == g_EventSobSkillUpgrade) {
        const auto& upgrade = *static_cast<const SQelEventSobSkillUpgrade*>(msg.pData);
        if (!TakeRecord(upgrade.uiSkillTblId))
            return;
        // Has to follow TakeRecord, or the fresh copy would erase the effects. A mask of 0x0A has
        // bits 1 and 3 set, so the cooling time and the LP cost are written again.
        for (int kind = 0; kind < kPassiveKinds; ++kind)
            if (m_byPassiveMask & (1u << kind))
                ApplyPassive(kind);
        m_wExp = 0;
    } else if (msg.Id == g_EventRpBonusSetupRes) {
        const auto& setup = *static_cast<const SQelEventRpBonusSetupRes*>(msg.pData);
        if (setup.uiSkillTblId != m_uiTblidx)
            RWS_WARNING(false, "CQelSobSkillAttr::HandleEvents : RpBonus Event does not match tblidx");
        m_byRpBonusType = setup.byRpBonusType;
        m_bRpBonusAuto = setup.bRpBonusAuto;
    }
}

void CQelSobSkillAttr::UpdatePassiveEffect(const sVYR_UPDATED_SKILL_DATA* data)
{
    // The kind indexes the value array and selects a bit of the 8-bit mask, so 7 is the highest
    // that fits both.
    if (!data || data->byPassiveType >= kPassiveKinds)
        return;
    const int kind = data->byPassiveType;
    // A later effect of the same kind replaces the stored bytes; effects of one kind do not add
    // up.
    std::memcpy(m_aPassiveValue[kind].data(), data->abyValue, sizeof data->abyValue);
    m_byPassiveMask = static_cast<std::uint8_t>(m_byPassiveMask | (1u << kind));
    ApplyPassive(kind);
}

// Kinds: 0 keep time, 1 cooling time, 2 the two effect values, 3 LP cost,
// 4 EP cost, 5 casting time, 6 the two area sizes, 7 the use range.
void CQelSobSkillAttr::ApplyPassive(int kind)
{
    const auto& bytes = m_aPassiveValue[kind];
    sSKILL_TBLDAT& skill = m_sSkillTbl;
    switch (kind) {
    case 0:
        skill.wKeep_Time = ssa_detail::Value<std::uint16_t>(bytes);
        // Seconds and milliseconds are separate fields and must change together: 12 seconds gives
        // 12000. The largest 16-bit value still fits in 32 bits.
        skill.dwKeepTimeInMilliSecs = skill.wKeep_Time * 1000u;
        break;
    case 1:
        skill.wCool_Time = ssa_detail::Value<std::uint16_t>(bytes);
        skill.dwCoolTimeInMilliSecs = skill.wCool_Time * 1000u;
        break;
    case 2: {
        // Two floats lie back to back in the first eight bytes.
        float values[2];
        std::memcpy(values, bytes.data(), sizeof values);
        skill.dSkill_Effect_Value_1 = values[0];
        skill.dSkill_Effect_Value_2 = values[1];
        break;
    }
    // The LP cost is four bytes wide and the EP cost two, so the type read must match the kind.
    case 3: skill.dwRequire_LP = ssa_detail::Value<std::uint32_t>(bytes); break;
    case 4: skill.wRequire_EP = ssa_detail::Value<std::uint16_t>(bytes); break;
    case 5:
        skill.fCasting_Time = ssa_detail::Value<float>(bytes);
        // The cast drops any part of a millisecond; 1.5 seconds becomes 1500.
        skill.dwCastingTimeInMilliSecs = static_cast<std::uint32_t>(skill.fCasting_Time * 1000.0f);
        break;
    case 6:
        skill.byApply_Area_Size_1 = bytes[0];
        skill.byApply_Area_Size_2 = bytes[1];
        break;
    case 7:
        skill.byUse_Range_Max = bytes[0];
        skill.fUse_Range_Max = bytes[0];
        break;
    default: break;
    }
}

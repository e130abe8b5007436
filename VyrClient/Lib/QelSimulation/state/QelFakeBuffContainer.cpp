// CQelFakeBuffContainer: a party member's buffs as records.
#include "VyrClient/Lib/QelSimulation/state/QelFakeBuffContainer.h"

#include "VyrClient/Lib/QelSimulation/core/QelSLBuffParameter.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_System.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSkillEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSkillEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLTableRecord.h"
#include "core/RwsDebugStream.h"
#include "gui/core/CTextureManager.h"
#include "shared/rules/VyrCombatRules.h"
#include "shared/tables/ItemTable.h"
#include "shared/tables/SkillTable.h"
#include "shared/tables/SystemEffectTable.h"
#include "shared/tables/UseItemTable.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace fbc_detail {

// Keeps the buffs of one owner as plain records with an icon, a running time and parameters,
// looked up by source type and buff index. Messages add, drop, replace or switch them, and
// RaiseUpdate then tells listeners that the owner's buffs changed. Between messages Update only
// moves the times forward.
constexpr std::uint8_t kSkill = 0, kItem = 1;
constexpr std::uint32_t kUpdateBuffs = 0x400;

// The result says whether the effect record exists, not whether it is a blessing. Without a record
// the flag is left untouched, so a caller can try another effect.
bool Blessing(std::uint32_t effectId, std::int32_t& flag)
{
    const auto* effect = SLFindTableRecord<sSYSTEM_EFFECT_TBLDAT>(CTableContainer::TABLE_SYSTEM_EFFECT, effectId);
    if (effect)
        flag = Vyr_IsForBlessBuff(effect->byActive_Effect_Type) ? 1 : 0;
    return effect != nullptr;
}

} // namespace fbc_detail

// The record owns its texture, so removing it from the list also releases the image.
sQelFakeBuff::~sQelFakeBuff()
{
    if (pImage)
        gui::g_TextureMgr.DeleteTexture(pImage);
}

void sQelFakeBuff::CreateImage(const char* name)
{
    // The former texture is released first, so a second call does not leak it.
    if (pImage)
        gui::g_TextureMgr.DeleteTexture(pImage);
    const std::string path = std::string("icon\\") + (name ? name : "");
    pImage = gui::g_TextureMgr.CreateTexture(path.c_str());
    // The default icon steps in when the named one cannot be created.
    if (!pImage)
        pImage = gui::g_TextureMgr.CreateTexture("icon\\DEF_QEL_ICO.png");
}

void CQelFakeBuffContainer::Update(float elapsed)
{
    // Time stops at the keep time: 29.9 plus 0.5 with a keep time of 30 gives 30. A time already
    // past the keep time stays where it is and is not pulled back.
    for (sQelFakeBuff& buff : m_listBuff)
        buff.fTime = std::min(buff.fTime + elapsed, std::max(buff.fTime, buff.fKeepTime));
}

void CQelFakeBuffContainer::RaiseUpdate()
{
    CQelSLEventGenerator::SobUpdate(m_hOwner, fbc_detail::kUpdateBuffs, 0);
}

CQelFakeBuffContainer::BuffList::iterator CQelFakeBuffContainer::Find(std::uint8_t source, std::uint8_t index)
{
    return std::find_if(m_listBuff.begin(), m_listBuff.end(), [source, index](const sQelFakeBuff& buff) {
        return buff.bySource == source && buff.byBuffIndex == index;
    });
}

void CQelFakeBuffContainer::AddBuff(std::uint8_t source, std::uint8_t index, std::uint32_t tblidx, float remaining,
                                    std::uint8_t active, const sVYR_BUFF_PARAMETER* parameter)
{
    // The record is appended first and filled in place. If its table entry turns out to be
    // missing, it is taken off the end again, so nothing may be added to the list in between.
    sQelFakeBuff& buff = m_listBuff.emplace_back();
    buff.byBuffIndex = index;
    buff.bySource = source;
    buff.bActive = active;
    bool known = true;
    if (source == fbc_detail::kItem) {
        const auto* item = SLFindTableRecord<sITEM_TBLDAT>(CTableContainer::TABLE_ITEM, tblidx);
        const auto* use =
            item ? SLFindTableRecord<sUSE_ITEM_TBLDAT>(CTableContainer::TABLE_USE_ITEM, item->dwUse_Item_Tblidx)
                 : nullptr;
        if (!item)
            RWS_WARNING(false, "Not exist item table of index : " << tblidx);
        else if (!use)
            RWS_WARNING(false, "Not USE ITEM table of index : " << item->dwUse_Item_Tblidx);
        // An item needs both its own record and its use record, since the keep time and the
        // effects come from the latter.
        known = item && use;
        if (known) {
            buff.pTblDat = item;
            buff.fKeepTime = static_cast<float>(use->dwKeep_Time);
            buff.CreateImage(item->szIcon_Name);
            // The second effect is consulted only when the first has no record, not when the first
            // is merely no blessing.
            if (!fbc_detail::Blessing(use->dwSystem_Effect_1, buff.bBlessing))
                fbc_detail::Blessing(use->dwSystem_Effect_2, buff.bBlessing);
        }
    } else if (source == fbc_detail::kSkill) {
        const auto* skill = SLFindTableRecord<sSKILL_TBLDAT>(CTableContainer::TABLE_SKILL, tblidx);
        if (!skill)
            RWS_WARNING(false, "Not exist skill table of index : " << tblidx);
        known = skill != nullptr;
        if (known) {
            buff.pTblDat = skill;
            buff.fKeepTime = skill->wKeep_Time;
            buff.CreateImage(skill->szIcon_Name);
            // The first parameter block needs an existing effect record, while the second below
            // needs only an effect index other than 0xFFFFFFFF.
            const bool first = fbc_detail::Blessing(skill->dwSkill_Effect_1, buff.bBlessing);
            if (parameter && first)
                std::memcpy(buff.abyParameter[0], parameter->abyData, sizeof buff.abyParameter[0]);
            if (parameter && skill->dwSkill_Effect_2 != 0xFFFFFFFF)
                std::memcpy(buff.abyParameter[1], parameter->abyData + sVYR_BUFF_PARAMETER::kSecondAt,
                            sizeof buff.abyParameter[1]);
        }
    }
    if (!known) {
        m_listBuff.pop_back();
        return;
    }
    // The record counts time passed, while messages carry time left: a keep time of 30 with 12
    // remaining starts at 18.
    buff.fTime = buff.fKeepTime - remaining;
}

void CQelFakeBuffContainer::HandleEvents(RWS::CMsg& msg)
{
    // The owner's handle is read from the first four bytes before the message type is known, so
    // each payload handled here must begin with it.
    if (!msg.Id || !msg.pData || *static_cast<const std::uint32_t*>(msg.pData) != m_hOwner)
        return;
    if (msg.Id == g_EventSobFakeBuffAdd) {
        const auto& add = *static_cast<const SQelEventSobBuffAdd*>(msg.pData);
        // Milliseconds in the message become seconds, the unit AddBuff works in.
        AddBuff(add.bySourceType, add.byBuffIndex, add.uiSourceTblidx, add.uiRemainTime / 1000.0f, add.bFlag,
                &add.sParameter);
        RaiseUpdate();
    } else if (msg.Id == g_EventSobFakeBuffDrop) {
        const auto& drop = *static_cast<const SQelEventSobBuffDrop*>(msg.pData);
        if (auto it = Find(drop.bySourceType, drop.byBuffIndex); it != m_listBuff.end())
            m_listBuff.erase(it);
        // Raised even when no buff matched the drop.
        RaiseUpdate();
    } else if (msg.Id == g_EventSobFakeBuffRefreshAll) {
        const auto& refresh = *static_cast<const SQelEventSobBuffRefreshAll*>(msg.pData);
        // The message replaces the whole list, so a null array or a count of 0 leaves it empty.
        m_listBuff.clear();
        for (std::uint8_t i = 0; refresh.pBuffInfo && i < refresh.byCount; ++i) {
            sBUFF_INFO info;
            // Each entry is copied out by its byte offset, so the array needs no particular
            // alignment.
            std::memcpy(&info, reinterpret_cast<const std::uint8_t*>(refresh.pBuffInfo) + i * sizeof(sBUFF_INFO),
                        sizeof info);
            AddBuff(info.bySourceType, info.buffIndex, info.sourceTblidx, info.dwRemainTime / 1000.0f, info.bActive,
                    &info.sParameter);
        }
        RaiseUpdate();
    } else if (msg.Id == g_EventSobFakeBuffActivate) {
        const auto& activate = *static_cast<const SQelEventSobBuffActivate*>(msg.pData);
        if (!activate.pBuffInfo)
            return;
        sBUFF_INFO info;
        std::memcpy(&info, activate.pBuffInfo, sizeof info);
        if (auto it = Find(info.bySourceType, info.buffIndex); it != m_listBuff.end()) {
            // Only the active flag changes; time, icon and parameters stay. An unknown buff is
            // ignored, without an update.
            it->bActive = info.bActive;
            RaiseUpdate();
        }
    }
}

/*
 * Keeps a quest's rewards and turns them from script form or table form into two arrays of four
 * slots. In script form ApplyScriptDataForScript fills the slots at once. In table form it stores
 * just the row index, and GetContRewardFinal must run before the slots are read: it clears them,
 * has LoadTable copy the row, then has LoadRwdSelTable replace select entries with the items and
 * skills that fit the player's class. Failed lookups are logged with the id from OwnerTriggerId
 * and leave the slots as they were at that point.
 */
#include "VyrShared/VyrTrigger/containers/VyrTSContReward.h"

#include <cstdio>
#include <cstring>

#include "QelLib/Shared/QelTrigger/QelTSGroup.h"
#include "QelLib/Shared/QelTrigger/QelTSLocation.h"
#include "QelLib/Shared/QelTrigger/QelTSLog.h"
#include "QelLib/Shared/QelTrigger/QelTSScrFormat.h"
#include "QelLib/Shared/QelTrigger/QelTSTrigger.h"
#include "VyrShared/VyrTrigger/containers/VyrTSContGAct.h"
#include "shared/rules/VyrItemRules.h"
#include "shared/tables/ItemTable.h"
#include "shared/tables/QuestRewardSelectTable.h"
#include "shared/tables/QuestRewardTable.h"
#include "shared/tables/SkillTable.h"
#include "shared/tables/TableContainer.h"

constinit const CQelTSRTTI CVyrTSContReward::s_RTTI("CVyrTSContReward", &CVyrTSContGAct::s_RTTI);

namespace vyrts_reward_detail {
constexpr int SELECT_ENTRIES = 20;
// A kind byte of 255 ends the row early, so the entries after it are not looked at.
constexpr std::uint8_t SELECT_END = 255;

// A select row holds up to 20 entries of a kind byte, a table index and a value.
struct sSELECT_ENTRY {
    std::uint8_t byKind;
    std::uint32_t uiIdx;
    std::uint32_t uiValue;
};

sSELECT_ENTRY SelectEntry(const sQUEST_REWARD_SELECT_TBLDAT& row, int index)
{
    // Entries lie 12 bytes apart: the kind at byte 0, the index at 4 and the value at 8. Entry 2
    // thus has its kind at byte 24, its index at 28 and its value at 32. memcpy is used because
    // the byte array need not be aligned for a 32-bit read.
    const std::uint8_t* at = row.abyData + index * 12;
    sSELECT_ENTRY entry{at[0], 0, 0};
    std::memcpy(&entry.uiIdx, at + 4, 4);
    std::memcpy(&entry.uiValue, at + 8, 4);
    return entry;
}

void ReadRewards(const CQelTSScrProperty& properties, const char* kindName, const char* idxName, const char* valueName,
                 CVyrTSContReward::REWARDS& rewards)
{
    // The three names are printf formats with one %d each. With slots 0 to 3 the longest result is
    // like "dtype3", well within 16 bytes; a longer key would be cut by snprintf and miss its
    // property.
    char name[16];
    for (int slot = 0; slot < CVyrTSContReward::REWARD_SLOTS; ++slot) {
        sREWARD_INFO& reward = rewards[static_cast<size_t>(slot)];
        // Each slot starts again from empty, so that values of an earlier apply do not mix with
        // the ones read now.
        reward = sREWARD_INFO{};
        std::snprintf(name, sizeof(name), kindName, slot);
        QelTSRead(properties, name, reward.eRewardType);
        std::snprintf(name, sizeof(name), idxName, slot);
        QelTSRead(properties, name, reward.uiIdx);
        std::snprintf(name, sizeof(name), valueName, slot);
        QelTSRead(properties, name, reward.uiValue);
    }
}

// Empty slots write nothing and leave their numbers free.
void WriteRewards(CQelTSScrProperty& properties, const char* kindName, const char* idxName, const char* valueName,
                  const CVyrTSContReward::REWARDS& rewards)
{
    char name[16];
    for (int slot = 0; slot < CVyrTSContReward::REWARD_SLOTS; ++slot) {
        const sREWARD_INFO& reward = rewards[static_cast<size_t>(slot)];
        if (reward.eRewardType == -1)
            continue;
        std::snprintf(name, sizeof(name), kindName, slot);
        QelTSWrite(properties, name, reward.eRewardType);
        std::snprintf(name, sizeof(name), idxName, slot);
        QelTSWrite(properties, name, reward.uiIdx);
        std::snprintf(name, sizeof(name), valueName, slot);
        QelTSWrite(properties, name, reward.uiValue);
    }
}

// Gives null for a missing container, a missing table and a table of another type alike, so
// callers need one check.
template <class TABLE>
TABLE* FindTable(const CTableContainer* tables, CTableContainer::eTABLE id)
{
    return tables ? dynamic_cast<TABLE*>(tables->GetTable(id)) : nullptr;
}
} // namespace vyrts_reward_detail

using namespace vyrts_reward_detail;

void CVyrTSContReward::ApplyScriptDataForScript(const CQelTSScrProperty& properties)
{
    CQelTSCont::ApplyScriptDataForScript(properties);
    QelTSRead(properties, "nextlnk", m_byNextLink);
    QelTSRead(properties, "canclnk", m_byCancelLink);
    QelTSRead(properties, "rwdtype", m_nRewardType);
    QelTSRead(properties, "ltime", m_nLimitTime);
    QelTSRead(properties, "desc", m_nDesc);
    // Without the key the flag keeps its present value. It has to be settled before the slots are
    // read, as it decides whether they are read at all.
    if (properties.Has("usetbl"))
        m_bUseTable = properties.GetValueAsBool("usetbl");
    QelTSRead(properties, "rwdtbl", m_uiRewardTable);
    // The table form fills the rewards itself, whatever the script says.
    if (!m_bUseTable) {
        ReadRewards(properties, "dtype%d", "didx%d", "dval%d", m_aDefReward);
        ReadRewards(properties, "stype%d", "sidx%d", "sval%d", m_aSelReward);
    }
    QelTSRead(properties, "rwdkelto", m_nMoney);
    QelTSRead(properties, "rwdexp", m_nExp);
}

void CVyrTSContReward::TakeScriptDataForScript(CQelTSScrProperty& properties)
{
    CQelTSCont::TakeScriptDataForScript(properties);
    QelTSWrite(properties, "nextlnk", m_byNextLink);
    QelTSWrite(properties, "canclnk", m_byCancelLink);
    QelTSWrite(properties, "rwdtype", m_nRewardType);
    QelTSWrite(properties, "ltime", m_nLimitTime);
    QelTSWrite(properties, "desc", m_nDesc);
    QelTSWrite(properties, "usetbl", m_bUseTable);
    QelTSWrite(properties, "rwdtbl", m_uiRewardTable);
    // In table form the slots stay out of the script, even after they were resolved for one class;
    // the flag and the row index stand for them. Money and experience are written in both forms.
    if (!m_bUseTable) {
        WriteRewards(properties, "dtype%d", "didx%d", "dval%d", m_aDefReward);
        WriteRewards(properties, "stype%d", "sidx%d", "sval%d", m_aSelReward);
    }
    QelTSWrite(properties, "rwdkelto", m_nMoney);
    QelTSWrite(properties, "rwdexp", m_nExp);
}

void CVyrTSContReward::GetContRewardFinal(const CTableContainer* tables, std::uint8_t playerClass)
{
    // Script rewards are final, and a second call does nothing even if it brings another class or
    // other tables.
    if (!m_bUseTable || m_bTableResolved)
        return;
    // Resolved once, whatever happens below.
    m_bTableResolved = true;
    // Both sides are emptied before the first check that can fail, so an early return leaves no
    // rewards rather than old ones.
    m_aDefReward.fill(sREWARD_INFO{});
    m_aSelReward.fill(sREWARD_INFO{});
    if (!FindTable<CQuestRewardTable>(tables, CTableContainer::TABLE_QUEST_REWARD)) {
        CQelTSLog::Log("Can not find the reward table. [%d]", OwnerTriggerId());
        return;
    }
    // For other reward types the slots stay empty, and money and experience keep what the script
    // gave.
    if (m_nRewardType != 0)
        return;
    LoadTable(tables);
    // A slot is tested after the loads of the slots before it, which may have filled it.
    for (int slot = 0; slot < REWARD_SLOTS; ++slot) {
        const sREWARD_INFO& reward = m_aDefReward[static_cast<size_t>(slot)];
        // The first empty slot ends the search, so a select reward behind a gap is not expanded.
        if (reward.eRewardType == -1)
            break;
        // The row's entries go into this slot and the ones after it. If slot 0 is a select and
        // slot 1 an item, and two entries fit the class, they take slots 0 and 1 and the item is
        // overwritten. The index is passed by value because the load may overwrite the very slot
        // that reward refers to.
        if (reward.eRewardType == REWARD_TYPE_SELECT)
            LoadRwdSelTable(true, slot, reward.uiIdx, tables, playerClass);
    }
    // On the choice side only slot 0 can name a select row; its entries fill the choices from slot
    // 0 on.
    if (m_aSelReward[0].eRewardType == REWARD_TYPE_SELECT)
        LoadRwdSelTable(false, 0, m_aSelReward[0].uiIdx, tables, playerClass);
}

void CVyrTSContReward::LoadTable(const CTableContainer* tables)
{
    auto* table = FindTable<CQuestRewardTable>(tables, CTableContainer::TABLE_QUEST_REWARD);
    auto* row = table ? static_cast<sQUEST_REWARD_TBLDAT*>(table->FindData(m_uiRewardTable)) : nullptr;
    if (!row) {
        CQelTSLog::Log("Can not find the reward table. [%d, %d]", OwnerTriggerId(), static_cast<int>(m_uiRewardTable));
        return;
    }
    // From here the table's experience and money replace those read from the script.
    m_nExp = static_cast<std::int32_t>(row->dwDef_Reward_EXP);
    m_nMoney = static_cast<std::int32_t>(row->dwDef_Reward_Kelto);
    auto copy = [](const sQUEST_REWARD_SLOT& from, sREWARD_INFO& to) {
        // The table marks an empty slot with type 255, the members with -1; without the change the
        // loops that stop at -1 would run on.
        to.eRewardType = from.byType == 255 ? -1 : from.byType;
        to.uiIdx = from.dwIdx;
        to.uiValue = from.dwVal;
    };
    for (size_t slot = 0; slot < REWARD_SLOTS; ++slot) {
        copy(row->aDefReward[slot], m_aDefReward[slot]);
        copy(row->aSelReward[slot], m_aSelReward[slot]);
    }
}

void CVyrTSContReward::LoadRwdSelTable(bool defaultSide, int firstSlot, std::uint32_t rowIdx,
                                       const CTableContainer* tables, std::uint8_t playerClass)
{
    auto* table = FindTable<CQuestRewardSelectTable>(tables, CTableContainer::TABLE_QUEST_REWARD_SELECT);
    auto* row = table ? static_cast<sQUEST_REWARD_SELECT_TBLDAT*>(table->FindData(rowIdx)) : nullptr;
    if (!row) {
        CQelTSLog::Log("Can not find the reward table. [%d] [%d]", static_cast<int>(rowIdx), OwnerTriggerId());
        return;
    }
    auto* items = FindTable<CItemTable>(tables, CTableContainer::TABLE_ITEM);
    auto* skills = FindTable<CSkillTable>(tables, CTableContainer::TABLE_SKILL);
    REWARDS& rewards = defaultSide ? m_aDefReward : m_aSelReward;
    int slot = firstSlot;
    // Stops at the end of the row or of the slots, whichever comes first. Index and slot advance
    // separately: if entry 0 is for another class and entries 1 and 2 fit, a load from slot 0 puts
    // entry 1 in slot 0 and entry 2 in slot 1.
    for (int index = 0; index < SELECT_ENTRIES && slot < REWARD_SLOTS; ++index) {
        const sSELECT_ENTRY entry = SelectEntry(*row, index);
        if (entry.byKind == SELECT_END)
            break;
        std::uint32_t classBits = 0;
        bool found = false;
        if (entry.byKind == REWARD_TYPE_ITEM) {
            auto* item = items ? static_cast<sITEM_TBLDAT*>(items->FindData(entry.uiIdx)) : nullptr;
            found = item != nullptr;
            classBits = item ? item->dwNeed_Class_Bit_Flag : 0;
        } else if (entry.byKind == REWARD_TYPE_SKILL) {
            auto* skill = skills ? static_cast<sSKILL_TBLDAT*>(skills->FindData(entry.uiIdx)) : nullptr;
            found = skill != nullptr;
            classBits = skill ? skill->dwPC_Class_Bit_Flag : 0;
        } else {
            // The slot is used up and keeps what it held.
            CQelTSLog::Log("Can not find the reward type. [%d] [%d]", entry.byKind, OwnerTriggerId());
            ++slot;
            continue;
        }
        // An entry that is not in its table, or not for this class, is passed over without a log
        // line and without using up a slot.
        if (!found || !Vyr_CheckClass(playerClass, classBits))
            continue;
        rewards[static_cast<size_t>(slot++)] = sREWARD_INFO{entry.byKind, entry.uiIdx, entry.uiValue};
    }
}

// Climbs from the container to its group and on to the trigger. The class name is checked first
// because static_cast does not test the type itself. The id is used for the log lines here, so 0
// does no more than mark the owner as unknown.
unsigned int CVyrTSContReward::OwnerTriggerId() const
{
    CQelTSScrObject* group = GetParent();
    CQelTSScrObject* trigger = group ? group->GetParentForScript() : nullptr;
    if (!trigger || !trigger->IsDerivedClass("CQelTSTrigger"))
        return 0;
    return static_cast<CQelTSTrigger*>(trigger)->GetID();
}

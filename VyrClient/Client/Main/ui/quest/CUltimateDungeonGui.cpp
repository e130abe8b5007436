/*
 * Fills the dungeon board for the NPC's dungeon group and sends the enter request for the chosen
 * difficulty. LoadUdInfo walks the dungeon table, offers the group's difficulties, selects the
 * first and fills the labels; a false result means there is nothing to show. The combo box's item
 * data is the difficulty itself, and m_byDifficulty holds the copy that both the record lookup and
 * the request use. It must therefore be refreshed from the box before ChosenDungeon is called.
 */
#include "VyrClient/Client/Main/ui/quest/CUltimateDungeonGui.h"

#include <string>

#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"
#include "VyrClient/Client/Main/ui/framework/CAlarmManager.h"
#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Lib/QelSimulation/content/QelSLLogicConcept.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "core/RwsDebugStream.h"
#include "gui/richtext/CHtmlBox.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CComboBox.h"
#include "gui/widgets/CStaticBox.h"
#include "shared/tables/DungeonTable.h"
#include "shared/tables/NPCTable.h"
#include "shared/tables/TableContainer.h"
#include "shared/tables/TextAllTable.h"
#include "shared/tables/TextTable.h"
#include "shared/text/VyrTextFormat.h"

namespace cultimatedungeon_detail {

// A dungeon's name is found in this text category at its group index plus the offset below, so
// group 3 reads text 1003.
constexpr int kUdNameCategory = 27;
constexpr std::uint32_t kUdNameOffset = 1000;

// Null when the tables are not there or the entry is of another type; callers treat that like a
// table without a match.
CDungeonTable* UdDungeons()
{
    CTableContainer* tables = API_GetTableContainer();
    return tables ? dynamic_cast<CDungeonTable*>(tables->GetTable(CTableContainer::TABLE_DUNGEON)) : nullptr;
}

} // namespace cultimatedungeon_detail

using namespace cultimatedungeon_detail;

CUltimateDungeonGui::CUltimateDungeonGui(const char* name)
    : CDungeonBoardGui(name, {kDialogId, "gui\\UltimateDungeon.rsr", "gui\\UltimateDungeon.srf",
                              "gui\\UltimateDungeon.frm", "DST_ULTIMATE_DUNGEON_TITLE", &g_EventUDEnterRes})
{}

CUltimateDungeonGui::~CUltimateDungeonGui() = default;

bool CUltimateDungeonGui::CreateOwn()
{
    m_phbxDungeonInfo = dynamic_cast<gui::CHtmlBox*>(GetComponent("qzbDungeonInfo"));
    m_pstbDungeonName = dynamic_cast<gui::CStaticBox*>(GetComponent("stbDungeonName"));
    // Both parts are required: one missing from the page makes the step fail.
    return m_phbxDungeonInfo && m_pstbDungeonName;
}

const sDUNGEON_TBLDAT* CUltimateDungeonGui::ChosenDungeon(std::uint32_t npcHandle) const
{
    const sNPC_TBLDAT* npc = Logic_GetNPCDataFromSob(npcHandle);
    if (!npc) {
        RWS_WARNING(false, "Unable to get NPC table");
        return nullptr;
    }
    CDungeonTable* dungeons = UdDungeons();
    // The NPC's contentsTblidx is the dungeon group; group and difficulty together pick the
    // record. A missing table and a missing record end in the same warning and a null result.
    const sDUNGEON_TBLDAT* dungeon =
        dungeons ? dungeons->FindDataByGroupIdx(npc->contentsTblidx, m_byDifficulty) : nullptr;
    RWS_WARNING(dungeon, "Unable to get dungeon table");
    return dungeon;
}

bool CUltimateDungeonGui::LoadUdInfo(std::uint32_t npcHandle)
{
    const sNPC_TBLDAT* npc = Logic_GetNPCDataFromSob(npcHandle);
    if (!npc) {
        RWS_WARNING(false, "Unable to get NPC table");
        return false;
    }
    // Emptied first, or loading the board a second time would add the difficulties to the old
    // ones.
    m_pcbbDifficulty->ClearAllItems();
    if (CDungeonTable* dungeons = UdDungeons())
        for (auto it = dungeons->Begin(); it != dungeons->End(); ++it) {
            const auto* record = static_cast<const sDUNGEON_TBLDAT*>(it->second);
            // Departure [dungeon-type-zero-skipped]: a record of type 0 offers no item; types count
            // difficulties from 1, and its item's data would wrap below 0 into difficulty 255.
            if (record->dwGroup_Index != npc->contentsTblidx || record->byDungeon_Type == 0)
                continue;
            // Type 1 gets the text key ending in 2 and the item data 0. The data, not the position
            // in the list, is what later becomes m_byDifficulty.
            const std::string key = "DST_VUR_DEGREE_OF_DIFFICULTY_" + std::to_string(record->byDungeon_Type + 1);
            m_pcbbDifficulty->AddItem(DisplayText(key).c_str(), record->byDungeon_Type - 1u);
        }
    // A group without records offers nothing to enter: the board stays shut.
    if (m_pcbbDifficulty->GetItemText(0).empty()) {
        RWS_WARNING(false, "Unable to get dungeon table");
        return false;
    }
    m_pcbbDifficulty->SelectItem(0, true);
    // Read back before the lookup, because ChosenDungeon searches with m_byDifficulty and would
    // otherwise use the previous choice.
    m_byDifficulty = static_cast<std::uint8_t>(m_pcbbDifficulty->GetSelectedItemData());
    const sDUNGEON_TBLDAT* dungeon = ChosenDungeon(npcHandle);
    if (!dungeon)
        return false;
    m_pstbLimitedLevelValue->SetText(Formatted("DST_TMQBOARD_LIMITEDLEVEL", dungeon->byMin_Level).c_str());
    CTableContainer* tables = API_GetTableContainer();
    CTextTable* names =
        tables && tables->GetTextAllTable() ? tables->GetTextAllTable()->GetTextTable(kUdNameCategory) : nullptr;
    std::wstring name;
    // Without a text for the group the label keeps what it showed, and the board still loads.
    if (names && names->GetText(dungeon->dwGroup_Index + kUdNameOffset, &name))
        m_pstbDungeonName->SetText(name.c_str());
    m_pstbLimitedTimeValue->SetText(DisplayText("DST_TMQBOARD_LIMITEDTIME").c_str());
    m_pstbFatigabilityValue->SetText(DisplayText("DST_TMQBOARD_COUNTTEXT").c_str());
    return true;
}

void CUltimateDungeonGui::ClickedDirectEnterButton(gui::CComponent*)
{
    CVyrGlobal* global = CVyrGlobal::GetInstance();
    CGamePacketGenerator* game = global ? global->GetGamePacketGenerator() : nullptr;
    // A missing packet generator is reported like a failed send, with the same alarm; the first
    // test keeps the call off a null pointer.
    if (!game || game->SendUltimateDungeonEnterReq(m_hNPC, m_byDifficulty) == ESendResult::Failed)
        if (CAlarmManager* alarms = CAlarmManager::GetInstance())
            alarms->AlarmMessage("DST_ITEM_CAN_NOT_MOVE_ERROR_PACKET_SEND");
}

void CUltimateDungeonGui::OnSelectDifficulty(int)
{
    // The index argument is not used, since the difficulty is the item's data. If no record fits,
    // the choice is still stored and the level label stays as it was.
    m_byDifficulty = static_cast<std::uint8_t>(m_pcbbDifficulty->GetSelectedItemData());
    if (const sDUNGEON_TBLDAT* dungeon = ChosenDungeon(m_hNPC))
        m_pstbLimitedLevelValue->SetText(Formatted("DST_TMQBOARD_LIMITEDLEVEL", dungeon->byMin_Level).c_str());
}

#include "VyrClient/Client/Main/ui/quest/CUltimateDungeonGui.h"

#include <string>

#include "VyrClient/Client/Main/base/events/VyrEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrEventId.h"
#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"
#include "VyrClient/Client/Main/ui/framework/CAlarmManager.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/framework/VyrDialogPlacement.h"
#include "VyrClient/Lib/QelSimulation/content/QelSLLogicConcept.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventId.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "core/RwsDebugStream.h"
#include "gui/core/CGUIManager.h"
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

constexpr unsigned int kUdPriority = 0x8000;
constexpr int kUdNameCategory = 27;
constexpr std::uint32_t kUdNameOffset = 1000;

RWS::CEventId* const kUdMessages[] = {&g_EventNPCDialogOpen, &g_EventCharObjDelete, &g_EventDialog, &g_EventUDEnterRes};

CDungeonTable* UdDungeons()
{
    CTableContainer* tables = API_GetTableContainer();
    return tables ? dynamic_cast<CDungeonTable*>(tables->GetTable(CTableContainer::TABLE_DUNGEON)) : nullptr;
}

} // namespace cultimatedungeon_detail

using namespace cultimatedungeon_detail;

CUltimateDungeonGui::CUltimateDungeonGui(const char* name) : CDungeonBoardGui(name) {}

CUltimateDungeonGui::~CUltimateDungeonGui() = default;

int CUltimateDungeonGui::Create()
{
    if (!CQelPLGui::Create("gui\\UltimateDungeon.rsr", "gui\\UltimateDungeon.srf", "gui\\UltimateDungeon.frm"))
        return 0;
    CreateComponents(CQelPLGuiManager::GetInstance()->GetGuiManager());
    m_pRoot = GetComponent("dlgMain");
    if (!BindBoard("DST_ULTIMATE_DUNGEON_TITLE"))
        return 0;
    m_phbxDungeonInfo = dynamic_cast<gui::CHtmlBox*>(GetComponent("qzbDungeonInfo"));
    m_pstbDungeonName = dynamic_cast<gui::CStaticBox*>(GetComponent("stbDungeonName"));
    if (!m_phbxDungeonInfo || !m_pstbDungeonName)
        return 0;
    m_vecSlots.push_back(m_pbtnClose->SigClicked().Connect(this, &CUltimateDungeonGui::ClickedCloseButton));
    m_vecSlots.push_back(m_pbtnBottomClose->SigClicked().Connect(this, &CUltimateDungeonGui::ClickedCloseButton));
    m_vecSlots.push_back(m_pbtnRequestPartyMatching->SigClicked().Connect(
        this, &CUltimateDungeonGui::ClickedRequestPartyMatchingButton));
    m_vecSlots.push_back(m_pbtnDirectEnter->SigClicked().Connect(this, &CUltimateDungeonGui::ClickedDirectEnterButton));
    m_vecSlots.push_back(m_pcbbDifficulty->SigSelected().Connect(this, &CUltimateDungeonGui::OnSelectDifficulty));
    Show(false);
    for (RWS::CEventId* id : kUdMessages)
        LinkMsg(*id, nullptr, kUdPriority);
    return 1;
}

void CUltimateDungeonGui::Destroy()
{
    for (RWS::CEventId* id : kUdMessages)
        UnLinkMsg(*id);
    m_vecSlots.clear();
    DestroyComponents();
    CQelPLGui::Destroy();
}

void CUltimateDungeonGui::Close()
{
    CloseBoard();
}

int CUltimateDungeonGui::SwitchDialog(bool open)
{
    if (open) {
        ShowCentred();
        return 1;
    }
    ShutBoard();
    return 1;
}

void CUltimateDungeonGui::HandleEvents(RWS::CMsg& msg)
{
    BoardEvent(msg, g_EventUDEnterRes);
}

const sDUNGEON_TBLDAT* CUltimateDungeonGui::ChosenDungeon(std::uint32_t npcHandle) const
{
    const sNPC_TBLDAT* npc = Logic_GetNPCDataFromSob(npcHandle);
    if (!npc) {
        RWS_WARNING(false, "Unable to get NPC table");
        return nullptr;
    }
    CDungeonTable* dungeons = UdDungeons();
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
    m_pcbbDifficulty->ClearAllItems();
    if (CDungeonTable* dungeons = UdDungeons())
        for (auto it = dungeons->Begin(); it != dungeons->End(); ++it) {
            const auto* record = static_cast<const sDUNGEON_TBLDAT*>(it->second);
            if (record->dwGroup_Index != npc->contentsTblidx || record->byDungeon_Type == 0)
                continue;
            const std::string key = "DST_VUR_DEGREE_OF_DIFFICULTY_" + std::to_string(record->byDungeon_Type + 1);
            m_pcbbDifficulty->AddItem(DisplayText(key).c_str(), record->byDungeon_Type - 1u);
        }
    // A group without records offers nothing to enter: the board stays shut.
    if (m_pcbbDifficulty->GetItemText(0).empty()) {
        RWS_WARNING(false, "Unable to get dungeon table");
        return false;
    }
    m_pcbbDifficulty->SelectItem(0, true);
    m_byDifficulty = static_cast<std::uint8_t>(m_pcbbDifficulty->GetSelectedItemData());
    const sDUNGEON_TBLDAT* dungeon = ChosenDungeon(npcHandle);
    if (!dungeon)
        return false;
    m_pstbLimitedLevelValue->SetText(Formatted("DST_TMQBOARD_LIMITEDLEVEL", dungeon->byMin_Level).c_str());
    CTableContainer* tables = API_GetTableContainer();
    CTextTable* names =
        tables && tables->GetTextAllTable() ? tables->GetTextAllTable()->GetTextTable(kUdNameCategory) : nullptr;
    std::wstring name;
    if (names && names->GetText(dungeon->dwGroup_Index + kUdNameOffset, &name))
        m_pstbDungeonName->SetText(name.c_str());
    m_pstbLimitedTimeValue->SetText(DisplayText("DST_TMQBOARD_LIMITEDTIME").c_str());
    m_pstbFatigabilityValue->SetText(DisplayText("DST_TMQBOARD_COUNTTEXT").c_str());
    return true;
}

void CUltimateDungeonGui::ClickedCloseButton(gui::CComponent*)
{
    Close();
}

void CUltimateDungeonGui::ClickedRequestPartyMatchingButton(gui::CComponent*) {}

void CUltimateDungeonGui::ClickedDirectEnterButton(gui::CComponent*)
{
    CVyrGlobal* global = CVyrGlobal::GetInstance();
    CGamePacketGenerator* game = global ? global->GetGamePacketGenerator() : nullptr;
    if (!game || game->SendUltimateDungeonEnterReq(m_hNPC, m_byDifficulty) == ESendResult::Failed)
        if (CAlarmManager* alarms = CAlarmManager::GetInstance())
            alarms->AlarmMessage("DST_ITEM_CAN_NOT_MOVE_ERROR_PACKET_SEND");
}

void CUltimateDungeonGui::OnSelectDifficulty(int)
{
    m_byDifficulty = static_cast<std::uint8_t>(m_pcbbDifficulty->GetSelectedItemData());
    if (const sDUNGEON_TBLDAT* dungeon = ChosenDungeon(m_hNPC))
        m_pstbLimitedLevelValue->SetText(Formatted("DST_TMQBOARD_LIMITEDLEVEL", dungeon->byMin_Level).c_str());
}

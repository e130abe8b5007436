/*
 * Fills a dungeon board from the time quest record of an NPC and sends the enter request for the
 * selected difficulty. LoadVurInfo finds the record, lists its difficulties and then has ShowLevel
 * and LoadItem show what the selected one demands; OnSelectDifficulty repeats those two for a new
 * selection. The record pointer and the difficulty are shared state, checked before they index the
 * data set. The item slot is not a child widget, so the root's paint, move and mouse signals are
 * passed on to it by hand.
 */
#include "VyrClient/Client/Main/ui/quest/CTMQBoardGui.h"

#include <string>
#include <vector>

#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Client/Main/base/items/VyrInventorySearch.h"
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"
#include "VyrClient/Client/Main/ui/framework/CAlarmManager.h"
#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/CInfoWndManager.h"
#include "VyrClient/Lib/QelSimulation/content/QelSLLogicConcept.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLTableRecord.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "core/RwsDebugStream.h"
#include "gui/core/CKey.h"
#include "gui/richtext/CHtmlBox.h"
#include "gui/richtext/CHtmlDoc.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CComboBox.h"
#include "gui/widgets/CStaticBox.h"
#include "shared/tables/ItemTable.h"
#include "shared/tables/NPCTable.h"
#include "shared/tables/QuestTextDataTable.h"
#include "shared/tables/TimeQuestTable.h"
#include "shared/text/VyrTextFormat.h"

namespace ctmqboard_detail {

// Offsets inside the window before its drawing scale is applied; OnMouseMove applies the scale for
// the tooltip.
constexpr int kSlotX = 265, kSlotY = 284, kSlotSize = 32;
constexpr unsigned int kSlotFlags = 5;

} // namespace ctmqboard_detail

using namespace ctmqboard_detail;

CTMQBoardGui::CTMQBoardGui(const char* name)
    : CDungeonBoardGui(name, {kDialogId, "gui\\VURBoard.rsr", "gui\\VURBoard.srf", "gui\\VURBoard.frm",
                              "DST_VUR_STATUS_TITLE", &g_EventVUREnterRes})
{}

CTMQBoardGui::~CTMQBoardGui() = default;

bool CTMQBoardGui::CreateOwn()
{
    m_phbxSenario = dynamic_cast<gui::CHtmlBox*>(GetComponent("qzbQuestSenario"));
    m_pstbQuestName = dynamic_cast<gui::CStaticBox*>(GetComponent("stbQuestName"));
    // Both widgets are written to later without a null check, so creation fails here, before any
    // signal is connected.
    if (!m_phbxSenario || !m_pstbQuestName)
        return false;
    m_vecSlots.push_back(m_pRoot->SigPaint().Connect(this, &CTMQBoardGui::OnPaint));
    m_vecSlots.push_back(m_pRoot->SigMove().Connect(this, &CTMQBoardGui::OnMove));
    m_vecSlots.push_back(m_pRoot->SigMouseMove().Connect(this, &CTMQBoardGui::OnMouseMove));
    m_vecSlots.push_back(m_pRoot->SigMouseLeave().Connect(this, &CTMQBoardGui::OnMouseLeave));
    m_vecSlots.push_back(m_pRoot->SigMouseUp().Connect(this, &CTMQBoardGui::OnMouseUp_Movil));
    return true;
}

void CTMQBoardGui::DestroyOwn()
{
    // The tooltip was given the slot's item table, so it goes before the slot is destroyed.
    // Clearing the flag keeps paint, move and click from using the slot until LoadItem makes it
    // again.
    HideOwnTooltip();
    m_slotItem.Destroy();
    m_bSlotMade = false;
}

void CTMQBoardGui::HideOwnTooltip()
{
    CInfoWndManager* tips = CInfoWndManager::GetInstance();
    // The info window is shared between dialogs: it is closed only if this dialog asked for it, so
    // another dialog's tooltip stays up.
    if (tips && tips->GetRequestGui() == kDialogId)
        tips->ShowInfoWindow(0, 0, 0, 0, nullptr, CInfoWndManager::kNoRequester);
}

void CTMQBoardGui::OnShut()
{
    // With the record gone, ShowLevel and LoadItem return at once until the next successful
    // lookup.
    m_pTMQTable = nullptr;
    HideOwnTooltip();
}

// Returns false if the NPC, its quest record or a usable difficulty is missing. The difficulty
// must be settled before the texts, level and item, as they are all read from its entry.
bool CTMQBoardGui::LoadVurInfo(std::uint32_t npcHandle)
{
    const sNPC_TBLDAT* npc = Logic_GetNPCDataFromSob(npcHandle);
    if (!npc) {
        RWS_WARNING(false, "Unable to get NPC table");
        return false;
    }
    m_pTMQTable = SLFindTableRecord<sTIMEQUEST_TBLDAT>(CTableContainer::TABLE_TIMEQUEST, npc->contentsTblidx);
    if (!m_pTMQTable) {
        RWS_WARNING(false, "Unable to get time quest table");
        return false;
    }
    m_pcbbDifficulty->ClearAllItems();
    for (int d = 0; d < sTIMEQUEST_TBLDAT::kDifficulties; ++d)
        if (m_pTMQTable->byDifficultyFlag & (1u << d)) {
            const std::string key = "DST_VUR_DEGREE_OF_DIFFICULTY_" + std::to_string(d + 1);
            m_pcbbDifficulty->AddItem(DisplayText(key).c_str(), static_cast<unsigned int>(d));
        }
    m_pcbbDifficulty->SelectItem(0, true);
    m_byDifficulty = static_cast<std::uint8_t>(m_pcbbDifficulty->GetSelectedItemData());
    // An out-of-range value must not be kept, since it would index past the data set below.
    if (m_byDifficulty >= sTIMEQUEST_TBLDAT::kDifficulties) {
        m_byDifficulty = kNoDifficulty;
        return false;
    }
    ShowLevel();
    const sTIMEQUEST_DIFFICULTY_DATA& entry = m_pTMQTable->sTimeQuestDataset[m_byDifficulty];
    if (const auto* name =
            SLFindTableRecord<sQUEST_TEXT_DATA_TBLDAT>(CTableContainer::TABLE_QUEST_TEXT_DATA, entry.nameTblidx)) {
        const std::wstring plain =
            gui::GetHtmlFromMemoryString(name->wstrText.c_str(), static_cast<int>(name->wstrText.size()), false);
        m_pstbQuestName->SetText(plain.c_str());
    }
    if (const auto* story =
            SLFindTableRecord<sQUEST_TEXT_DATA_TBLDAT>(CTableContainer::TABLE_QUEST_TEXT_DATA, entry.questStringTblidx))
        m_phbxSenario->SetHtmlFromMemory(story->wstrText.c_str(), static_cast<int>(story->wstrText.size()));
    m_pstbLimitedTimeValue->SetText(DisplayText("DST_TMQBOARD_LIMITEDTIME").c_str());
    m_pstbFatigabilityValue->SetText(DisplayText("DST_TMQBOARD_COUNTTEXT").c_str());
    LoadItem();
    return true;
}

void CTMQBoardGui::ShowLevel()
{
    if (!m_pTMQTable || m_byDifficulty >= sTIMEQUEST_TBLDAT::kDifficulties)
        return;
    const int level = m_pTMQTable->sTimeQuestDataset[m_byDifficulty].byMinMemberLevel;
    m_pstbLimitedLevelValue->SetText(Formatted("DST_TMQBOARD_LIMITEDLEVEL", level).c_str());
}

void CTMQBoardGui::LoadItem()
{
    if (!m_pTMQTable || m_byDifficulty >= sTIMEQUEST_TBLDAT::kDifficulties)
        return;
    const sTIMEQUEST_DIFFICULTY_DATA& entry = m_pTMQTable->sTimeQuestDataset[m_byDifficulty];
    if (!SLFindTableRecord<sITEM_TBLDAT>(CTableContainer::TABLE_ITEM, entry.needItemTblidx)) {
        RWS_WARNING(false, "Could not find item tblidx = " << entry.needItemTblidx);
        return;
    }
    // A slot left from the previous difficulty is destroyed before it is created anew, so Create
    // never runs on a live one.
    if (m_bSlotMade)
        m_slotItem.Destroy();
    m_slotItem.Create(m_pRoot, kDialogId, REGULAR_SLOT_ITEM_TABLE, kSlotFlags);
    m_bSlotMade = true;
    m_slotItem.SetSize(kSlotSize);
    m_slotItem.SetPosition_fromParent(kSlotX, kSlotY);
    // The slot works out its screen place from the parent's, so it needs the window's corner now;
    // OnMove renews it later.
    const CRectangle at = m_pRoot->GetScreenRect();
    m_slotItem.SetParentPosition(at.left, at.top);
    m_slotItem.SetIcon(entry.needItemTblidx, entry.byNeedLimitCount);
    // The slot is shown disabled when the inventory lacks the entry item. ClickedDirectEnterButton
    // reads this state instead of searching the inventory itself.
    m_slotItem.ShowDisable(Logic_FindInventoryItemByTableId(entry.needItemTblidx) ? 0 : 1);
}

void CTMQBoardGui::ClickedDirectEnterButton(gui::CComponent*)
{
    CAlarmManager* alarms = CAlarmManager::GetInstance();
    // A quest whose entry item has no slot skips this check and goes straight to the request.
    if (m_bSlotMade && m_slotItem.IsShowDisable()) {
        if (alarms)
            alarms->AlarmMessage("GAME_TIMEQUEST_MUST_HAVE_NEED_ITEM");
        return;
    }
    CVyrGlobal* global = CVyrGlobal::GetInstance();
    CGamePacketGenerator* game = global ? global->GetGamePacketGenerator() : nullptr;
    // A missing packet generator and a failed send end in the same message; the test order keeps a
    // null generator from being called.
    if (!game || game->SendTimeQuestEnterReq(m_hNPC, m_byDifficulty) == ESendResult::Failed) {
        if (alarms)
            alarms->AlarmMessage("DST_ITEM_CAN_NOT_MOVE_ERROR_PACKET_SEND");
    }
}

void CTMQBoardGui::OnSelectDifficulty(int)
{
    const unsigned int data = m_pcbbDifficulty->GetSelectedItemData();
    // Tested at full width before narrowing: 256 cast to a byte would turn into 0 and pass as a
    // valid difficulty.
    if (data >= sTIMEQUEST_TBLDAT::kDifficulties)
        return;
    m_byDifficulty = static_cast<std::uint8_t>(data);
    // Both read m_byDifficulty, so they must follow the assignment.
    ShowLevel();
    LoadItem();
}

void CTMQBoardGui::OnPaint()
{
    if (m_bSlotMade && m_slotItem.GetSerial() != CRegularSlotGui::INVALID_SERIAL)
        m_slotItem.Paint(false);
}

void CTMQBoardGui::OnMove(int, int)
{
    const CRectangle at = m_pRoot->GetScreenRect();
    if (m_bSlotMade)
        m_slotItem.SetParentPosition(at.left, at.top);
    // The tooltip was placed from the old window position, so it is hidden and comes back with the
    // next move over the item.
    HideOwnTooltip();
}

void CTMQBoardGui::OnMouseMove(int, int x, int y)
{
    CInfoWndManager* tips = CInfoWndManager::GetInstance();
    if (!tips)
        return;
    const bool onItem =
        m_bSlotMade && m_slotItem.PtInRect(x, y) && m_slotItem.GetSerial() != CRegularSlotGui::INVALID_SERIAL;
    if (!onItem) {
        HideOwnTooltip();
        return;
    }
    // The pointer sends many moves while over the item; once an item tooltip is up, it is not
    // requested again.
    if (tips->GetInfoWndState() == CInfoWndManager::INFOWND_STATE_TABLE_ITEM)
        return;
    // The slot's offset grows with the window's drawing scale, as the window is drawn.
    const CRectangle at = m_pRoot->GetScreenRect();
    const float scale = m_pRoot->m_fEscala;
    // With the window at 100, 50 and a scale of 1.5, the slot offset 265, 284 gives 100 + 397 =
    // 497 and 50 + 426 = 476; fractions are cut off.
    tips->ShowInfoWindow(1, CInfoWndManager::INFOWND_STATE_TABLE_ITEM,
                         at.left + static_cast<int>(static_cast<float>(m_slotItem.GetX_fromParent()) * scale),
                         at.top + static_cast<int>(static_cast<float>(m_slotItem.GetY_fromParent()) * scale),
                         m_slotItem.GetItemTable(), kDialogId);
}

void CTMQBoardGui::OnMouseLeave(gui::CComponent*)
{
    // Once the pointer has left, OnMouseMove no longer gets the chance to take the tooltip down.
    HideOwnTooltip();
}

void CTMQBoardGui::OnMouseUp_Movil(const CKey& key)
{
    // A release is handled as a move to the same point, so a tap on the item shows its tooltip and
    // a tap elsewhere hides it.
    OnMouseMove(0, static_cast<int>(key.m_fX), static_cast<int>(key.m_fY));
}

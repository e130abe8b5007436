#include "VyrClient/Client/Main/ui/quest/CDungeonBoardGui.h"

#include "VyrClient/Client/Main/base/events/VyrEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrEventId.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/VyrDialogPlacement.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventId.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "core/RwsMsg.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CComboBox.h"
#include "gui/widgets/CStaticBox.h"
#include "shared/text/VyrTextFormat.h"

#include <vector>

bool CDungeonBoardGui::BindBoard(const char* titleKey)
{
    auto box = [this](const char* name) { return dynamic_cast<gui::CStaticBox*>(GetComponent(name)); };
    auto button = [this](const char* name) { return dynamic_cast<gui::CButton*>(GetComponent(name)); };
    m_pstbTitle = box("stbTitle");
    m_pbtnClose = button("btnClose");
    m_pstbLimitedLevel = box("stbLimitedLevel");
    m_pstbLimitedLevelValue = box("stbLimitedLevelValue");
    m_pstbDifficulty = box("stbDifficulty");
    m_pstbLimitedTime = box("stbLimitedTime");
    m_pstbFatigability = box("stbFatigability");
    m_pstbLimitedTimeValue = box("stbLimitedTimeValue");
    m_pstbFatigabilityValue = box("stbFatigabilityValue");
    m_pcbbDifficulty = dynamic_cast<gui::CComboBox*>(GetComponent("btnDifficultyCombo"));
    m_pbtnRequestPartyMatching = button("btnRequestPartyMatching");
    m_pbtnDirectEnter = button("btnDirectEnter");
    m_pbtnBottomClose = button("btnBottomClose");
    if (!m_pRoot || !m_pstbTitle || !m_pbtnClose || !m_pstbLimitedLevel || !m_pstbLimitedLevelValue ||
        !m_pstbDifficulty || !m_pstbLimitedTime || !m_pstbFatigability || !m_pstbLimitedTimeValue ||
        !m_pstbFatigabilityValue || !m_pcbbDifficulty || !m_pbtnRequestPartyMatching || !m_pbtnDirectEnter ||
        !m_pbtnBottomClose)
        return false;
    m_pstbTitle->SetText(DisplayText(titleKey).c_str());
    for (gui::CStaticBox* label : {m_pstbLimitedLevel, m_pstbDifficulty, m_pstbLimitedTime, m_pstbFatigability})
        label->SetTextColor(kLabelColour, 1);
    m_pstbLimitedLevel->SetText(DisplayText("DST_VUR_BOARD_LIMITE_LEVEL").c_str());
    m_pstbDifficulty->SetText(DisplayText("DST_LEVEL_OF_DIFFICULT").c_str());
    m_pstbLimitedTime->SetText(DisplayText("DST_VUR_BOARD_LIMITE_TIME").c_str());
    m_pstbFatigability->SetText(DisplayText("DST_VUR_BOARD_VUR_LIMITED_POINT").c_str());
    m_pstbLimitedTimeValue->SetText(DisplayText("DST_TMQBOARD_LIMITEDTIME").c_str());
    m_pstbFatigabilityValue->SetText(DisplayText("DST_TMQBOARD_COUNTTEXT").c_str());
    m_pbtnRequestPartyMatching->SetText(DisplayText("DST_PARTY_MATCHING_REGIST").c_str());
    m_pbtnDirectEnter->SetText(DisplayText("DST_DUNGEON_DIRECT_ENTER").c_str());
    m_pbtnBottomClose->SetText(DisplayText("DST_QUEST_CLOSE_BTN").c_str());
    return true;
}

std::wstring CDungeonBoardGui::Formatted(const char* key, int value)
{
    const std::vector<SVyrFormatArg> args{SVyrFormatArg(value)};
    std::wstring out;
    VyrFormatText(DisplayText(key), args, out);
    return out;
}

void CDungeonBoardGui::ShowCentred()
{
    SetPosition((Vyr_ClientWidth() - GetWidth()) / 2, (Vyr_ClientHeight() - GetHeight()) / 2);
    Show(true);
}

void CDungeonBoardGui::ShutBoard()
{
    Show(false);
    Logic_CancelNpcFacing();
    m_hNPC = kNoNpc;
    m_byDifficulty = kNoDifficulty;
    if (m_pcbbDifficulty)
        m_pcbbDifficulty->ClearAllItems();
}

void CDungeonBoardGui::CloseBoard()
{
    if (CDialogManager* dialogs = CDialogManager::GetInstance())
        dialogs->CloseDialog(BoardId(), 1);
}

void CDungeonBoardGui::BoardEvent(RWS::CMsg& msg, const RWS::CEventId& enterResult)
{
    constexpr std::int32_t kDialogRefused = 7;
    if (msg.Id == enterResult) {
        if (IsShow() && m_hNPC != kNoNpc)
            CloseBoard();
        return;
    }
    if (!msg.pData)
        return;
    if (msg.Id == g_EventNPCDialogOpen) {
        const auto* open = static_cast<const SVyrNPCDialogOpen*>(msg.pData);
        if (open->eDialog != BoardId() || open->hSerial == m_hNPC)
            return;
        // Another NPC's board asked for while one is open closes it instead.
        if (m_hNPC != kNoNpc) {
            CloseBoard();
            return;
        }
        CDialogManager* dialogs = CDialogManager::GetInstance();
        if (LoadBoard(open->hSerial) && dialogs && dialogs->OpenDialog(BoardId(), open->hSerial, 1))
            m_hNPC = open->hSerial;
        else
            Logic_CancelNpcFacing();
    } else if (msg.Id == g_EventCharObjDelete) {
        if (static_cast<const SVyrEventCharObjDelete*>(msg.pData)->uiSerial == m_hNPC)
            CloseBoard();
    } else if (msg.Id == g_EventDialog) {
        const auto* dialog = static_cast<const SVyrEventDialog*>(msg.pData);
        if (dialog->iType == kDialogRefused && dialog->iDestDialog == BoardId()) {
            Logic_CancelNpcFacing();
            m_hNPC = kNoNpc;
        }
    }
}

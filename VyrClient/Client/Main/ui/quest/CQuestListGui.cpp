#include "VyrClient/Client/Main/ui/quest/CQuestListGui.h"

#include <algorithm>
#include <cwchar>

#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/CInfoWndManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLQuestEventDef.h"
#include "VyrClient/Lib/QelSimulation/triggers/QelSLLogicTutorial.h"
#include "gui/core/CGUIManager.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CStaticBox.h"

namespace cquestlist_detail {

constexpr int kTutorialMouseExit = 37;

} // namespace cquestlist_detail

CQuestListGui::CQuestListGui(const char* name) : CQelPLGui(name) {}

CQuestListGui::~CQuestListGui() = default;

bool CQuestListGui::Create(CQuestGui*)
{
    if (!CQelPLGui::Create("", "gui\\QuestList.srf", "gui\\QuestList.frm"))
        return false;
    CreateComponents(CQelPLGuiManager::GetInstance()->GetGuiManager());
    m_pRoot = GetComponent("dlgMain");
    m_pbtnExit = dynamic_cast<gui::CButton*>(GetComponent("btnExit"));
    m_pbtnHelp = dynamic_cast<gui::CButton*>(GetComponent("btnHelp"));
    m_pstbTitle = dynamic_cast<gui::CStaticBox*>(GetComponent("stbTitle"));
    m_pstbNoQuest = dynamic_cast<gui::CStaticBox*>(GetComponent("stbNoQuest"));
    m_pstbQuestTotalCount = dynamic_cast<gui::CStaticBox*>(GetComponent("stbQuestTotalCount"));
    m_pstbInventoryTitle = dynamic_cast<gui::CStaticBox*>(GetComponent("stbInventoryTitle"));
    if (!m_pRoot || !m_pbtnExit || !m_pbtnHelp || !m_pstbTitle || !m_pstbNoQuest || !m_pstbQuestTotalCount ||
        !m_pstbInventoryTitle)
        return false;
    m_vecSlots.push_back(m_pbtnHelp->SigClicked().Connect(this, &CQuestListGui::OnClickedBtnHelp));
    m_vecSlots.push_back(m_pbtnExit->SigClicked().Connect(this, &CQuestListGui::OnClickedBtnExit));
    m_pstbTitle->SetText(DisplayText("DST_QUESTLIST_TITLE").c_str());
    m_pstbQuestTotalCount->SetMargin(2 * m_pstbTitle->GetFitWidthToString(), 0, 0);
    m_iQuestCount = 0;
    ShowCount(L"( %i / %i )");
    m_pstbInventoryTitle->SetText(DisplayText("DST_QUESTLIST_INVENTITLE").c_str());
    m_pstbNoQuest->SetText(DisplayText("DST_QUESTLIST_NOQUEST").c_str());
    m_pstbNoQuest->Show(true);
    Show(false);
    return true;
}

void CQuestListGui::Destroy()
{
    m_vecSlots.clear();
    DestroyComponents();
    CQelPLGui::Destroy();
}

int CQuestListGui::SwitchDialog(bool open)
{
    Show(open);
    CInfoWndManager* tips = CInfoWndManager::GetInstance();
    if (!open && tips && tips->GetRequestGui() == kDialogId)
        tips->ShowInfoWindow(0, 0, 0, 0, nullptr, CInfoWndManager::kNoRequester);
    return 1;
}

void CQuestListGui::ShowCount(const wchar_t* format)
{
    wchar_t text[64];
    std::swprintf(text, 64, format, m_iQuestCount, kMaxQuests);
    if (m_pstbQuestTotalCount)
        m_pstbQuestTotalCount->SetText(text);
}

// A quest registered again takes its new record in its old place.
void CQuestListGui::HandleEvents(RWS::CMsg& msg)
{
    if (!msg.pData || (msg.Id != g_EventRegQuest_Nfy && msg.Id != g_EventUnregQuest_Nfy))
        return;
    const sTS_KEY& key = static_cast<const SQelEventQuestKey*>(msg.pData)->sTSKey;
    auto same = std::find_if(m_listQuest.begin(), m_listQuest.end(),
                             [&](const stQUESTLISTDATA& q) { return q.sTSKey.tID == key.tID; });
    if (msg.Id == g_EventRegQuest_Nfy) {
        const auto* reg = static_cast<const SQelEventRegQuest_Nfy*>(msg.pData);
        const stQUESTLISTDATA record{key, reg->eQuestSortType};
        if (same != m_listQuest.end())
            *same = record;
        else
            m_listQuest.push_back(record);
        ++m_iQuestCount;
        ShowCount(L" ( %i / %i )");
        if (m_pstbNoQuest && m_pstbNoQuest->IsVisible())
            m_pstbNoQuest->Show(false);
        return;
    }
    if (same != m_listQuest.end())
        m_listQuest.erase(same);
    --m_iQuestCount;
    ShowCount(L" ( %i / %i )");
    if (m_listQuest.empty() && m_pstbNoQuest && !m_pstbNoQuest->IsVisible())
        m_pstbNoQuest->Show(true);
}

void CQuestListGui::GetQuestList(std::list<stQUESTLISTDATA>& list) const
{
    list.insert(list.end(), m_listQuest.begin(), m_listQuest.end());
}

void CQuestListGui::OnClickedBtnExit(gui::CComponent*)
{
    if (!Logic_CanMouseInput_in_Tutorial(cquestlist_detail::kTutorialMouseExit))
        return;
    if (CDialogManager* dialogs = CDialogManager::GetInstance())
        dialogs->CloseDialog(kDialogId, 1);
}

void CQuestListGui::OnClickedBtnHelp(gui::CComponent*)
{
    CVyrEventGenerator::OpenHelpContent(kDialogId);
}

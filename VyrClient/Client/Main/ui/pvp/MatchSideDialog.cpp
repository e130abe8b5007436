#include "VyrClient/Client/Main/ui/pvp/MatchSideDialog.h"

#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/CNumberGui.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/pvp/QVTMatchInfoParts.h"
#include "gui/core/CGUIManager.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CStaticBox.h"

#include <string>

MatchSideDialog::MatchSideDialog(const char* name, int sideDialogId, std::span<RWS::CEventId* const> messages,
                                 unsigned int priority)
    : CQelPLGui(name), m_iSideDialogId(sideDialogId), m_Messages(messages), m_uiPriority(priority)
{}

MatchSideDialog::~MatchSideDialog() = default;

bool MatchSideDialog::CreateForm(const Names& names, gui::CStaticBox*& firstTeam, gui::CStaticBox*& secondTeam,
                                 const std::function<void(int, gui::CStaticBox*)>& row)
{
    if (!CQelPLGui::Create("", names.surface, names.form))
        return false;
    CreateComponents(CQelPLGuiManager::GetInstance()->GetGuiManager());
    m_pRoot = GetComponent("dlgMain");
    for (int i = 0; i < kRows; ++i) {
        auto* name = dynamic_cast<gui::CStaticBox*>(GetComponent("stbName" + std::to_string(i + 1)));
        if (!name)
            return false;
        name->Show(false);
        row(i, name);
    }
    firstTeam = m_pFirstTeamName = dynamic_cast<gui::CStaticBox*>(GetComponent(names.firstTeam));
    secondTeam = m_pSecondTeamName = dynamic_cast<gui::CStaticBox*>(GetComponent(names.secondTeam));
    m_pVS = dynamic_cast<gui::CStaticBox*>(GetComponent("stbVS"));
    m_pMinimize = dynamic_cast<gui::CButton*>(GetComponent("btnMinimize"));
    m_pTitle = dynamic_cast<gui::CStaticBox*>(GetComponent("stbTitle"));
    m_pEnemyMember = dynamic_cast<gui::CStaticBox*>(GetComponent("stbEnemyMember"));
    return m_pRoot && firstTeam && secondTeam && m_pVS && m_pMinimize && m_pTitle && m_pEnemyMember;
}

bool MatchSideDialog::CreateScores(CNumberGui& first, CNumberGui& second)
{
    return qvt_matchinfo::MakeCounter(first, "srfSideNum_", -5, 127, 62) &&
           qvt_matchinfo::MakeCounter(second, "srfSideNum_", -5, 38, 62);
}

void MatchSideDialog::PlaceScores(CNumberGui& first, CNumberGui& second)
{
    const CRectangle at = m_pRoot->GetScreenRect();
    first.SetPosition(at.left, at.top);
    second.SetPosition(at.left, at.top);
}

void MatchSideDialog::SetCaptions(const char* titleKey)
{
    m_pVS->SetText(DisplayText("DST_RB_VS").c_str());
    m_pFirstTeamName->SetText(DisplayText("DST_RB_BLUE_TEAM").c_str());
    m_pSecondTeamName->SetText(DisplayText("DST_RB_RED_TEAM").c_str());
    m_pEnemyMember->SetText(DisplayText("DST_RB_ENEMY_MEMBER").c_str());
    m_pTitle->SetText(DisplayText(titleKey).c_str());
}

void MatchSideDialog::Start()
{
    m_vecSlots.push_back(m_pRoot->SigMove().Connect(this, &MatchSideDialog::OnMove));
    m_vecSlots.push_back(m_pVS->SigPaint().Connect(this, &MatchSideDialog::OnPostPaint));
    m_vecSlots.push_back(m_pRoot->SigPaint().Connect(this, &MatchSideDialog::OnPaint));
    m_vecSlots.push_back(m_pMinimize->SigClicked().Connect(this, &MatchSideDialog::OnClickMinimize));
    Show(false);
    for (RWS::CEventId* id : m_Messages)
        LinkMsg(*id, nullptr, m_uiPriority);
    m_bLinked = true;
}

void MatchSideDialog::Stop()
{
    if (m_bLinked)
        for (RWS::CEventId* id : m_Messages)
            UnLinkMsg(*id);
    m_bLinked = false;
    m_vecSlots.clear();
}

void MatchSideDialog::OnClickMinimize(gui::CComponent*)
{
    CVyrEventGenerator::SideDialogEvent(2, m_iSideDialogId, 10, 0);
}

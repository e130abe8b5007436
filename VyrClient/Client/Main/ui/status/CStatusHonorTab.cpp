// The honor tab: its texts are made again on every selection and on the
// score messages while it is shown.
#include "VyrClient/Client/Main/ui/status/CStatusHonorTab.h"

#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "VyrClient/Lib/QelSimulation/content/concepts/QelRankBattle.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "core/RwsEventHandler.h"
#include "gui/core/CComponent.h"
#include "gui/richtext/CHtmlBox.h"
#include "gui/widgets/CButton.h"
#include "shared/text/VyrTextFormat.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>

namespace cstatushonortab_detail {

constexpr unsigned int kRankScoreUpdate = 0x40000, kTrevikUpdate = 0x80000;
// Each score text fills a buffer of 256 wide characters, the rich text one of 1024, terminators included.
constexpr std::size_t kScoreLength = 255, kHtmlLength = 1023;

// The display string under the key serves as the format, and length goes in as the option
// uiMaxLength, counted without the terminator.
std::wstring StatusFormat(const char* key, const std::vector<SVyrFormatArg>& args, std::size_t length)
{
    std::wstring out;
    SVyrFormatOptions options;
    options.uiMaxLength = length;
    VyrFormatText(DisplayText(key), args, out, options);
    return out;
}

} // namespace cstatushonortab_detail

using namespace cstatushonortab_detail;

// A widget that is absent or of another class comes out of its cast as null, and the tab then
// gives up before connecting or writing anything. UpdateUI, Refresh and HandleEvents use these
// pointers without a test, so they may run only after this has returned true.
bool CStatusHonorTab::Create(CQelPLGui* owner)
{
    m_pRoot = owner->GetComponent("dlgHonor");
    m_pHonorExpand = dynamic_cast<gui::CButton*>(owner->GetComponent("btnHonorExpand"));
    m_pHonorReduce = dynamic_cast<gui::CButton*>(owner->GetComponent("btnHonorReduce"));
    m_pRankExpand = dynamic_cast<gui::CButton*>(owner->GetComponent("btnRankBattleExpand"));
    m_pRankReduce = dynamic_cast<gui::CButton*>(owner->GetComponent("btnRankBattleReduce"));
    m_pHonorHtml = dynamic_cast<gui::CHtmlBox*>(owner->GetComponent("htmlHonor"));
    m_pRankHtml = dynamic_cast<gui::CHtmlBox*>(owner->GetComponent("htmlRankBattle"));
    if (!m_pRoot || !m_pHonorExpand || !m_pHonorReduce || !m_pRankExpand || !m_pRankReduce || !m_pHonorHtml ||
        !m_pRankHtml)
        return false;
    m_vecSlots.push_back(m_pHonorExpand->SigClicked().Connect(this, &CStatusHonorTab::OnClickedBtnExpandHonor));
    m_vecSlots.push_back(m_pHonorReduce->SigClicked().Connect(this, &CStatusHonorTab::OnClickedBtnReduceHonor));
    m_vecSlots.push_back(m_pRankExpand->SigClicked().Connect(this, &CStatusHonorTab::OnClickedBtnExpandRankBattle));
    m_vecSlots.push_back(m_pRankReduce->SigClicked().Connect(this, &CStatusHonorTab::OnClickedBtnReduceRankBattle));
    m_pHonorExpand->SetText(DisplayText("DST_STATUS_HONOR_TITLE_HONOR").c_str());
    m_pHonorReduce->SetText(DisplayText("DST_STATUS_HONOR_TITLE_HONOR").c_str());
    m_pRankExpand->SetText(DisplayText("DST_STATUS_HONOR_TITLE_RANKBATTLE").c_str());
    m_pRankReduce->SetText(DisplayText("DST_STATUS_HONOR_TITLE_RANKBATTLE").c_str());
    UpdateUI();
    Refresh();
    return true;
}

// The bodies of these three getters stand here because turning a CButton or CHtmlBox pointer into
// a CComponent pointer needs the full classes, which the header only names.
gui::CComponent* CStatusHonorTab::HonorExpand() const
{
    return m_pHonorExpand;
}

gui::CComponent* CStatusHonorTab::HonorReduce() const
{
    return m_pHonorReduce;
}

gui::CComponent* CStatusHonorTab::HonorHtml() const
{
    return m_pHonorHtml;
}

// Lays the rank-battle part out from m_bRankBattleExpanded, so a click handler has to set the flag
// before calling this. One of its two buttons shows at a time.
void CStatusHonorTab::UpdateUI()
{
    m_pRankExpand->Show(!m_bRankBattleExpanded);
    m_pRankReduce->Show(m_bRankBattleExpanded != 0);
    // The rank-battle buttons stand where the honor buttons would.
    const CRectangle honor = m_pHonorExpand->GetPosition();
    // Both buttons go to the same place, so that a click swaps one for the other there.
    m_pRankExpand->SetPosition(20, honor.top);
    m_pRankReduce->SetPosition(20, honor.top);
    if (m_bRankBattleExpanded) {
        // The expand button is hidden in this branch, but its rectangle still gives the place. It
        // is read after the move above: with a bottom edge at 40 the text starts at 45.
        m_pRankHtml->SetPosition(50, m_pRankExpand->GetPosition().bottom + 5);
        m_pRankHtml->Show(true);
    } else {
        m_pRankHtml->Show(false);
    }
}

// Makes the three score texts first and then puts them as arguments into the rich text. At 255
// characters each they take at most 765 of its 1023, which leaves 258 for the markup around them.
void CStatusHonorTab::Refresh()
{
    const CQelRankBattle::SRecord record = CQelRankBattle::AvatarRecord();
    // counts[1] goes only into the sum: counts of 5, 2 and 3 give the arguments 10, 5 and 3.
    const std::wstring personal = StatusFormat("DST_STATUS_HONOR_PRIVATE_SCORE",
                                               {SVyrFormatArg(record.counts[0] + record.counts[1] + record.counts[2]),
                                                SVyrFormatArg(record.counts[0]), SVyrFormatArg(record.counts[2])},
                                               kScoreLength);
    const std::wstring rank =
        StatusFormat("DST_STATUS_HONOR_RANK_SCORE", {SVyrFormatArg(static_cast<int>(record.points))}, kScoreLength);
    const std::wstring trevik =
        StatusFormat("DST_STATUS_HONOR_TREVIK_SCORE", {SVyrFormatArg(Logic_GetTrevikPoint())}, kScoreLength);
    const std::wstring html = StatusFormat(
        "DST_STATUS_HONOR_HTMLTAG_RANKBATTLE",
        {SVyrFormatArg(personal.c_str()), SVyrFormatArg(rank.c_str()), SVyrFormatArg(trevik.c_str())}, kHtmlLength);
    m_pRankHtml->SetHtmlFromMemory(html.c_str(), 4096);
}

void CStatusHonorTab::HandleEvents(RWS::CMsg& msg)
{
    // These two messages make the texts again even while the tab is hidden, unlike the one below.
    if (msg.Id == g_EventRBTotalScoreUpdate || msg.Id == g_EventCharRankPointResetNfy) {
        Refresh();
    } else if (msg.Id == g_EventSobInfoUpdate && msg.pData) {
        const auto& update = *static_cast<const SQelEventSobInfoUpdate*>(msg.pData);
        // Updates for other objects are passed over, and so are those that come while the tab is
        // hidden. The two bits make the mask 0xC0000, so a type of 0x40000 passes and one of
        // 0x10000 does not.
        if (m_pRoot->IsVisibleTruly() && update.hSerialId == CQelSLGlobal::FindAvatarSerial() &&
            (update.uiUpdateType & (kRankScoreUpdate | kTrevikUpdate)) != 0)
            Refresh();
    }
}

void CStatusHonorTab::OnClickedBtnExpandHonor(gui::CComponent*)
{
    m_bHonorExpanded = 1;
    UpdateUI();
}

void CStatusHonorTab::OnClickedBtnReduceHonor(gui::CComponent*)
{
    m_bHonorExpanded = 0;
    UpdateUI();
}

// Opening needs no Refresh, because Refresh writes into the box whether it is shown or folded
// away.
void CStatusHonorTab::OnClickedBtnExpandRankBattle(gui::CComponent*)
{
    m_bRankBattleExpanded = 1;
    UpdateUI();
}

void CStatusHonorTab::OnClickedBtnReduceRankBattle(gui::CComponent*)
{
    m_bRankBattleExpanded = 0;
    UpdateUI();
}

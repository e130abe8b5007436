/*
 * Builds and runs one row of the quest list out of four widgets placed on the tree's dialog.
 * Because the widgets sit on the dialog and not inside the node, the node itself moves, shows and
 * hides them in ShowProc and HideProc and deletes them at its end. Clicks go out as requests
 * through CQelSLEventGenerator, while two events come back through HandleEvents, one for the share
 * button and one for the new mark. That mark is held both in m_bNew and in the stored quest flags,
 * and both are set and cleared here.
 */
#include "VyrClient/Client/Main/ui/quest/CQuestNode.h"

#include "VyrClient/Client/Main/ui/framework/CGuiLineTree.h"
#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Lib/QelSimulation/QelStorage/QelStorageGroupQuest.h"
#include "VyrClient/Lib/QelSimulation/QelStorage/QelStorageManager.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConcept.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Quest.h"
#include "VyrClient/Lib/QelSimulation/objects/QelAvatarRecords.h"
#include "core/QelTimer.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLQuestEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLQuestEventDef.h"
#include "gui/core/CSurfaceManager.h"
#include "gui/richtext/CHtmlDoc.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CDialog.h"
#include "gui/widgets/CPanel.h"
#include "gui/widgets/CStaticBox.h"

namespace cquestnode_detail {

constexpr unsigned int kNewColour = 0x4BDAFF, kPlainColour = 0xFEFEFE;

gui::CSurfaceManager* Surfaces()
{
    CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance();
    return guis ? guis->GetSurfaceManager() : nullptr;
}

// Gives an empty surface when there is no GUI manager, instead of calling through a null one.
gui::CSurface Page(const char* name)
{
    gui::CSurfaceManager* surfaces = Surfaces();
    return surfaces ? surfaces->GetSurface("QuestList.srf", name) : gui::CSurface();
}

// Failure outranks the cleared bit: a failed quest cannot be handed in.
struct SStateIcon {
    std::uint32_t uiBit;
    const char* pSurface;
    const char* pTip;
};
// Searched from the top, and the first matching bit wins, so the order of the rows is their
// priority. For state 0x10001 both the first and the last row match, and the fail icon is taken.
constexpr SStateIcon kStateIcons[] = {
    {0x1, "srfQuestStateFail", "DST_QUESTLIST_TIP_FAILD_QUEST"},
    {0x2, "srfQuestStateFail", "DST_QUESTLIST_TIP_ERROR_BLOCK"},
    {0x10000, "srfQuestStateReward", "DST_QUESTLIST_TIP_CLEARD_QUEST"},
};
// The fallback when no bit of the table is set; its own bit of 0 is never tested.
constexpr SStateIcon kInProgress = {0, "srfQuestStateProgress", "DST_QUESTLIST_TIP_PROGRESS_QUEST"};

// A share is taken at most once in this many milliseconds.
constexpr std::uint32_t kShareGapMs = 5000;
// The party values after which the share button is shown again: left, a member joined, a member left.
constexpr std::int32_t kPartyLeft = 1, kPartyMemberAdd = 2, kPartyMemberDel = 3;

// Null when there is no storage manager or the group is not of the quest kind. Callers test for
// that and then go without the stored mark.
CQelStorageGroupQuest* QuestMarks()
{
    CQelStorageManager* storage = CQelStorageManager::GetInstance();
    return storage ? dynamic_cast<CQelStorageGroupQuest*>(storage->GetStorageGroup(eQEL_STORAGE_GROUP_QUEST))
                   : nullptr;
}

// The millisecond tick: the shared clock, counted from an hour before its start, so that the first share
// is never within the gap of none.
std::uint32_t TickMs()
{
    return CQelTimer::GetClockMs() + 3600000u;
}

} // namespace cquestnode_detail

// The tree must not be null, as its dialog is asked for at once to be the widgets' parent. The
// rectangles below are offsets from the row's corner, and ShowProc adds the same offsets to the
// row's position.
CQuestNode::CQuestNode(CGuiLineTree* tree, const sTS_KEY& key, const std::wstring& title, std::uint32_t sortType,
                       std::uint32_t stateBits, std::uint8_t shareable, bool newRegister)
    : CGuiLineTreeNode(tree, key.tID), m_sTSKey(key), m_eSortType(sortType), m_byShareable(shareable),
      m_bNew(newRegister)
{
    using namespace cquestnode_detail;
    gui::CComponent* parent = tree->GetDialog();
    gui::CSurfaceManager* surfaces = Surfaces();
    m_pbtnTitle = new gui::CButton(CRectangle(1, 0, 204, 20), parent, surfaces, false);
    m_pbtnTitle->AddSurfaceUp(Page("srfQuestItemBack"));
    m_pbtnTitle->AddSurfaceDown(Page("srfQuestItemBack"));
    m_pbtnTitle->AddSurfaceFocus(Page("srfQuestItemBackFoc"));
    m_pbtnTitle->SetTextCoord(38, 0);
    m_pbtnTitle->SetTextDownCoordDiff(0, 1);
    m_pbtnTitle->SetTextStyle(4);
    m_wstrTitle = gui::GetHtmlFromMemoryString(title.c_str(), static_cast<int>(title.size()), false);
    // A quest whose window was never looked at stays new from one log-in to the next.
    CQelStorageGroupQuest* marks = QuestMarks();
    const CQelStorageGroupQuest::QuestFlags* stored = marks ? marks->GetQuestData(key.tID) : nullptr;
    // A missing record or missing storage counts as not new, which leaves newRegister to decide
    // alone.
    m_bNew = newRegister || (stored && stored->first);
    if (newRegister && marks)
        marks->NewQuest(key.tID, 1);
    const unsigned int colour = m_bNew ? kNewColour : kPlainColour;
    m_pbtnTitle->SetTextUpColor(colour);
    m_pbtnTitle->SetTextDownColor(colour);
    m_pbtnTitle->SetTextFocusColor(colour);
    m_pbtnTitle->SetText(m_wstrTitle.c_str());
    m_pbtnTitle->ApplyText();
    gui::CStaticBox* caption = m_pbtnTitle->GetTextComponent();
    // The hint repeats the title only where the caption is too narrow to show all of it.
    if (caption && caption->GetFitWidthToString() > caption->GetWidth())
        m_pbtnTitle->SetToolTip(m_wstrTitle);
    else
        m_pbtnTitle->DeleteToolTip();

    m_pbtnIndicator = new gui::CButton(CRectangle(204, 4, 216, 16), parent, surfaces, true);
    m_pbtnIndicator->AddSurfaceUp(Page("srfQuestIndicatorUp"));
    m_pbtnIndicator->AddSurfaceDown(Page("srfQuestIndicatorDown"));
    m_pbtnIndicator->AddSurfaceFocus(Page("srfQuestIndicatorFoc"));
    m_pbtnIndicator->SetToolTip(DisplayText("DST_QUEST_INDICATOR"));
    // Under this play concept the tracking toggle starts disabled; EnableIndicator can change that
    // later.
    if (CQelWorldConcept* concepts = CQelWorldConcept::GetInstance();
        concepts && concepts->IsActivePlayConcept(WORLD_PLAY_TIME_MACHINE))
        m_pbtnIndicator->Enable(false);

    m_pbtnShare = new gui::CButton(CRectangle(3, 3, 18, 18), parent, surfaces, false);
    m_pbtnShare->AddSurfaceUp(Page("srfQuestShareBtnUp"));
    m_pbtnShare->AddSurfaceDown(Page("srfQuestShareBtnDown"));
    m_pbtnShare->AddSurfaceFocus(Page("srfQuestShareBtnFoc"));
    m_pbtnShare->SetToolTip(DisplayText("DST_QUEST_SHARE"));

    m_ppnlState = new gui::CPanel(CRectangle(20, 3, 35, 18), parent, surfaces);

    // All four stay hidden until ShowProc places them, since their rectangles do not yet hold the
    // row's position.
    m_pbtnTitle->Show(false);
    m_pbtnIndicator->Show(false);
    m_ppnlState->Show(false);
    m_pbtnShare->Show(false);
    m_slotClick = m_pbtnTitle->SigClicked().Connect(this, &CQuestNode::OnClickTitle);
    m_slotPress = m_pbtnTitle->SigPressed().Connect(this, &CQuestNode::OnPressTitle);
    m_slotRelease = m_pbtnTitle->SigReleased().Connect(this, &CQuestNode::OnReleaseTitle);
    m_slotToggle = m_pbtnIndicator->SigToggled().Connect(this, &CQuestNode::OnToggleIndicator);
    m_slotShare = m_pbtnShare->SigClicked().Connect(this, &CQuestNode::OnClickShare);
    // Must come after m_ppnlState is made, because SetState draws the icon and hint on it.
    SetState(stateBits);
    // Linked last, since HandleEvents uses the title and share buttons and needs them to exist
    // when an event arrives.
    LinkMsg(g_EventPartyUpdateValue, nullptr, 0x8000);
    LinkMsg(g_EventShowQuestWindow_Nfy, nullptr, 0x8000);
}

CQuestNode::~CQuestNode()
{
    // Events are unlinked and the slots emptied before the buttons go, so that neither an event
    // nor a signal finds a half-destroyed row.
    UnLinkMsg(g_EventShowQuestWindow_Nfy);
    UnLinkMsg(g_EventPartyUpdateValue);
    m_slotShare = gui::CSlot();
    m_slotClick = gui::CSlot();
    m_slotPress = gui::CSlot();
    m_slotRelease = gui::CSlot();
    m_slotToggle = gui::CSlot();
    delete m_pbtnTitle;
    delete m_pbtnIndicator;
    delete m_ppnlState;
    delete m_pbtnShare;
}

void CQuestNode::SetState(std::uint32_t stateBits)
{
    using namespace cquestnode_detail;
    // Repeating the same bits costs nothing: surface and hint are rebuilt only on a change.
    if (stateBits == m_uiState)
        return;
    m_uiState = stateBits;
    const SStateIcon* icon = &kInProgress;
    for (const SStateIcon& each : kStateIcons)
        if (stateBits & each.uiBit) {
            icon = &each;
            break;
        }
    // The old icon is cleared first, because AddSurface adds to the panel's surfaces and the
    // states would otherwise pile up.
    m_ppnlState->ClearSurface();
    m_ppnlState->AddSurface(Page(icon->pSurface));
    m_ppnlState->SetToolTip(DisplayText(icon->pTip));
}

void CQuestNode::EnableIndicator(bool enable)
{
    m_pbtnIndicator->Enable(enable);
}

void CQuestNode::ShowProc()
{
    CGuiLineTreeNode::ShowProc();
    // The widgets do not follow the node by themselves, so each showing places them anew. A row at
    // (10, 40) puts its indicator at (214, 44), its title at (11, 40), its state icon at (30, 43)
    // and its share button at (13, 43).
    m_pbtnIndicator->SetPosition(m_nPosX + 204, m_nPosY + 4);
    m_pbtnTitle->SetPosition(m_nPosX + 1, m_nPosY);
    m_ppnlState->SetPosition(m_nPosX + 20, m_nPosY + 3);
    m_pbtnShare->SetPosition(m_nPosX + 3, m_nPosY + 3);
    // Sharing needs both a shareable quest and a party count of at least 2; a count of 1 keeps the
    // button hidden.
    m_pbtnShare->Show(m_byShareable && Avatar_PartyMemberCount() >= 2);
    m_pbtnIndicator->Show(true);
    m_pbtnTitle->Show(true);
    m_ppnlState->Show(true);
}

void CQuestNode::HideProc()
{
    CGuiLineTreeNode::HideProc();
    m_pbtnIndicator->Show(false);
    m_pbtnTitle->Show(false);
    m_ppnlState->Show(false);
    m_pbtnShare->Show(false);
}

// The agency answers with the progress window's data.
void CQuestNode::OnClickTitle(gui::CComponent*)
{
    CQelSLEventGenerator::ShowQuestWindow(m_sTSKey);
}

void CQuestNode::OnPressTitle(gui::CComponent*)
{
    // The title's text drops one pixel while pressed, and the indicator beside it drops with it;
    // OnReleaseTitle takes the same pixel back. The move is relative, so the two handlers must
    // stay a matching pair.
    m_pbtnIndicator->SetPosition(m_pbtnIndicator->GetPosition().left, m_pbtnIndicator->GetPosition().top + 1);
}

void CQuestNode::OnReleaseTitle(gui::CComponent*)
{
    m_pbtnIndicator->SetPosition(m_pbtnIndicator->GetPosition().left, m_pbtnIndicator->GetPosition().top - 1);
}

void CQuestNode::OnToggleIndicator(gui::CComponent*, bool down)
{
    if (down)
        CQelSLEventGenerator::ShowIndicator(m_sTSKey, 0);
    else
        CQelSLEventGenerator::HideIndicator(m_sTSKey);
}

// The agency sends the share request and says it is tried.
void CQuestNode::OnClickShare(gui::CComponent*)
{
    const std::uint32_t now = cquestnode_detail::TickMs();
    // The gap itself is still refused: after a share at tick 3610000 a click at 3615000 does
    // nothing, and one at 3615001 goes out. The subtraction is unsigned, so it also holds when the
    // tick wraps past its 32 bits.
    if (now - m_uiLastShare <= cquestnode_detail::kShareGapMs)
        return;
    // Only a share that is sent moves the mark; refused clicks do not lengthen the wait.
    m_uiLastShare = now;
    CQelSLEventGenerator::QuestShare_Nfy(m_sTSKey);
}

// The first look at the quest's window ends its new mark.
void CQuestNode::HandleEvents(RWS::CMsg& msg)
{
    using namespace cquestnode_detail;
    if (msg.Id == g_EventPartyUpdateValue && msg.pData) {
        const std::int32_t kind = static_cast<const SQelEventPartyUpdateValue*>(msg.pData)->iValueType;
        // A row that is folded away or otherwise hidden must not get its share button back alone,
        // so the title's visibility is asked first. ShowProc tests the party again when the row
        // returns.
        if ((kind == kPartyLeft || kind == kPartyMemberAdd || kind == kPartyMemberDel) && m_pbtnTitle->IsVisible())
            m_pbtnShare->Show(m_byShareable && Avatar_PartyMemberCount() >= 2);
        return;
    }
    if (msg.Id != g_EventShowQuestWindow_Nfy || !msg.pData || !m_bNew)
        return;
    if (static_cast<const SQelEventShowQuestWindow_Nfy*>(msg.pData)->sTSKey.tID != m_sTSKey.tID)
        return;
    m_bNew = false;
    // Clearing the stored flag as well keeps the row from coming up new when it is next built.
    if (CQelStorageGroupQuest* marks = QuestMarks())
        marks->NewQuest(m_sTSKey.tID, 0);
    // The text is set and applied again after the colours, in the same order as in the
    // constructor.
    m_pbtnTitle->SetTextUpColor(cquestnode_detail::kPlainColour);
    m_pbtnTitle->SetTextDownColor(cquestnode_detail::kPlainColour);
    m_pbtnTitle->SetTextFocusColor(cquestnode_detail::kPlainColour);
    m_pbtnTitle->SetText(m_wstrTitle.c_str());
    m_pbtnTitle->ApplyText();
}

// Every page is answered once: the answer forgets the request, so a reset or
// the quest's removal after it sends nothing more.
#include "VyrClient/Client/Main/ui/quest/CQuestNarrationGui.h"

#include <algorithm>
#include <cwchar>
#include <string>

#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLCinematicObject.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConcept.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Quest.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLQuestEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLQuestEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLTableRecord.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogicNames.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobAvatar.h"
#include "VyrClient/Lib/QelSimulation/state/QelSLQuestText.h"
#include "core/QelCallback.h"
#include "core/RwsDebugStream.h"
#include "core/RwsMsg.h"
#include "gui/richtext/CHtmlBox.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CStaticBox.h"
#include "presentation/core/QelPLEvent.h"
#include "presentation/core/QelPLEventGenerator.h"
#include "shared/tables/MobTable.h"
#include "shared/tables/NPCTable.h"
#include "shared/tables/QuestTextDataTable.h"

namespace cquestnarration_detail {

// Plays quest narration pages on the shared cinematic object and answers the request behind each.
// HandleEvents stores the request and passes the page to a SetUIData overload, which fills the
// widgets and sets the state. The cinematic object's update callback then runs StateUpdate, which
// drives the fade in, the text and the fade out from one clock. A click, a choice or the time
// limit leads to Done, which answers at once or, on the last page, after the closing fade.
// m_eOwner tells whose page it is, and m_iPartsShown which sides are on screen.
constexpr std::uint32_t kNoText = 0xFFFFFFFF, kNoLimit = 0xFFFFFFFF;
// Text table numbers handed to Logic_GetTableText when a speaker's name is looked up.
constexpr int kMobNames = 5, kNpcNames = 6;
constexpr float kFadeIn = 0.2f;

void Show(gui::CComponent* c, bool show)
{
    if (c)
        c->Show(show);
}

void Alpha(gui::CComponent* c, unsigned char alpha)
{
    if (c)
        c->SetAlpha(alpha, 1);
}

// Clamps at 255 before converting, because a float beyond the range of the target type has no
// defined result. A t of 0.5 gives 127.
unsigned char Ramp(float t)
{
    return static_cast<unsigned char>(t >= 1.0f ? 255 : 255.0f * t);
}

} // namespace cquestnarration_detail

// The slots tie this object to signals of the cinematic object, which is not deleted here, so they
// are released first.
CQuestNarrationGui::~CQuestNarrationGui()
{
    m_vecSlots.clear();
}

// A missing cinematic object still counts as success: pages then change the state and are refused
// when out of turn, but nothing is drawn. Each widget is optional as well, and only those present
// are connected.
bool CQuestNarrationGui::Create(CQuestGui* hub)
{
    m_pHub = hub;
    m_pCinematic = CQelPLCinematicObject::GetInstance();
    if (!m_pCinematic)
        return true;
    CQelPLCinematicObject& c = *m_pCinematic;
    if (c.m_pPCDialog)
        m_vecSlots.push_back(c.m_pPCDialog->SigMouseUp().Connect(this, &CQuestNarrationGui::OnMouseUp));
    if (c.GetRoot())
        m_vecSlots.push_back(c.GetRoot()->SigMouseUp().Connect(this, &CQuestNarrationGui::OnMouseUp));
    if (c.m_pHtmlText)
        m_vecSlots.push_back(c.m_pHtmlText->SigPageDone().Connect(this, &CQuestNarrationGui::OnHtmlPageDone));
    if (c.m_pPCHtml)
        m_vecSlots.push_back(c.m_pPCHtml->SigPageDone().Connect(this, &CQuestNarrationGui::OnHtmlPCPageDone));
    using Handler = void (CQuestNarrationGui::*)(gui::CComponent*);
    // The two tables run in step with the buttons, so entry k must be the handler that passes on
    // choice k.
    constexpr Handler kClicks[] = {&CQuestNarrationGui::OnPCCSelect1, &CQuestNarrationGui::OnPCCSelect2,
                                   &CQuestNarrationGui::OnPCCSelect3, &CQuestNarrationGui::OnPCCSelect4};
    constexpr Handler kFocus[] = {&CQuestNarrationGui::OnFocusSelect1, &CQuestNarrationGui::OnFocusSelect2,
                                  &CQuestNarrationGui::OnFocusSelect3, &CQuestNarrationGui::OnFocusSelect4};
    for (int k = 0; k < 4; ++k) {
        gui::CButton* choice = c.GetPCSelect(static_cast<unsigned char>(k));
        if (!choice)
            continue;
        m_vecSlots.push_back(choice->SigClicked().Connect(this, kClicks[k]));
        m_vecSlots.push_back(choice->SigMouseEnter().Connect(this, kFocus[k]));
    }
    return true;
}

// The kind of answer follows from m_eOwner alone, so the owner has to be right before Answer runs.
// Owners other than the speaker and the player's text give the user-select kind.
std::int32_t CQuestNarrationGui::AnswerKind() const
{
    return m_eOwner == OWNER_SPEAKER || m_eOwner == OWNER_PC_TEXT ? eTRIGGER_DIRECT_TYPE_NARRATION
                                                                  : eTRIGGER_DIRECT_TYPE_NARRATION_USER_SELECT;
}

// Sends the result for the stored request, or does nothing if there is none, which makes a second
// call harmless. Callers set m_byAccepted first and, for a choice, m_bySelection.
void CQuestNarrationGui::Answer()
{
    if (!m_pTCUnit)
        return;
    SQelEventQuestDirect_Echo echo;
    echo.pTCUnit = m_pTCUnit;
    echo.eTDType = AnswerKind();
    echo.bResult = m_byAccepted != 0;
    echo.sTSKey = m_sTSKey;
    echo.tcSelID = m_bySelection;
    // The state and the request are cleared before sending. If the echo brought the next page
    // within this same call, clearing afterwards would wipe out that page's request and state.
    m_eState = STATE_ANSWERED;
    m_pTCUnit = nullptr;
    m_sTSKey = sTS_KEY();
    CQelSLEventGenerator::QuestTriggerDirectEcho(echo);
}

void CQuestNarrationGui::HandleEvents(RWS::CMsg& msg)
{
    // This event is handled before the check for data because it needs none. It refuses a page
    // that is showing or shown and fades out both sides. During the opening or closing fade it is
    // ignored.
    if (msg.Id == g_EventESCinNarrationMode) {
        if (m_eState == STATE_SHOWING || m_eState == STATE_SHOWN) {
            m_byAccepted = 0;
            SetState(STATE_END, OWNER_ALL);
        }
        return;
    }
    if (!msg.pData)
        return;
    if (msg.Id == g_EventQuestDirectForward) {
        const auto* forward = static_cast<const SQelEventQuestDirect_Forward*>(msg.pData);
        if (forward->eTDType != eTRIGGER_DIRECT_TYPE_NARRATION &&
            forward->eTDType != eTRIGGER_DIRECT_TYPE_NARRATION_USER_SELECT)
            return;
        const bool choice = forward->eTDType == eTRIGGER_DIRECT_TYPE_NARRATION_USER_SELECT;
        const std::int32_t progress =
            choice ? static_cast<std::int32_t>(forward->uEvtInfoData.sNarrationUserSelect.eProgState)
                   : static_cast<std::int32_t>(forward->uEvtInfoData.sNarration.eProgState);
        // Progress 0 and 3 both begin a narration, here and in both SetUIData overloads. The value
        // 1 is the one the reset branch below passes over, so starting a narration does not count
        // there as a reason to abort.
        if (progress == 0 || progress == 3)
            CQelPLEventGenerator::ResetCinematic(1);
        // The request and its key are stored before SetUIData, since a page that comes out of turn
        // is answered from inside it.
        m_pTCUnit = forward->pTCUnit;
        if (choice) {
            m_sTSKey = forward->uEvtInfoData.sNarrationUserSelect.sTSKey;
            SetUIData(&forward->uEvtInfoData.sNarrationUserSelect);
        } else {
            m_sTSKey = forward->uEvtInfoData.sNarration.sTSKey;
            SetUIData(&forward->uEvtInfoData.sNarration);
        }
    } else if (msg.Id == g_EventResetCinematic) {
        if (*static_cast<const std::uint32_t*>(msg.pData) != 1 && m_eState != STATE_IDLE)
            Abort();
    } else if (msg.Id == g_EventTSRemovingVURQuest_Nfy) {
        // Only the removal of the quest behind the current request aborts. Answer puts the key
        // back to its default, so the former quest is no longer remembered after an answer.
        if (static_cast<const SQelEventTSRemovingVURQuest_Nfy*>(msg.pData)->tId == m_sTSKey.tID)
            Abort();
    }
}

// Shows the text parts of one side and moves the focus to it, without hiding the other side. On a
// choice page the player's text box is hidden. Other owner values change nothing.
void CQuestNarrationGui::ShowOwnerParts(OWNERTYPE owner)
{
    using cquestnarration_detail::Show;
    if (!m_pCinematic)
        return;
    CQelPLCinematicObject& c = *m_pCinematic;
    if (owner == OWNER_PC_SELECT) {
        Show(c.m_pPCHtml, false);
        Show(c.m_pPCName, true);
        c.SetFocusOnNPCBar(0);
    } else if (owner == OWNER_PC_TEXT) {
        Show(c.m_pPCHtml, true);
        Show(c.m_pPCName, true);
        c.SetFocusOnNPCBar(0);
    } else if (owner == OWNER_SPEAKER) {
        Show(c.m_pHtmlText, true);
        c.SetFocusOnNPCBar(1);
    }
}

// Takes a text page: progress 0 or 3 opens with a fade, 2 without a text closes the narration, and
// the rest continue on the parts already open. The request must be stored beforehand.
void CQuestNarrationGui::SetUIData(const SQelEventQuestNarrationDialog_Req* page)
{
    using namespace cquestnarration_detail;
    const std::int32_t progress = static_cast<std::int32_t>(page->eProgState);
    if (m_eState == STATE_IDLE && progress != 0 && progress != 3) {
        // A continuing page with no narration begun is refused. The owner is set only so that
        // AnswerKind picks the narration kind.
        m_eOwner = OWNER_PC_TEXT;
        m_byAccepted = 0;
        Answer();
        // Departure [refused-page-stays-idle]: the refusal's answer leaves the narration idle, not
        // answered, so a later middle page is refused too instead of shown with no narration begun.
        m_eState = STATE_IDLE;
        return;
    }
    m_iProgress = progress;
    m_iTextDir = static_cast<std::int32_t>(page->eDialogDirType);
    const std::int32_t type = static_cast<std::int32_t>(page->eOwnerType);
    // Types 0 and 1 are an NPC and a mob and both speak from the speaker's side, while 2 is the
    // player. Another type is reported below, and the page still goes on with OWNER_NONE.
    OWNERTYPE owner = type == 0 || type == 1 ? OWNER_SPEAKER : type == 2 ? OWNER_PC_TEXT : OWNER_NONE;
    if (owner == OWNER_NONE)
        RWS_ASSERT(false, "CQuestNarrationGui::SetUIData : Invalid eOwnerType, tcID : " << page->sTSKey.tID);
    if (progress == 0 || progress == 3) {
        SetState(STATE_BEGIN, owner);
    } else if (progress == 2 && page->uiDialog == kNoText) {
        // A last page without words counts as accepted and goes straight to the closing fade,
        // whose end sends the answer.
        m_byAccepted = 1;
        SetState(STATE_END, owner);
        // When this owner's page is already being shown, the clock runs on. Otherwise the parts
        // are shown and the clock restarts, since the text effects are timed from zero. No opening
        // fade is played.
        return;
    } else if (!(m_eState == STATE_SHOWING && m_eOwner == owner)) {
        ShowOwnerParts(owner);
        if (m_pCinematic)
            m_pCinematic->m_fFadeClock = 0.0f;
        m_eState = STATE_SHOWING;
        m_eOwner = owner;
    }
    if (!m_pCinematic)
        return;
    CQelPLCinematicObject& c = *m_pCinematic;
    if (type == 0 || type == 1) {
        // The two records are cast to their common base so that one variable serves both tables.
        // The picture and the name are read through it.
        const sBOT_TBLDAT* record =
            type == 0 ? static_cast<const sBOT_TBLDAT*>(
                            SLFindTableRecord<sNPC_TBLDAT>(CTableContainer::TABLE_NPC, page->uiOwnerIdx))
                      : static_cast<const sBOT_TBLDAT*>(
                            SLFindTableRecord<sMOB_TBLDAT>(CTableContainer::TABLE_MOB, page->uiOwnerIdx));
        if (record) {
            // If the picture for the requested state cannot be set, the one for state 0 is tried.
            if (!c.SetImageTexture(record->szILLust, static_cast<int>(page->eOwnerState)))
                c.SetImageTexture(record->szILLust, 0);
            c.ShowImage(1);
            std::wstring name;
            Logic_GetTableText(type == 0 ? kNpcNames : kMobNames, record->Name, name);
            c.SetName(name.c_str());
        }
    } else {
        CQelSob* avatar = CQelSLGlobal::FindAvatar();
        c.SetPCName(avatar ? Logic_GetName(avatar) : L"");
        // An earlier choice page may have left its buttons and highlight visible, so a text page
        // hides them.
        for (int k = 0; k < 4; ++k)
            Show(c.GetPCSelect(static_cast<unsigned char>(k)), false);
        Show(c.m_pPCSelectFocus, false);
    }
    gui::CHtmlBox* box = owner == OWNER_SPEAKER ? c.m_pHtmlText : c.m_pPCHtml;
    if (box) {
        // Direction 0 shows the text at once, and 1 starts it transparent for IngStateDirection to
        // fade in. Other values turn on the interval display, beginning with one character.
        if (m_iTextDir == 0 || m_iTextDir == 1) {
            box->SetAlpha(m_iTextDir == 0 ? 255 : 0, 1);
            box->SetIntervalTextDisable();
        } else {
            box->SetIntervalTextEnable(0.025f);
            box->SetPresentNum(1);
        }
    }
    if (owner == OWNER_SPEAKER) {
        const std::int32_t gui = static_cast<std::int32_t>(page->eGUIType);
        if (gui == 0 || gui == 1)
            c.SetBalloonType(gui);
    }
    const auto* text =
        SLFindTableRecord<sQUEST_TEXT_DATA_TBLDAT>(CTableContainer::TABLE_QUEST_TEXT_DATA, page->uiDialog);
    std::wstring words;
    // An unknown id is replaced by a line naming it, so the page can still be read and answered.
    // The id kNoText is no error: it hides the balloon and leaves the text untouched.
    if (text) {
        words = text->wstrText;
    } else if (page->uiDialog != kNoText) {
        wchar_t line[256];
        std::swprintf(line, 256, L"QuestTextTable (%u) is missing", page->uiDialog);
        words = line;
    }
    if (!text && page->uiDialog == kNoText)
        Show(c.m_pBalloon, false);
    else if (owner == OWNER_SPEAKER)
        c.SetHtmlText(words.c_str(), static_cast<int>(words.size()));
    else
        c.SetPCMessage(words.c_str(), static_cast<int>(words.size()));
    // The page is done one second before its lifetime ends: 5000 ms gives a limit of 4000, and
    // StateUpdate acts on the first update beyond it.
    m_uiLimit = page->uiMaxLifeTime - 1000u;
    m_uiElapsed = 0;
}

void CQuestNarrationGui::SetUIData(const SQelEventQuestNarrationUserSelectDialog_Req* page)
{
    using namespace cquestnarration_detail;
    const std::int32_t progress = static_cast<std::int32_t>(page->eProgState);
    if (m_eState == STATE_IDLE && progress != 0 && progress != 3) {
        // The owner makes AnswerKind give the user-select kind, and 255 stands for no selection,
        // as in Abort.
        m_eOwner = OWNER_PC_SELECT;
        m_byAccepted = 0;
        m_bySelection = 255;
        Answer();
        // Departure [refused-page-stays-idle]: as for a narration page.
        m_eState = STATE_IDLE;
        return;
    }
    m_iProgress = progress;
    // -1 matches none of the text effects, so IngStateDirection marks the page as shown on its
    // first update.
    m_iTextDir = -1;
    if (progress == 0 || progress == 3) {
        SetState(STATE_BEGIN, OWNER_PC_SELECT);
    } else if (!(m_eState == STATE_SHOWING && m_eOwner == OWNER_PC_SELECT)) {
        ShowOwnerParts(OWNER_PC_SELECT);
        if (m_pCinematic)
            m_pCinematic->m_fFadeClock = 0.0f;
        m_eState = STATE_SHOWING;
        m_eOwner = OWNER_PC_SELECT;
    }
    // A choice has no time limit and waits for the player.
    m_uiLimit = kNoLimit;
    m_uiElapsed = 0;
    if (!m_pCinematic)
        return;
    CQelPLCinematicObject& c = *m_pCinematic;
    CQelSob* avatar = CQelSLGlobal::FindAvatar();
    c.SetPCName(avatar ? Logic_GetName(avatar) : L"");
    // There are four choice buttons, so further branches are left out: with six branches, the
    // first four are offered.
    const int count = std::min(page->nBranchCnt, 4);
    for (int i = 0; i < count; ++i) {
        const auto& branch = page->asBranchInfo.asBranch[i];
        std::wstring text;
        if (!SLQuestPlainText(branch.uiBranchText, text)) {
            wchar_t line[64];
            std::swprintf(line, 64, L"QuestTextTable : %u idx is Invalid", branch.uiBranchText);
            text = line;
        }
        c.SetPCSelect(static_cast<unsigned char>(i), text);
        // The branch id is kept at the index of its button, which lets OnPCCSelect turn a click
        // into the id to send.
        m_abyBranch[i] = branch.tcID;
    }
    const int frame = c.m_pPCDialog ? c.m_pPCDialog->GetHeight() - 19 : 0;
    // The region is divided by all the branches, though at most four are shown.
    c.SetPCSelectRegion(static_cast<unsigned char>(page->nBranchCnt), static_cast<unsigned char>(frame), 1);
    // The first branch is selected and highlighted from the start. Hovering later moves the
    // highlight only, and a click sets the selection.
    m_bySelection = m_abyBranch[0];
    c.SetPCSelectValue(0);
    Show(c.m_pPCSelectFocus, true);
}

// Brings bars and background to their end position without waiting for the clock, using the same
// final arguments for the background as the last step of a fade.
void CQuestNarrationGui::BarsAtOnce(bool shown)
{
    if (!m_pCinematic)
        return;
    if (shown) {
        m_pCinematic->CinematicFadeIn(0, 1);
        m_pCinematic->CinematicBackFadeIn(1, 0.0f);
    } else {
        m_pCinematic->CinematicFadeOut(0, 1);
        m_pCinematic->CinematicBackFadeOut(1, 0.0f);
    }
}

// Runs the entry work of a state and then stores state and owner. Asking for the pair already held
// does nothing, so a repeated request to end does not restart the fade. Some steps write m_eState
// directly where no entry work is wanted.
void CQuestNarrationGui::SetState(STATE state, OWNERTYPE owner)
{
    using namespace cquestnarration_detail;
    if (state == m_eState && owner == m_eOwner)
        return;
    CDialogManager* dialogs = CDialogManager::GetInstance();
    CQelWorldConcept* concepts = CQelWorldConcept::GetInstance();
    CQelPLCinematicObject* c = m_pCinematic;
    switch (state) {
    case STATE_IDLE:
        m_iPartsShown = 0;
        if (c && c->m_pHtmlText)
            c->m_pHtmlText->SetIntervalTextDisable();
        if (dialogs)
            dialogs->OffMode();
        if (c) {
            c->SwitchDialog(false);
            // The update function is removed before its callback is deleted, so the manager is no
            // longer asked to run an object whose callback is gone.
            CQelPLGuiManager::GetInstance()->RemoveUpdateFunc(c);
            delete c->m_pUpdateCallback;
            c->m_pUpdateCallback = nullptr;
        }
        // The ordinary dialogs are reopened only after narration mode has been left.
        if (dialogs) {
            dialogs->OpenGMDialog();
            dialogs->OpenDefaultDialog();
        }
        if (concepts)
            concepts->RemoveWorldPlayConcept(WORLD_PLAY_DIRECT);
        break;
    case STATE_BEGIN:
        // Mode, play concept and dialog are switched on once per narration. A further opening page
        // finds the mode already set and skips this, which keeps the concept paired with its
        // single removal in STATE_IDLE.
        if (dialogs && dialogs->GetMode() != CDialogManager::DIALOGMODE_NARRATION) {
            dialogs->OnMode(CDialogManager::DIALOGMODE_NARRATION);
            if (concepts)
                concepts->AddWorldPlayConcept(WORLD_PLAY_DIRECT);
            if (c)
                c->SwitchDialog(true);
        }
        if (c) {
            if (owner == OWNER_SPEAKER) {
                c->SetFocusOnNPCBar(1);
                // Bars and background are put in their hidden position only if the player's side
                // is not on screen. Otherwise they are already in use, and resetting them would
                // make them jump.
                if ((m_iPartsShown & (OWNER_PC_TEXT | OWNER_PC_SELECT)) == 0) {
                    c->CinematicFadeOut(0, 1);
                    c->CinematicBackFadeOut(1, 0.0f);
                    Show(c->m_pPCDialog, false);
                }
                // The text stays hidden until the frame has faded in, when BeginStateDirection
                // shows it through ShowOwnerParts.
                Show(c->m_pHtmlText, false);
                Show(c->m_pStaticText, false);
                Show(c->m_pImageFrame, true);
                c->ShowImage(0);
                Show(c->m_pBalloon, true);
                Alpha(c->m_pImageFrame, 0);
                c->SetImageAlpha(0);
            } else {
                // Departure [unknown-owner-plays-as-player]: a page of an unknown owner begins, fades and ends
                // as the player's own, so its last page still ends the narration and leaves narration mode.
                c->SetFocusOnNPCBar(0);
                if ((m_iPartsShown & OWNER_SPEAKER) == 0) {
                    c->CinematicFadeOut(0, 1);
                    c->CinematicBackFadeOut(1, 0.0f);
                    Show(c->m_pImageFrame, false);
                }
                Show(c->m_pPCHtml, false);
                Show(c->m_pPCName, true);
                Show(c->m_pPCSelectFocus, false);
                Show(c->m_pPCDialog, true);
            }
            // The owner's bit is added after the test above, which has to see what was on screen
            // before this page.
            m_iPartsShown |= owner;
            c->m_fFadeClock = 0.0f;
            CQelPLGuiManager::GetInstance()->AddUpdateFunc(c);
            // The previous callback is deleted first, so repeated openings leave one callback in
            // place.
            delete c->m_pUpdateCallback;
            c->m_pUpdateCallback = new CQelCallbackWidget1<CQuestNarrationGui>(this, &CQuestNarrationGui::StateUpdate);
        } else {
            m_iPartsShown |= owner;
        }
        break;
    case STATE_SHOWING:
        ShowOwnerParts(owner);
        if (c)
            c->m_fFadeClock = 0.0f;
        break;
    case STATE_END:
        if (c) {
            // OWNER_ALL is narrowed to the sides that are on screen. The parts concerned are made
            // opaque, so the closing fade starts from full even if the page was cut short.
            const bool speaker = owner == OWNER_SPEAKER || (owner == OWNER_ALL && (m_iPartsShown & OWNER_SPEAKER));
            const bool player = owner == OWNER_PC_TEXT || owner == OWNER_PC_SELECT ||
                                (owner == OWNER_ALL && (m_iPartsShown & (OWNER_PC_TEXT | OWNER_PC_SELECT)));
            if (speaker) {
                Alpha(c->m_pImageFrame, 255);
                c->SetImageAlpha(255);
            }
            if (player)
                Alpha(c->m_pPCDialog, 255);
            // The bars close together with the last side on screen. If a speaker's page ends while
            // the player's side is open, they stay. When they are to close, they are first brought
            // fully in, so the fade has a fixed starting point.
            const bool alone = owner == OWNER_ALL ||
                               (owner == OWNER_SPEAKER && !(m_iPartsShown & (OWNER_PC_TEXT | OWNER_PC_SELECT))) ||
                               (owner != OWNER_SPEAKER && !(m_iPartsShown & OWNER_SPEAKER));
            if (alone)
                BarsAtOnce(true);
            c->m_fFadeClock = 0.0f;
        }
        break;
    default: break;
    }
    m_eState = state;
    m_eOwner = owner;
}

// One step of the opening fade, with t running from 0 to 1. The bars move only if the other side
// is not on screen, since otherwise they are already in. StateUpdate has checked that the
// cinematic object exists.
void CQuestNarrationGui::BeginStateDirection(float t)
{
    using namespace cquestnarration_detail;
    CQelPLCinematicObject& c = *m_pCinematic;
    const bool done = t >= 1.0f;
    const bool speaker = m_eOwner == OWNER_SPEAKER;
    const bool alone =
        speaker ? !(m_iPartsShown & (OWNER_PC_TEXT | OWNER_PC_SELECT)) : !(m_iPartsShown & OWNER_SPEAKER);
    if (alone) {
        c.CinematicFadeIn(1, done ? 1 : 0);
        c.CinematicBackFadeIn(done ? 1 : 0, done ? 0.0f : t);
    }
    const unsigned char a = Ramp(t);
    if (speaker) {
        Alpha(c.m_pImageFrame, a);
        c.SetImageAlpha(a);
    } else {
        Alpha(c.m_pPCDialog, a);
    }
    if (!done)
        return;
    // The words appear once the frame is fully visible. The clock restarts because the text fade
    // counts from zero, and the state is written directly because SetState would repeat these two
    // steps.
    ShowOwnerParts(m_eOwner);
    c.m_fFadeClock = 0.0f;
    m_eState = STATE_SHOWING;
}

void CQuestNarrationGui::IngStateDirection(float t)
{
    CQelPLCinematicObject& c = *m_pCinematic;
    gui::CHtmlBox* box = m_eOwner == OWNER_SPEAKER ? c.m_pHtmlText : c.m_pPCHtml;
    // In this mode the box is driven by the clock, and the state changes to shown through
    // PageDone, not here.
    if (m_iTextDir == 2) {
        if (box)
            box->Update(t);
    } else if (m_iTextDir == 1) {
        // The text fades in until t is 0.2: at 0.1 the alpha is 127. After that it is set to 255,
        // so no rounding or skipped update leaves it dim.
        if (t < cquestnarration_detail::kFadeIn) {
            if (box)
                box->SetAlpha(static_cast<unsigned char>(255.0f * t / cquestnarration_detail::kFadeIn), 1);
            return;
        }
        if (box)
            box->SetAlpha(255, 1);
        m_eState = STATE_SHOWN;
    } else if (m_iTextDir == 0) {
        if (t >= 1.0f)
            m_eState = STATE_SHOWN;
    } else {
        m_eState = STATE_SHOWN;
    }
}

// One step of the closing fade, then the answer and the clean-up. Which sides are visible is read
// at the top, before the clean-up clears their bits.
void CQuestNarrationGui::EndStateDirection(float t)
{
    using namespace cquestnarration_detail;
    CQelPLCinematicObject& c = *m_pCinematic;
    const bool speakerShown = (m_iPartsShown & OWNER_SPEAKER) != 0;
    const bool playerShown = (m_iPartsShown & (OWNER_PC_TEXT | OWNER_PC_SELECT)) != 0;
    if (t < 1.0f) {
        // Runs opposite to the opening: at t = 0.25 the alpha is 191.
        const unsigned char a = static_cast<unsigned char>(255.0f - 255.0f * t);
        const bool bars = m_eOwner == OWNER_ALL || (m_eOwner == OWNER_SPEAKER ? !playerShown : !speakerShown);
        if (bars) {
            c.CinematicFadeOut(1, 0);
            c.CinematicBackFadeOut(0, t);
        }
        if (m_eOwner == OWNER_SPEAKER || (m_eOwner == OWNER_ALL && speakerShown)) {
            Alpha(c.m_pImageFrame, a);
            c.SetImageAlpha(a);
        }
        if (m_eOwner == OWNER_PC_TEXT || m_eOwner == OWNER_PC_SELECT || (m_eOwner == OWNER_ALL && playerShown))
            Alpha(c.m_pPCDialog, a);
        return;
    }
    // The owner is copied because Answer sends an event. A new page taken in during that call
    // could change m_eOwner, while the clean-up below belongs to the page that has just ended.
    const OWNERTYPE owner = m_eOwner;
    Answer();
    const auto hide = [&] {
        c.CinematicFadeOut(1, 1);
        c.CinematicBackFadeOut(1, 0.0f);
    };
    if (owner == OWNER_SPEAKER) {
        m_iPartsShown &= ~OWNER_SPEAKER;
        Alpha(c.m_pImageFrame, 0);
        c.SetImageAlpha(0);
        // If the player's side is still on screen, the bars stay and the state remains answered,
        // waiting for the next page. Only when the last side goes does the narration turn idle and
        // release the mode.
        if (!playerShown) {
            hide();
            SetState(STATE_IDLE, OWNER_NONE);
        }
    } else if (owner == OWNER_ALL) {
        hide();
        Alpha(c.m_pImageFrame, 0);
        c.SetImageAlpha(0);
        Alpha(c.m_pPCDialog, 0);
        SetState(STATE_IDLE, OWNER_NONE);
    } else {
        // Departure [unknown-owner-plays-as-player]: an unknown owner's page ends as the player's.
        m_iPartsShown &= ~(OWNER_PC_TEXT | OWNER_PC_SELECT);
        Alpha(c.m_pPCDialog, 0);
        if (!speakerShown) {
            hide();
            SetState(STATE_IDLE, OWNER_NONE);
        }
    }
}

// Stops without a closing fade. The answer must come before SetState, which changes the owner that
// AnswerKind reads. If the page was already answered, only the clean-up takes place.
void CQuestNarrationGui::Abort()
{
    m_byAccepted = 0;
    m_bySelection = 255;
    Answer();
    SetState(STATE_IDLE, OWNER_NONE);
}

// A page before the last is answered at once and stays on screen until the next arrives. The last
// one first fades out, and EndStateDirection answers when the fade is over.
void CQuestNarrationGui::Done()
{
    m_byAccepted = 1;
    if (IsLastPage())
        SetState(STATE_END, m_eOwner);
    else
        Answer();
}

int CQuestNarrationGui::StateUpdate(unsigned int elapsedMs)
{
    if (!m_pCinematic || m_eState == STATE_IDLE || m_eState == STATE_ANSWERED)
        return 1;
    // The clock is read once, and one stage runs per update. A stage that finishes sets it back to
    // zero for the next one.
    const float t = m_pCinematic->m_fFadeClock;
    if (m_eState == STATE_BEGIN)
        BeginStateDirection(t);
    else if (m_eState == STATE_SHOWING)
        IngStateDirection(t);
    else if (m_eState == STATE_END)
        EndStateDirection(t);
    // Checked again because the closing step may just have answered or gone idle, and such a page
    // must not run into its time limit.
    if (m_eState == STATE_IDLE || m_eState == STATE_ANSWERED || m_uiLimit == cquestnarration_detail::kNoLimit)
        return 1;
    m_uiElapsed += elapsedMs;
    if (m_uiElapsed > m_uiLimit) {
        // The limit is cleared before Done, so a page that stays on screen after its answer cannot
        // expire again.
        m_uiLimit = cquestnarration_detail::kNoLimit;
        m_uiElapsed = 0;
        Done();
    }
    return 1;
}

// A choice page ignores clicks outside its buttons. On other pages, a click on a finished text
// completes the page, while one during the text only hurries it along.
void CQuestNarrationGui::OnMouseUp(const CKey&)
{
    if (m_eOwner == OWNER_PC_SELECT || !m_pCinematic)
        return;
    if (m_eState == STATE_SHOWN) {
        Done();
    } else if (m_eState == STATE_SHOWING) {
        if (m_iTextDir == 2 && m_pCinematic->m_pHtmlText)
            m_pCinematic->m_pHtmlText->SetSkipPage();
        else if (m_iTextDir == 1)
            m_pCinematic->m_fFadeClock = cquestnarration_detail::kFadeIn;
    }
}

void CQuestNarrationGui::PageDone(gui::CHtmlBox* box, int page)
{
    if (m_eState != STATE_SHOWING || !box)
        return;
    // Pages count from zero: with three, the ends of 0 and 1 turn to the next, and the end of 2
    // marks the text as shown. Signals outside STATE_SHOWING are ignored.
    if (page + 1 < box->GetIntervalPageNums())
        box->SetNextPage();
    else
        m_eState = STATE_SHOWN;
}

void CQuestNarrationGui::OnHtmlPageDone(int page)
{
    PageDone(m_pCinematic ? m_pCinematic->m_pHtmlText : nullptr, page);
}

void CQuestNarrationGui::OnHtmlPCPageDone(int page)
{
    PageDone(m_pCinematic ? m_pCinematic->m_pPCHtml : nullptr, page);
}

void CQuestNarrationGui::OnPCCSelect(int choice)
{
    // The id is stored before Done, which may send it straight away. The buttons are then
    // disabled, so the same page does not take a second choice.
    m_bySelection = m_abyBranch[choice];
    Done();
    if (m_pCinematic)
        m_pCinematic->DisableAllPCSelect();
}

// Moves the highlight only. The id to be sent stays as it was until a button is clicked.
void CQuestNarrationGui::OnFocusSelect(int choice)
{
    if (m_pCinematic)
        m_pCinematic->SetPCSelectValue(static_cast<unsigned char>(choice));
}

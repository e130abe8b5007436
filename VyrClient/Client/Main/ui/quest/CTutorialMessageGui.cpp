/*
 * Shows the tutorial's guide text over a background movie and passes a click on it to the running
 * tutorial as a request for the next step. Messages set the skin offsets, start a text's fade or
 * record a colour change, and Update moves the movie, the colour clock and the fade forward. The
 * fade state also remembers whether a text is showing, which decides if the background has to be
 * loaded again. Messages are linked only once Create has found the page's parts, because the
 * handlers use them directly.
 */
#include "VyrClient/Client/Main/ui/quest/CTutorialMessageGui.h"

#include <cstdio>
#include <string>

#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/quest/CTutorialMovie.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConcept.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLTutorialEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLTutorialEventId.h"
#include "VyrClient/Lib/QelSimulation/triggers/QelWorldConceptTutorial.h"
#include "gui/richtext/CHtmlBox.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CFlash.h"
#include "shared/tables/QuestTextDataTable.h"
#include "shared/tables/TableContainer.h"

namespace ctutorialmessage_detail {

RWS::CEventId* const kMessages[] = {&g_EventTLDefaultSkin, &g_EventTLGuideMsg_ShowHide, &g_EventTLGuideMsg_ChangeColor};

// Null when there is no concept manager, no tutorial controller or one of another type; the cast
// passes a null controller through, so callers test one pointer.
CQelWorldConceptTutorial* Tutorial()
{
    CQelWorldConcept* concepts = CQelWorldConcept::GetInstance();
    CQelWorldConceptController* controller =
        concepts ? concepts->GetWorldConceptController(WORLD_PLAY_TUTORIAL) : nullptr;
    return dynamic_cast<CQelWorldConceptTutorial*>(controller);
}

// The quest text of the index, or the line that says it is missing.
std::wstring QuestText(unsigned int index)
{
    CTableContainer* tables = API_GetTableContainer();
    CTable* texts = tables ? tables->GetTable(CTableContainer::TABLE_QUEST_TEXT_DATA) : nullptr;
    if (const auto* text = texts ? static_cast<const sQUEST_TEXT_DATA_TBLDAT*>(texts->FindData(index)) : nullptr)
        return text->wstrText;
    wchar_t missing[257];
    std::swprintf(missing, 257, L"Not exist quest text table data of index : %u", index);
    return missing;
}

} // namespace ctutorialmessage_detail

CTutorialMessageGui::CTutorialMessageGui(const char* name) : CQelPLGui(name) {}

CTutorialMessageGui::~CTutorialMessageGui() = default;

int CTutorialMessageGui::Create()
{
    m_pRoot = CTutorialMovie::CreatePage(*this, "gui\\TutorialMessage.frm", "flaExample", m_pFlash);
    m_pMessage = dynamic_cast<gui::CHtmlBox*>(GetComponent("hbxMessage"));
    m_pSkip = dynamic_cast<gui::CButton*>(GetComponent("btnSkip"));
    // A page without the text box or the button fails here after CreatePage has already put the
    // dialog on the update list. Destroy therefore leaves that list whether or not messages were
    // linked.
    if (!m_pRoot || !m_pMessage || !m_pSkip)
        return 0;
    m_vecSlots.push_back(m_pRoot->SigMove().Connect(this, &CTutorialMessageGui::OnMove));
    m_vecSlots.push_back(m_pSkip->SigClicked().Connect(this, &CTutorialMessageGui::OnClicked_Skip));
    for (RWS::CEventId* id : ctutorialmessage_detail::kMessages)
        LinkMsg(*id, nullptr, 0x8000);
    m_bLinked = true;
    Show(false);
    return 1;
}

void CTutorialMessageGui::Destroy()
{
    CTutorialMovie::LeaveUpdates(*this);
    if (m_bLinked) {
        for (RWS::CEventId* id : ctutorialmessage_detail::kMessages)
            UnLinkMsg(*id);
        m_bLinked = false;
    }
    m_vecSlots.clear();
    DestroyComponents();
    CQelPLGui::Destroy();
}

void CTutorialMessageGui::Update(float elapsed)
{
    if (!IsShow())
        return;
    m_pFlash->Update(elapsed);
    if (m_fColorTime > 0.0f && m_fColorElapsed < m_fColorTime)
        m_fColorElapsed += elapsed;
    // The fade works on the text box, not on the movie. Its end unloads the background but does
    // not close the dialog.
    if (m_Fade.Apply(elapsed, *m_pMessage))
        m_pFlash->Unload();
}

void CTutorialMessageGui::HandleEvents(RWS::CMsg& msg)
{
    if (!msg.pData)
        return;
    if (msg.Id == g_EventTLDefaultSkin) {
        const auto& skin = *static_cast<const SQelEventTLDefaultSkin*>(msg.pData);
        m_vTextOffset = skin.vFontOffset;
        m_vFrameOffset = skin.vMsgLayerOffset;
    } else if (msg.Id == g_EventTLGuideMsg_ShowHide) {
        const auto& guide = *static_cast<const SQelEventTLGuideMsg_ShowHide*>(msg.pData);
        ShowMessage(guide.uiTextTblIdx, guide.fFadeInOutTime, guide.bShow != 0);
    } else if (msg.Id == g_EventTLGuideMsg_ChangeColor) {
        const auto& change = *static_cast<const SQelEventTLGuideMsg_ChangeColor*>(msg.pData);
        m_fColorTime = change.fFadeInOutTime;
        m_fColorElapsed = 0.0f;
        // The last target becomes the new start, even when the earlier change had not run its full
        // time.
        m_rgbFrom = m_rgbTo;
        m_rgbTo = change.rgbFontColor;
    }
}

void CTutorialMessageGui::ShowMessage(unsigned int text, float fadeTime, bool show)
{
    CDialogManager* dialogs = CDialogManager::GetInstance();
    const CQelWorldConceptTutorial* tutorial = ctutorialmessage_detail::Tutorial();
    // During a skip there is no fade to wait for. The zero-time start cancels a running fade and
    // marks the text as hidden, so the next show loads the background again; as such a fade
    // reports no end, the dialog is closed here.
    if (!show && tutorial && tutorial->IsStepSkipping()) {
        m_Fade.Start(0.0f, false);
        if (dialogs)
            dialogs->CloseDialog(kDialogId);
        return;
    }
    // Only the change from hidden to showing loads the movie and sizes the box; a show that
    // follows a show just swaps the text. A 400 by 200 movie gives a box of 375 by 180.
    if (show && !m_Fade.IsShowing()) {
        CTutorialMovie::LoadAndPlay(*m_pFlash, "Tu_bg.swf");
        const CRectangle frame = m_pFlash->GetFrameResolution();
        m_pMessage->SetPosition(CRectangle(0, 0, frame.GetWidth() - 25, frame.GetHeight() - 20));
        LayOut();
    }
    m_pMessage->Clear();
    const std::wstring words = ctutorialmessage_detail::QuestText(text);
    m_pMessage->SetHtmlFromMemory(words.c_str(), static_cast<int>(words.size()));
    // Started after the test above, because Start overwrites the flag that IsShowing reads. A hide
    // comes through here too: its text is set and then faded out.
    m_Fade.Start(fadeTime, show);
    if (dialogs)
        dialogs->OpenDialog(kDialogId);
}

int CTutorialMessageGui::SwitchDialog(bool open)
{
    // Closing only hides the dialog; the movie is not unloaded here, unlike in
    // CTutorialMovie::Switch.
    Show(open);
    return 1;
}

void CTutorialMessageGui::OnMove(int, int)
{
    LayOut();
}

void CTutorialMessageGui::OnClicked_Skip(gui::CComponent*)
{
    if (CQelWorldConceptTutorial* tutorial = ctutorialmessage_detail::Tutorial())
        tutorial->NextStep();
}

// The skip button covers the whole message.
void CTutorialMessageGui::LayOut()
{
    const CRectangle frame = m_pFlash->GetFrameResolution();
    const int w = frame.GetWidth(), h = frame.GetHeight();
    const CRectangle screen = CTutorialMovie::Screen();
    const int left = static_cast<int>(m_vFrameOffset.x) + (screen.GetWidth() - w) / 2;
    const int top = static_cast<int>(m_vFrameOffset.y) + screen.GetHeight() / 2;
    m_pRoot->SetPosition(CRectangle(left, top, left + w, top + h));
    m_pSkip->SetPosition(CRectangle(0, 0, w, h));
    m_pFlash->SetPosition(CRectangle(0, 0, w, h));
    const CRectangle box = m_pMessage->GetPosition();
    // The box is centred on the screen and then made relative to the root by taking off its
    // corner. On a 1280 wide screen with a 400 wide movie, a 375 wide box and no offsets, left is
    // 440 and x is 452 - 440 = 12.
    const int x = static_cast<int>(m_vTextOffset.x) + (screen.GetWidth() - box.GetWidth()) / 2 - left;
    const int y = static_cast<int>(m_vTextOffset.y) + screen.GetHeight() / 2 - top;
    m_pMessage->SetPosition(x, y);
}

// The petition form.
#include "VyrClient/Client/Main/ui/framework/CPetitionGui.h"

#include "VyrClient/Client/Main/ui/framework/CAlarmManager.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/framework/VyrDialogPlacement.h"
#include "shared/text/VyrTextFormat.h"
#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/base/events/VyrSystemEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrSystemEventId.h"
#include "VyrClient/Client/Main/protocol/chat/CChatPacketGenerator.h"
#include "VyrClient/Client/Main/protocol/chat/CPetitionManager.h"
#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CComboBox.h"
#include "gui/core/CGUIManager.h"
#include "gui/widgets/CInputBox.h"
#include "gui/widgets/CListBox.h"
#include "gui/widgets/CStaticBox.h"
#include "gui/core/CSurfaceManager.h"
#include "presentation/core/QelPLEvent.h"
#include "shared/rules/VyrSmallRules.h"

namespace {

// The position in this table is the category number used by the first combo box and in the send
// requests. A new entry also needs the bound in GetCategory1Text and the loop in Create raised.
const char* const kCategory1[] = {"DST_PETITION_CATEGORY1_ACCUSE", "DST_PETITION_CATEGORY1_BUG",
                                  "DST_PETITION_CATEGORY1_GAMEINFO", "DST_PETITION_CATEGORY1_STUCK"};
// The position here is the global sub-category index, counted through all categories: 0 to 2 hold
// the ACCUSE keys, 3 to 5 the BUG keys. Reordering changes what the numbers in the requests mean;
// the bound of 9 in GetCategory2Text must match the length.
const char* const kCategory2[] = {"DST_PETITION_CATEGORY2_ACCUSE_AUTOPROGRAM",
                                  "DST_PETITION_CATEGORY2_ACCUSE_FRAUD",
                                  "DST_PETITION_CATEGORY2_ACCUSE_PAPERING",
                                  "DST_PETITION_CATEGORY2_BUG_SYSTEM",
                                  "DST_PETITION_CATEGORY2_BUG_GRAPHIC",
                                  "DST_PETITION_CATEGORY2_BUG_ETC",
                                  "DST_PETITION_CATEGORY2_GAME_INFO",
                                  "DST_PETITION_CATEGORY2_STUCK",
                                  "DST_PETITION_CANCEL_PETITION"};

// Joins a translated label and a value: a label "Category" with the value "Bug" gives "Category :
// Bug".
std::wstring LabelAndValue(const char* label, const wchar_t* value)
{
    std::wstring out;
    const std::vector<SVyrFormatArg> args{DisplayString(label), value};
    VyrFormatText(L"%s : %s", args, out);
    return out;
}

} // namespace

CPetitionGui::CPetitionGui(const char* name) : CQelPLGui(name) {}

// Gives an empty text, not null, for a number outside 0 to 3, so the -1 of an empty selection can
// be passed straight in.
const wchar_t* CPetitionGui::GetCategory1Text(int category)
{
    return category >= 0 && category < 4 ? DisplayString(kCategory1[category]) : L"";
}

// Expects the global index, not a place in the second combo box; anything outside 0 to 8 gives an
// empty text.
const wchar_t* CPetitionGui::GetCategory2Text(int subCategory)
{
    return subCategory >= 0 && subCategory < 9 ? DisplayString(kCategory2[subCategory]) : L"";
}

int CPetitionGui::Create()
{
    if (!CQelPLGui::Create("gui\\Petition.rsr", "gui\\Petition.srf", "gui\\Petition.frm"))
        return 0;
    CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance();
    CreateComponents(guis->GetGuiManager());
    m_pRoot = GetComponent("dlgMain");
    m_pExit = dynamic_cast<gui::CButton*>(GetComponent("ExitButton"));
    m_pSend = dynamic_cast<gui::CButton*>(GetComponent("btnSend"));
    m_pBig = dynamic_cast<gui::CStaticBox*>(GetComponent("stbBigClassfication"));
    m_pSmall = dynamic_cast<gui::CStaticBox*>(GetComponent("stbSmallClassfication"));
    m_pCategory = dynamic_cast<gui::CComboBox*>(GetComponent("cbbCategory"));
    m_pCategory2 = dynamic_cast<gui::CComboBox*>(GetComponent("cbbCategory2"));
    m_pInput = dynamic_cast<gui::CInputBox*>(GetComponent("Input"));
    // A missing component or one of another type comes out of dynamic_cast as null. This one check
    // is what lets methods such as SetTextCategory and EnableControll use the pointers unguarded.
    if (!m_pRoot || !m_pExit || !m_pSend || !m_pBig || !m_pSmall || !m_pCategory || !m_pCategory2 || !m_pInput)
        return 0;
    m_pRoot->SetPriority(32567);
    // The captions are decoration: a missing one is skipped and does not fail the form.
    if (auto* title = dynamic_cast<gui::CStaticBox*>(GetComponent("stbDialogName"))) {
        title->SetText(DisplayString("DST_PETITION_TITLE"));
        title->SetPosition(30, 2);
    }
    if (auto* label = dynamic_cast<gui::CStaticBox*>(GetComponent("stbCategory")))
        label->SetText(DisplayString("DST_PETITION_GREAT_CATEGORY"));
    if (auto* label = dynamic_cast<gui::CStaticBox*>(GetComponent("stbCategory2")))
        label->SetText(DisplayString("DST_PETITION_SMALL_CATEGORY"));
    m_pSend->SetText(DisplayString("DST_PETITION_SEND"));
    m_slotExit = m_pExit->SigClicked().Connect(this, &CPetitionGui::OnClickedExit);
    m_slotCategory = m_pCategory->SigSelected().Connect(this, &CPetitionGui::OnSelectCategory);
    m_slotCategory2 = m_pCategory2->SigSelected().Connect(this, &CPetitionGui::OnSelectCategory2);
    m_slotSend = m_pSend->SigClicked().Connect(this, &CPetitionGui::OnClickedSend);
    m_pInput->SetMultilineMode(1);
    // The box limits typing, and OnClickedSend checks the length once more before sending.
    m_pInput->SetMaxLength(static_cast<int>(kMaxContent));
    m_pInput->SetCaretSize(2, 12);
    m_slotGotFocus = m_pInput->SigGotFocus().Connect(this, &CPetitionGui::OnGotFocus);
    m_slotLostFocus = m_pInput->SigLostFocus().Connect(this, &CPetitionGui::OnLostFocus);
    m_slotMove = m_pRoot->SigMove().Connect(this, &CPetitionGui::OnMove);
    m_slotPaint = m_pRoot->SigPaint().Connect(this, &CPetitionGui::OnPaint);
    if (gui::CSurfaceManager* surfaces = guis->GetSurfaceManager()) {
        m_Panel.SetType(CWindowby3::WT_HORIZONTAL);
        m_Panel.SetSurface(0, surfaces->GetSurface("Petition.srf", "srfPanelLeft"));
        m_Panel.SetSurface(1, surfaces->GetSurface("Petition.srf", "srfPanelCenter"));
        m_Panel.SetSurface(2, surfaces->GetSurface("Petition.srf", "srfPanelRight"));
        m_Panel.SetSize(269, 286);
        // An offset from the dialog's corner; OnMove supplies the corner itself.
        m_Panel.SetPositionfromParent(12, 71);
        for (CSurfaceGui& back : m_surCategoryBack)
            back.SetSurface(surfaces->GetSurface("Petition.srf", "srfCategoryBack"));
        m_surCategoryBack[0].SetPositionfromParent(12, 47);
        m_surCategoryBack[1].SetPositionfromParent(150, 47);
    }
    // Items are added in order with their own number, so the selected index in this box is also
    // the category number.
    for (int category = 0; category < 4; ++category)
        m_pCategory->AddItem(GetCategory1Text(category), static_cast<unsigned int>(category));
    m_pCategory->SelectItem(0, true);
    CPetitionManager* petitions = CPetitionManager::GetInstance();
    // A kept sub-category of -1 means there is no earlier choice to restore, so the form starts on
    // the first category.
    if (!petitions || petitions->GetCategory2() == -1) {
        m_pCategory->SelectItem(0, true);
        SetTextCategory(-1);
    } else {
        m_pCategory->SelectItem(petitions->GetCategory(), true);
        // Must come before GetCategory2Items, because it fills the second list with the
        // sub-categories of this category.
        SetTextCategory(petitions->GetCategory());
        // The manager keeps the global sub-category index: find its place in the list.
        const std::vector<unsigned int> subs = GetCategory2Items();
        // If the list holds 3, 4 and 5 and the manager keeps 4, place 1 is selected. With no match
        // the second choice stays open.
        for (std::size_t i = 0; i < subs.size(); ++i)
            if (static_cast<int>(subs[i]) == petitions->GetCategory2())
                SetTextCategory2(static_cast<int>(i));
        m_pInput->SetText(petitions->GetPetitionContent());
    }
    // The arguments are not used; the call gives the panel and the backs their position before the
    // first paint.
    OnMove(0, 0);
    Show(false);
    // Linked only once everything else has succeeded; m_bLinked tells Destroy that there is
    // something to unlink.
    LinkMsg(g_EventResize, nullptr, 0x8000);
    LinkMsg(g_EventPetition, nullptr, 0x8000);
    m_bLinked = true;
    return 1;
}

void CPetitionGui::Destroy()
{
    CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance();
    // Moves the focus from the input box to the GUI manager itself, so that it does not keep a
    // destroyed component in focus. This runs before the slots are dropped, while OnLostFocus is
    // still connected and can clear the global input flag.
    if (m_pInput && guis->GetGuiManager() && guis->GetGuiManager()->GetFocus() == m_pInput)
        guis->GetGuiManager()->SetFocus(guis->GetGuiManager());
    if (m_bLinked) {
        UnLinkMsg(g_EventResize);
        UnLinkMsg(g_EventPetition);
        m_bLinked = false;
    }
    // All slots are emptied before DestroyComponents, since the signals they are connected to
    // belong to those components.
    m_slotCategory = m_slotCategory2 = gui::CSlot();
    m_slotExit = m_slotSend = m_slotGotFocus = m_slotLostFocus = m_slotMove = m_slotPaint = gui::CSlot();
    DestroyComponents();
    CQelPLGui::Destroy();
}

int CPetitionGui::SwitchDialog(bool open)
{
    // Only the visibility changes; choices and text survive closing and opening again.
    Show(open);
    return 1;
}

// Rebuilds the second list for a category and shows its name. Passing -1 takes the category from
// the first box. It does not move the first box's selection, which SelectCategory does.
void CPetitionGui::SetTextCategory(int category)
{
    if (category == -1)
        category = m_pCategory->GetSelectedItemIndex();
    m_pCategory2->ClearAllItems();
    // The global index goes in twice: once to find the text and once as item data, from which the
    // send and save steps read it back.
    for (std::int32_t sub : PetitionCategory1To2(category))
        m_pCategory2->AddItem(GetCategory2Text(sub), static_cast<unsigned int>(sub));
    m_pBig->SetText(LabelAndValue("DST_PETITION_GREAT_CATEGORY", GetCategory1Text(category)).c_str());
    // The sub-category shown belonged to the old list, so it is wiped until a new one is chosen.
    m_pSmall->Clear();
}

// Takes a place in the current second list; -1 keeps the selection and only refreshes the text.
// The text is read back from the box, so it shows what was really selected.
void CPetitionGui::SetTextCategory2(int index)
{
    if (index != -1)
        m_pCategory2->SelectItem(index, true);
    const std::wstring chosen = m_pCategory2->GetSelectedItemText();
    m_pSmall->SetText(LabelAndValue("DST_PETITION_SMALL_CATEGORY", chosen.c_str()).c_str());
}

void CPetitionGui::OnSelectCategory(int index)
{
    SetTextCategory(index);
}

void CPetitionGui::OnSelectCategory2(int index)
{
    SetTextCategory2(index);
}

int CPetitionGui::GetSelectedCategory() const
{
    return m_pCategory ? m_pCategory->GetSelectedItemIndex() : -1;
}

// Gives the place in the list, which starts at 0 for every category. Turn it into the global index
// with GetItemData before sending or storing it.
int CPetitionGui::GetSelectedCategory2() const
{
    return m_pCategory2 ? m_pCategory2->GetSelectedItemIndex() : -1;
}

// Entry i belongs to place i in the box, which lets Create turn a global index back into a place.
// Without a box or its list the result is empty.
std::vector<unsigned int> CPetitionGui::GetCategory2Items() const
{
    std::vector<unsigned int> subs;
    const int count = m_pCategory2 && m_pCategory2->GetListBox() ? m_pCategory2->GetListBox()->GetItemCount() : 0;
    for (int i = 0; i < count; ++i)
        subs.push_back(m_pCategory2->GetItemData(i));
    return subs;
}

void CPetitionGui::SelectCategory(int category)
{
    // Both steps are needed: the first moves the box, the second rebuilds the list that depends on
    // it.
    m_pCategory->SelectItem(category, true);
    SetTextCategory(category);
}

void CPetitionGui::SetInputText(const std::wstring& text)
{
    m_pInput->SetText(text.c_str());
}

std::wstring CPetitionGui::GetInputText() const
{
    // A null text becomes an empty one, because a std::wstring must not be built from a null
    // pointer.
    return m_pInput && m_pInput->GetText() ? m_pInput->GetText() : L"";
}

// Switches all five controls together; m_bEnabled records the last call and not the state of a
// single control.
void CPetitionGui::EnableControll(bool enable)
{
    m_bEnabled = enable;
    m_pExit->Enable(enable);
    m_pCategory->Enable(enable);
    m_pCategory2->Enable(enable);
    m_pInput->Enable(enable);
    m_pSend->Enable(enable);
}

// Checks the top category, the sub-category, empty text and length in that order, and reports only
// the first that fails. Nothing is sent or locked before all four pass.
void CPetitionGui::OnClickedSend(gui::CComponent*)
{
    const int category = GetSelectedCategory();
    const int index2 = GetSelectedCategory2();
    const std::wstring text = GetInputText();
    if (category < 0) {
        CAlarmManager::GetInstance()->AlarmMessage("DST_PETITION_CHOICE_GREATE_CATEGORY");
        return;
    }
    if (index2 < 0) {
        CAlarmManager::GetInstance()->AlarmMessage("DST_PETITION_CHOICE_SMALL_CATEGORY");
        return;
    }
    if (text.empty()) {
        CAlarmManager::GetInstance()->AlarmMessage("DST_PETITION_INPUT_CONTENT");
        return;
    }
    // 256 characters still pass and 257 are refused.
    if (text.size() > kMaxContent) {
        CAlarmManager::GetInstance()->AlarmMessage("DST_PETITION_TOO_LONG_CONTENT");
        return;
    }
    CVyrGlobal* g = CVyrGlobal::GetInstance();
    CChatPacketGenerator* chat = g ? g->GetChatPacketGenerator() : nullptr;
    CPetitionManager* petitions = CPetitionManager::GetInstance();
    // Without a packet generator the click ends here with the form still usable.
    if (!chat)
        return;
    // The server's tables know the sub-category by its global index, not its place in the list.
    const auto sub = static_cast<std::int32_t>(m_pCategory2->GetItemData(index2));
    ESendResult sent = ESendResult::Failed;
    // An id of 0xFFFFFFFF means no petition is open, so a new one is inserted; any other id
    // changes that petition. A missing manager counts as no open petition.
    if (!petitions || petitions->GetPetitionID() == 0xFFFFFFFF) {
        sent = chat->SendPetitionUserInsertReq(Logic_GetAvatarName(), text.c_str(), category, sub);
    } else
        sent = chat->SendPetitionModifyReq(petitions->GetPetitionID(), text.c_str(), category, sub);
    // Locks the form only after a successful send, so a failed one can be tried again. The lock
    // prevents a second request before the reply; event type 6 lifts it in HandleEvents.
    if (sent == ESendResult::Sent) {
        EnableControll(false);
        // Departure [petition-exit-stays-usable]: the exit stays enabled while the form waits for
        // its reply, so a reply that never comes does not lock the form on screen.
        m_pExit->Enable(true);
    }
}

void CPetitionGui::OnClickedExit(gui::CComponent*)
{
    if (CDialogManager* dialogs = CDialogManager::GetInstance())
        dialogs->CloseDialog(DIALOG_PETITION, 1);
    // Posted after the close, and also when there is no dialog manager.
    CVyrEventGenerator::PetitionPostEvent(1);
}

// Works as a pair with OnLostFocus: if one of them is not connected, the global flag stays at its
// last value.
void CPetitionGui::OnGotFocus()
{
    if (CVyrGlobal* g = CVyrGlobal::GetInstance())
        g->m_bTextInputFocus = 1;
}

void CPetitionGui::OnLostFocus()
{
    if (CVyrGlobal* g = CVyrGlobal::GetInstance())
        g->m_bTextInputFocus = 0;
}

void CPetitionGui::OnMove(int, int)
{
    // Ignores the arguments and reads the dialog's current corner, so it can be called at any time
    // after Create to realign the pieces.
    const CRectangle s = m_pRoot->GetScreenRect();
    m_Panel.SetPositionbyParent(s.left, s.top);
    for (CSurfaceGui& back : m_surCategoryBack)
        back.SetPositionbyParent(s.left, s.top);
}

void CPetitionGui::OnPaint()
{
    // The panel comes first, so the two category backs lie on top of it.
    m_Panel.Render(false);
    for (CSurfaceGui& back : m_surCategoryBack)
        back.Render(false);
}

void CPetitionGui::HandleEvents(RWS::CMsg& msg)
{
    // Handled before the payload check, because a resize is acted on without looking at pData.
    if (msg.Id == g_EventResize.GetRegisteredMsgs()) {
        Logic_LocateDialog_in_CleintRect(this, 1);
        return;
    }
    if (msg.Id != g_EventPetition.GetRegisteredMsgs() || !msg.pData)
        return;
    const int type = static_cast<const SVyrEventPetition*>(msg.pData)->iType;
    // Types 2 and 3 hand the unfinished form to the manager, from which a later Create fills
    // itself again. Type 6 unlocks the controls after a send.
    if (type == 2 || type == 3) {
        if (CPetitionManager* petitions = CPetitionManager::GetInstance()) {
            const int index2 = GetSelectedCategory2();
            // Stored as the global index, since a place would mean something else in another
            // category's list. With nothing selected it is -1, the value Create takes as no
            // earlier choice.
            const int sub = index2 >= 0 ? static_cast<int>(m_pCategory2->GetItemData(index2)) : -1;
            petitions->SetPetitionContent(GetSelectedCategory(), sub, GetInputText().c_str());
        }
    } else if (type == 6)
        EnableControll(true);
}

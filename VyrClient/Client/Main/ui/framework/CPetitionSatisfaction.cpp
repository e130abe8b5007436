// The petition rating: one of five, sent once, and the form ends however it closes.
#include "VyrClient/Client/Main/ui/framework/CPetitionSatisfaction.h"

#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/protocol/chat/CChatPacketGenerator.h"
#include "VyrClient/Client/Main/protocol/chat/CPetitionManager.h"
#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "gui/widgets/CButton.h"
#include "gui/core/CGUIManager.h"
#include "gui/widgets/CStaticBox.h"

namespace {

// The position is the rating that is sent, from 0 for btnGreat to 4 for btnWorst, so the order
// must not change.
const char* const kRatingButtons[5] = {"btnGreat", "btnGood", "btnNotBad", "btnBad", "btnWorst"};
// Pairs of component name and string key; Create walks them in one loop.
const char* const kLabels[][2] = {
    {"stbDialogName", "DST_PETITION_SATISFACTION_TITLE"}, {"stbComment", "DST_PETITION_SATISFACTION_COMMENT"},
    {"stbGreat", "DST_PETITION_SATISFACTION_GREAT"},      {"stbGood", "DST_PETITION_SATISFACTION_GOOD"},
    {"stbNotBad", "DST_PETITION_SATISFACTION_NOT_BAD"},   {"stbBad", "DST_PETITION_SATISFACTION_BAD"},
    {"stbWorst", "DST_PETITION_SATISFACTION_WORST"}};

} // namespace

CPetitionSatisfaction::CPetitionSatisfaction(const char* name) : CQelPLGui(name) {}

int CPetitionSatisfaction::Create()
{
    if (!CQelPLGui::Create("gui\\PetitionSatisfaction.rsr", "gui\\PetitionSatisfaction.srf",
                           "gui\\PetitionSatisfaction.frm"))
        return 0;
    CreateComponents(CQelPLGuiManager::GetInstance()->GetGuiManager());
    m_pRoot = GetComponent("dlgMain");
    m_pExit = dynamic_cast<gui::CButton*>(GetComponent("ExitButton"));
    m_pSend = dynamic_cast<gui::CButton*>(GetComponent("btnSend"));
    // Null for a button that is missing or of another type; the loop below then refuses the form,
    // so OnToggled can use all five unchecked.
    for (int i = 0; i < 5; ++i)
        m_apButton[i] = dynamic_cast<gui::CButton*>(GetComponent(kRatingButtons[i]));
    // Every component the form works with must be there, or there is no form.
    if (!m_pRoot || !m_pExit || !m_pSend)
        return 0;
    for (gui::CButton* b : m_apButton)
        if (!b)
            return 0;
    m_pRoot->SetPriority(32567);
    auto* strings = CDisplayStringManager::GetInstance();
    // A missing label is skipped and does not fail the form.
    for (const auto& [name, key] : kLabels)
        if (auto* label = dynamic_cast<gui::CStaticBox*>(GetComponent(name)))
            label->SetText(strings->GetString(key, 0));
    if (auto* title = GetComponent("stbDialogName"))
        title->SetPosition(30, 2);
    m_pSend->SetText(strings->GetString("DST_PETITION_SEND", 0));
    m_slotExit = m_pExit->SigClicked().Connect(this, &CPetitionSatisfaction::OnClickedExit);
    m_slotSend = m_pSend->SigClicked().Connect(this, &CPetitionSatisfaction::OnClickedSend);
    // All five buttons share one handler, which tells them apart by pointer.
    for (int i = 0; i < 5; ++i)
        m_slotToggle[i] = m_apButton[i]->SigToggled().Connect(this, &CPetitionSatisfaction::OnToggled);
    // Copied now, so the rating names this petition even if the manager's id changes while the
    // form is open. Without a manager both ids stay 0xFFFFFFFF.
    if (CPetitionManager* petitions = CPetitionManager::GetInstance()) {
        m_uiPetitionID = petitions->GetPetitionID();
        m_uiGMID = petitions->GetChattingGMID();
    }
    Show(false);
    return 1;
}

void CPetitionSatisfaction::Destroy()
{
    // The connections go before the buttons whose signals they are tied to.
    for (gui::CSlot& s : m_slotToggle)
        s = gui::CSlot();
    m_slotSend = m_slotExit = gui::CSlot();
    DestroyComponents();
    CQelPLGui::Destroy();
}

int CPetitionSatisfaction::SwitchDialog(bool open)
{
    Show(open);
    // Event 9 goes out on every call with false, whether a rating was sent or not, so the end of
    // the petition does not depend on the user's answer.
    if (!open)
        CVyrEventGenerator::PetitionPostEvent(9);
    return 1;
}

void CPetitionSatisfaction::OnToggled(gui::CComponent* button, bool)
{
    // Makes the buttons a group with one choice. If btnNotBad is toggled, it is set down, the
    // other four are raised and m_iSelected becomes 2. Toggling the chosen button again sets it
    // down once more, so a choice can be changed but not cleared.
    for (int i = 0; i < 5; ++i) {
        const bool chosen = m_apButton[i] == button;
        m_apButton[i]->SetDown(chosen);
        if (chosen)
            m_iSelected = i;
    }
}

void CPetitionSatisfaction::OnClickedSend(gui::CComponent*)
{
    // Without a choice the form stays open. The check also protects the cast below, where -1 would
    // turn into 255.
    if (m_iSelected < 0)
        return;
    CVyrGlobal* g = CVyrGlobal::GetInstance();
    if (CChatPacketGenerator* chat = g ? g->GetChatPacketGenerator() : nullptr)
        chat->SendPetitionSatisfaction(m_uiPetitionID, static_cast<std::uint8_t>(m_iSelected));
    // Closes the form whether or not a packet generator was there to send the rating.
    if (CDialogManager* dialogs = CDialogManager::GetInstance())
        dialogs->CloseDialog(DIALOG_PETITION_SATISFACTION, 1);
}

void CPetitionSatisfaction::OnClickedExit(gui::CComponent*)
{
    // Leaves without sending, even if a button is already chosen.
    if (CDialogManager* dialogs = CDialogManager::GetInstance())
        dialogs->CloseDialog(DIALOG_PETITION_SATISFACTION, 1);
}

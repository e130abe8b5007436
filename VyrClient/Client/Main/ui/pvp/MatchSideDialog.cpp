/*
 * Ties a match dialog's form to its events. LoadForm has to succeed before Start, which connects
 * the root's and the buttons' signals to the handlers and links the message list given to the
 * constructor. Stop undoes both and can be called again without harm. Opening, closing and
 * minimizing go by the side dialog's id.
 */
#include "VyrClient/Client/Main/ui/pvp/MatchSideDialog.h"

#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/ui/framework/CNumberGui.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/framework/CSideDialogManager.h"
#include "gui/core/CGUIManager.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CStaticBox.h"

MatchSideDialog::MatchSideDialog(const char* name, int sideDialogId, std::span<const Message> messages)
    : CQelPLGui(name), m_iSideDialogId(sideDialogId), m_Messages(messages)
{}

MatchSideDialog::~MatchSideDialog() = default;

bool MatchSideDialog::LoadForm(const char* surface, const char* form)
{
    if (!CQelPLGui::Create("", surface, form))
        return false;
    // The components have to exist before the root can be looked up by name.
    CreateComponents(CQelPLGuiManager::GetInstance()->GetGuiManager());
    m_pRoot = GetComponent("dlgMain");
    return m_pRoot != nullptr;
}

void MatchSideDialog::PlaceScores(CNumberGui& first, CNumberGui& second)
{
    const CRectangle at = m_pRoot->GetScreenRect();
    // Both counters get the same corner, so the distance between them has to come from the
    // counters' own offsets.
    first.SetPosition(at.left, at.top);
    second.SetPosition(at.left, at.top);
}

void MatchSideDialog::RenderScores(CNumberGui& first, long long firstValue, CNumberGui& second,
                                   long long secondValue)
{
    // Zero is a real score and is drawn; a negative value alone keeps a counter hidden.
    if (firstValue >= 0)
        first.Render();
    if (secondValue >= 0)
        second.Render();
}

void MatchSideDialog::OpenSide()
{
    if (CSideDialogManager* sides = CSideDialogManager::GetInstance())
        sides->OpenDialog(m_iSideDialogId, 1);
}

void MatchSideDialog::CloseSide()
{
    if (CSideDialogManager* sides = CSideDialogManager::GetInstance())
        sides->CloseDialog(m_iSideDialogId, 1);
}

void MatchSideDialog::Start()
{
    // The root and the minimize button are used untested here, while the versus mark is optional.
    m_vecSlots.push_back(m_pRoot->SigMove().Connect(this, &MatchSideDialog::OnMove));
    if (m_pVS)
        m_vecSlots.push_back(m_pVS->SigPaint().Connect(this, &MatchSideDialog::OnPostPaint));
    m_vecSlots.push_back(m_pRoot->SigPaint().Connect(this, &MatchSideDialog::OnPaint));
    m_vecSlots.push_back(m_pMinimize->SigClicked().Connect(this, &MatchSideDialog::OnClickMinimize));
    Show(false);
    // The span does not own its entries, so the array behind it has to stay alive until Stop has
    // walked it again.
    for (const Message& message : m_Messages)
        LinkMsg(*message.id, nullptr, message.priority);
    m_bLinked = true;
}

void MatchSideDialog::Stop()
{
    // The flag keeps messages from being unlinked when Start never ran or Stop already did.
    if (m_bLinked)
        for (const Message& message : m_Messages)
            UnLinkMsg(*message.id);
    m_bLinked = false;
    m_vecSlots.clear();
}

void MatchSideDialog::OnClickMinimize(gui::CComponent*)
{
    CVyrEventGenerator::SideDialogEvent(2, m_iSideDialogId, 10, 0);
}

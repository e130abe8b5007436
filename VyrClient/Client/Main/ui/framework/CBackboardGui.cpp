// The backboard: black at alpha 150 whenever it opens, whatever changed it meanwhile.
#include "VyrClient/Client/Main/ui/framework/CBackboardGui.h"
#include "VyrClient/Client/Main/ui/framework/VyrDialogPlacement.h"

#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/base/events/VyrSystemEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrSystemEventId.h"
#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "gui/core/CComponent.h"
#include "gui/core/CGUIManager.h"
#include "presentation/core/QelPLEvent.h"

CBackboardGui::CBackboardGui(const char* name) : CQelPLGui(name) {}

CBackboardGui::~CBackboardGui() = default;

// Returns 0 without linking any message when the page has no "dlgMain". The colour and alpha set
// here make the first opening look like the later ones.
int CBackboardGui::Create()
{
    CQelPLGui::Create("", "", "gui\\Backboard.frm");
    CreateComponents(CQelPLGuiManager::GetInstance()->GetGuiManager());
    m_pRoot = GetComponent("dlgMain");
    if (!m_pRoot)
        return 0;
    m_pRoot->SetPriority(44999);
    // The surface is not a component, so it does not follow the root and needs its own size here
    // and on each resize.
    m_surBoard.SetRectWH(0, 0, Vyr_ClientWidth(), Vyr_ClientHeight());
    Show(false);
    SetColor(0, 0, 0);
    SetAlpha(150);
    m_slotPaint = m_pRoot->SigPaint().Connect(this, &CBackboardGui::OnPaint);
    LinkMsg(g_EventResize, nullptr, 0x8000);
    LinkMsg(g_EventBackboard, nullptr, 0x8000);
    m_bLinked = true;
    return 1;
}

// The linked flag keeps the unlinking to once, and skips it when Create stopped early. The paint
// slot is dropped before the components, so no paint can reach this object while they go.
void CBackboardGui::Destroy()
{
    if (m_bLinked) {
        UnLinkMsg(g_EventResize);
        UnLinkMsg(g_EventBackboard);
        m_bLinked = false;
    }
    m_slotPaint = gui::CSlot();
    DestroyComponents();
    CQelPLGui::Destroy();
}

int CBackboardGui::SwitchDialog(bool open)
{
    Show(open);
    // Resetting on close lets a change made while the board is open last until then, and the next
    // opening starts from the defaults.
    if (!open) {
        SetColor(0, 0, 0);
        SetAlpha(150);
    }
    return 1;
}

void CBackboardGui::SetColor(unsigned char r, unsigned char g, unsigned char b)
{
    m_surBoard.SetColorOnly(r, g, b);
}

void CBackboardGui::SetAlpha(unsigned char alpha)
{
    m_surBoard.SetAlpha(alpha);
}

void CBackboardGui::OnPaint()
{
    m_surBoard.Render(false);
}

// Messages without data are ignored, since both handled events read their values from it.
void CBackboardGui::HandleEvents(RWS::CMsg& msg)
{
    if (!msg.pData)
        return;
    if (msg.Id == g_EventResize.GetRegisteredMsgs()) {
        const auto* p = static_cast<const SQelPLEventResize*>(msg.pData);
        if (m_pRoot)
            m_pRoot->SetPosition(CRectangle(0, 0, p->iWidth, p->iHeight));
        m_surBoard.SetRectWH(0, 0, p->iWidth, p->iHeight);
    } else if (msg.Id == g_EventBackboard.GetRegisteredMsgs()) {
        const auto* p = static_cast<const SVyrEventBackboard*>(msg.pData);
        // Kind 1 takes the alpha from the first byte and kind 0 takes red, green and blue from
        // three; other kinds change nothing.
        if (p->iKind == 1)
            SetAlpha(p->byValue[0]);
        else if (p->iKind == 0)
            SetColor(p->byValue[0], p->byValue[1], p->byValue[2]);
    }
}

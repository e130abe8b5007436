// The explanation panels rewrite their name and description on every make message.
#include "VyrClient/Client/Main/ui/lobby/CCharExplainGui.h"

#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/base/events/VyrLoginEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrLoginEventId.h"
#include "VyrClient/Client/Main/ui/lobby/VyrLobbyParts.h"
#include "core/RwsDebugStream.h"
#include "gui/core/CComponent.h"
#include "gui/core/CGUIManager.h"
#include "gui/richtext/CHtmlBox.h"
#include "gui/widgets/CStaticBox.h"
#include "gui/core/CSurfaceManager.h"

namespace {

// Shows a name and a description for one value of the character being made. Create loads the
// dialog hidden and links it to g_EventCharMake; each such message then passes through ValueOf,
// NameOf and DescriptionKeyOf, which decide what the panel is about, and the results replace both
// texts. Destroy undoes the link before the components go.
constexpr const char* kExplainPage = "CharCreate_Explain.srf";

} // namespace

CCharExplainGui::CCharExplainGui(const char* name, const char* page, const char* title, bool titleTakesInput)
    : CQelPLGui(name), m_strPage(page), m_pcTitle(title), m_bTitleInput(titleTakesInput)
{}

CCharExplainGui::~CCharExplainGui()
{
    if (m_bLinked)
        Destroy();
}

// Returns 0 if the page or its "dlgMain" root is missing; m_bLinked is still false then, so the
// destructor does not call Destroy.
int CCharExplainGui::Create()
{
    if (!CQelPLGui::Create("", "gui\\CharCreate_Explain.srf", m_strPage))
        return 0;
    CreateComponents(CQelPLGuiManager::GetInstance()->GetGuiManager());
    m_pRoot = GetComponent("dlgMain");
    if (!m_pRoot)
        return 0;
    vyr_lobby::Backboard(m_Background, kExplainPage, 225, 298);
    m_srfNameBar.SetSurface(vyr_lobby::PageSurface(kExplainPage, "srfNameBar"));
    gui::CSurfaceManager* surfaces = CQelPLGuiManager::GetInstance()->GetSurfaceManager();
    char face[] = "Default";
    m_pTitle = new gui::CStaticBox(CRectangle(52, 6, 172, 26), m_pRoot, surfaces, gui::CStaticBox::TEXT_STYLE_LEFT, 0);
    m_pTitle->CreateFontStd(face, 90, 0);
    m_pTitle->SetText(DisplayText(m_pcTitle).c_str());
    if (!m_bTitleInput)
        m_pTitle->Enable(false);
    m_pName =
        new gui::CStaticBox(CRectangle(28, 37, 197, 62), m_pRoot, surfaces, gui::CStaticBox::TEXT_STYLE_CENTER, 0);
    m_pName->CreateFontStd(face, 110, 0);
    m_pName->SetTextColor(0x00C0FF, 1);
    m_pName->Enable(false);
    // The description box is optional: without it the panel still shows the name.
    m_pHtml = dynamic_cast<gui::CHtmlBox*>(GetComponent("hbxConv"));
    if (m_pHtml)
        m_pHtml->SetLineSpace(8);
    Show(false);
    m_slotPaint = m_pRoot->SigPaint().Connect(this, &CCharExplainGui::OnPaint);
    LinkMsg(g_EventCharMake, nullptr, 0x8000);
    m_bLinked = true;
    return 1;
}

void CCharExplainGui::Destroy()
{
    // The flag makes the unlink happen once, even if Destroy runs again.
    if (m_bLinked) {
        UnLinkMsg(g_EventCharMake);
        m_bLinked = false;
    }
    m_slotPaint = gui::CSlot();
    DestroyComponents();
    CQelPLGui::Destroy();
    m_pRoot = nullptr;
    m_pHtml = nullptr;
}

void CCharExplainGui::SetPosition(int x, int y)
{
    if (m_pRoot)
        m_pRoot->SetPosition(x, y);
    // These surfaces are not children of the dialog and have to be moved by hand. A panel set to
    // (4, 53) gets its name bar at (15, 113).
    m_Background.SetPosition(x, y);
    m_srfNameBar.SetPosition(x + 11, y + 60);
}

void CCharExplainGui::OnPaint()
{
    // The background goes first, or it would cover the name bar.
    m_Background.Render();
    m_srfNameBar.Render();
}

void CCharExplainGui::HandleEvents(RWS::CMsg& msg)
{
    if (!msg.pData || msg.Id != g_EventCharMake.GetRegisteredMsgs() || !m_pName)
        return;
    const std::uint8_t value = ValueOf(*static_cast<const SVyrEventCharMake*>(msg.pData));
    const std::wstring name = NameOf(value);
    m_pName->SetText(name.c_str());
    // A value without a description key raises the assert and falls back to the name, so the box
    // does not keep the text of the previous value.
    if (const char* key = DescriptionKeyOf(value)) {
        m_strDescription = DisplayText(key);
    } else {
        RWS_ASSERT(false, UnknownText() << static_cast<int>(value));
        m_strDescription = name;
    }
    if (m_pHtml) {
        // Cleared first so that the new text replaces the old one.
        m_pHtml->Clear();
        m_pHtml->SetHtmlFromMemory(m_strDescription.c_str(), static_cast<int>(m_strDescription.size()));
    }
}

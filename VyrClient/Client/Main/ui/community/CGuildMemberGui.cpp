// A row shows its member as the guild keeps it; the master and the second
// masters get their rank mark instead of the class icon.
#include "VyrClient/Client/Main/ui/community/CGuildMemberGui.h"

#include "VyrClient/Client/Main/base/events/CVyrEventGenerator.h"
#include "VyrClient/Client/Main/base/text/VyrLogicText.h"
#include "VyrClient/Client/Main/logic/VyrLogicTextures.h"
#include "VyrClient/Client/Main/ui/community/CCommunityGuild.h"
#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/QelAvatarRecords.h"
#include "VyrClient/Lib/QelSimulation/state/QelGuild.h"
#include "core/RwsDebugStream.h"
#include "gui/core/CSurfaceManager.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CPanel.h"
#include "gui/widgets/CStaticBox.h"

namespace {

// Draws one guild member as a row of widgets that belong to the owner dialog: an icon, three texts
// and a button that opens a popup for the member. The widgets are made once and reused, so
// SetPosition places them, SetMember or Clear changes what they hold, and Show makes them visible.
// The member's id links these steps: it decides whether the button appears and whom the popup is
// for. Call SetMember before Show, because SetMember does not bring the button up itself.
gui::CSurfaceManager* GuildRowSurfaces()
{
    return CQelPLGuiManager::GetInstance()->GetSurfaceManager();
}

// The box starts disabled and hidden at the owner's corner; SetPosition and Show bring it into
// place.
gui::CStaticBox* GuildRowText(gui::CComponent* owner, int width, unsigned int style)
{
    auto* box = new gui::CStaticBox(CRectangle(0, 0, width, 13), owner, GuildRowSurfaces(), style, 0);
    box->CreateFontStd(const_cast<char*>("detail"), 90, 0);
    box->Enable(false);
    box->Show(false);
    return box;
}

} // namespace

CGuildMemberGui::CGuildMemberGui(gui::CComponent* owner) : m_pOwner(owner)
{
    m_pIcon = new gui::CPanel(CRectangle(0, 0, 16, 16), owner, GuildRowSurfaces());
    m_pIcon->Show(false);
    m_pName = GuildRowText(owner, 109, gui::CStaticBox::TEXT_STYLE_LEFT);
    m_pLevel = GuildRowText(owner, 43, gui::CStaticBox::TEXT_STYLE_CENTER);
    m_pArea = GuildRowText(owner, 73, gui::CStaticBox::TEXT_STYLE_LEFT);
    m_pButton = new gui::CButton(CRectangle(0, 0, 20, 20), owner, GuildRowSurfaces(), false);
    gui::CSurfaceManager* surfaces = GuildRowSurfaces();
    m_pButton->AddSurfaceUp(surfaces->GetSurface("Community.srf", "srfDownArrowBtnUp"));
    m_pButton->AddSurfaceDown(surfaces->GetSurface("Community.srf", "srfDownArrowBtnDown"));
    m_pButton->AddSurfaceFocus(surfaces->GetSurface("Community.srf", "srfDownArrowBtnFoc"));
    m_pButton->Show(false);
    m_slotClick = m_pButton->SigClicked().Connect(this, &CGuildMemberGui::ClickedMemberButton);
}

// Has to run before the owner deletes its children, otherwise the same widgets would be deleted
// twice.
CGuildMemberGui::~CGuildMemberGui()
{
    // The owner dialog deletes its children; a row that goes first takes its own.
    delete m_pButton;
    delete m_pArea;
    delete m_pLevel;
    delete m_pName;
    delete m_pIcon;
}

void CGuildMemberGui::SetPosition(int x, int y)
{
    // Kept because the popup is later placed by the row's top edge.
    m_rtRow = CRectangle(x, y, x + kWidth, y + kHeight);
    m_pIcon->SetPosition(x + 2, y);
    m_pName->SetPosition(x + m_pIcon->GetWidth() + 8, y + 3);
    m_pLevel->SetPosition(x + 117, y + 3);
    m_pArea->SetPosition(x + 176, y + 3);
    // The button's column is fixed in the owner at 273 whatever x is; only its height follows the
    // row.
    m_pButton->SetPosition(273, y + 1);
}

// A null member raises the assertion and leaves the row showing what it showed before.
void CGuildMemberGui::SetMember(const sGuildMember* member)
{
    if (!member) {
        RWS_ASSERT(false, "Invalid pointer");
        return;
    }
    CQelSLGlobal* global = CQelSLGlobal::GetInstance();
    CQelSobAvatar* avatar = global ? global->GetSobAvatar() : nullptr;
    // The guild is asked for only once an avatar exists. Without a guild both rank tests are
    // skipped and the member is drawn with the class icon.
    CQelGuild* guild = avatar ? Avatar_Guild() : nullptr;
    // Surfaces are added and not replaced, so the icon of the row's previous member has to go
    // first.
    m_pIcon->ClearSurface();
    const std::wstring className = Logic_GetClassName(member->byClass);
    unsigned int color = kPlainColor;
    gui::CSurfaceManager* surfaces = GuildRowSurfaces();
    // The master is tested first, so an id that passes both tests gets the master's mark.
    if (guild && guild->IsGuildMaster(member->charID)) {
        m_pIcon->AddSurface(surfaces->GetSurface("GameCommon.srf", "srfGuildMasterMark"));
        m_pIcon->SetToolTip(DisplayText("DST_GUILD_MASTER") + L" / " + className);
        color = kMasterColor;
    } else if (guild && guild->IsSecondGuildMaster(member->charID)) {
        m_pIcon->AddSurface(surfaces->GetSurface("GameCommon.srf", "srfSecondGuildMasterMark"));
        m_pIcon->SetToolTip(DisplayText("DST_GUILD_SECOND_MASTER") + L" / " + className);
        color = kSecondColor;
    } else {
        m_pIcon->AddSurface(Logic_GetPCClassIconSurface(member->byClass, false));
        m_pIcon->SetToolTip(className);
    }
    // Comes after the rank colours and overrides them: an offline master keeps the mark and
    // tooltip but is written in the offline colour.
    if (!member->bOnline)
        color = kOfflineColor;
    for (gui::CStaticBox* box : {m_pName, m_pLevel, m_pArea})
        box->SetTextColor(color, 1);
    m_uiCharID = member->charID;
    m_pName->SetText(member->wszMemberName);
    // The cast makes the level go to the overload that writes a number.
    m_pLevel->SetText(static_cast<int>(member->byLevel));
    m_pArea->SetText(member->wstrAreaName.c_str());
}

void CGuildMemberGui::Clear()
{
    m_pIcon->ClearSurface();
    m_pIcon->SetToolTip(std::wstring());
    // From here on Show(true) leaves the button hidden and a click does nothing, until SetMember
    // stores an id again.
    m_uiCharID = kNoMember;
    m_pName->Clear();
    m_pLevel->Clear();
    m_pArea->Clear();
    m_pButton->Show(false);
}

void CGuildMemberGui::Show(bool show)
{
    // The casts give the list one element type, as the pointers are of different classes.
    for (gui::CComponent* c : {static_cast<gui::CComponent*>(m_pIcon), static_cast<gui::CComponent*>(m_pName),
                               static_cast<gui::CComponent*>(m_pLevel), static_cast<gui::CComponent*>(m_pArea)})
        c->Show(show);
    // An empty row may be shown, but without its button, as there is no member to act on.
    m_pButton->Show(show && m_uiCharID != kNoMember);
}

void CGuildMemberGui::ClickedMemberButton(gui::CComponent*)
{
    if (m_uiCharID == kNoMember)
        return;
    const CRectangle owner = m_pOwner->GetScreenRect();
    // The popup needs screen coordinates, so the owner's corner is added. With the owner at (200,
    // 100) and the row at y = 50 it opens at (473, 150), level with the row and not with the
    // button, which sits one pixel lower.
    CVyrEventGenerator::IconPopupShow(true, m_uiCharID, CCommunityGuild::kMemberPlace, 0,
                                      owner.left + m_pButton->GetPosition().left, owner.top + m_rtRow.top);
}

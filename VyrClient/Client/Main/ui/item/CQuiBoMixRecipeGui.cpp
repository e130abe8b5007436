// CQuiBoMixRecipeGui: the recipe rows, their filters and scrolling, and the
// opening at a crafting object together with the crafting window.
#include "VyrClient/Client/Main/ui/item/CQuiBoMixRecipeGui.h"

#include "VyrClient/Client/Main/base/events/VyrDialogEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrDialogEventId.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/CInfoWndManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/framework/CRegularSlotGui.h"
#include "VyrClient/Client/Main/ui/framework/VyrDialogPlacement.h"
#include "VyrClient/Client/Main/ui/item/CQuiBoMixCraftGui.h"
#include "VyrClient/Lib/QelSimulation/content/QelSLLogicConcept.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/objects/QelAvatarRecords.h"
#include "VyrClient/Lib/QelSimulation/objects/triggers/QelSobTriggerObject.h"
#include "VyrClient/Lib/QelSimulation/state/QelSLQuiboMix.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLTableRecord.h"
#include "core/RwsDebugStream.h"
#include "gui/core/CComponent.h"
#include "gui/core/CGUIManager.h"
#include "gui/core/CKey.h"
#include "gui/core/CPos.h"
#include "gui/core/CSurfaceManager.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CDialog.h"
#include "gui/widgets/CScrollBar.h"
#include "gui/widgets/CStaticBox.h"
#include "gui/widgets/CTabButton.h"
#include "shared/tables/ItemRecipeTable.h"
#include "shared/tables/ObjectTable.h"
#include "shared/text/VyrTextFormat.h"
#include "presentation/core/QelPLEvent.h"
#include "shared/tables/TableContainer.h"

#include <algorithm>
#include <cstring>
#include <cwchar>
#include <string>

namespace cquibomixrecipegui_detail {

// Rows share one surface page, and the row rectangle below is measured inside the list dialog. At
// index 0 a row spans 16 to 294 across and 10 to 77 down, so it starts out 278 wide and 67 high.
constexpr const char* kPage = "QuiboMix.srf";
constexpr unsigned int kLevelColour = 0xFFDD94, kKoldaColour = 0x4BDAFF;
constexpr int kRowLeft = 16, kRowTop = 10, kRowRight = 294, kRowBottom = 77, kRowGap = 15;
constexpr int kRecipeInfoState = 27;

// The recipe kinds each filter button keeps.
bool PassesFilter(int button, std::uint8_t type)
{
    // Kinds 1 and 5 share one button, as do 2 and 4. The default also covers the value -1, which
    // CreateRecipeFilterList passes when no button is down, so nothing is kept in that case.
    switch (button) {
    case 0: return type == 0;
    case 1: return type == 1 || type == 5;
    case 2: return type == 2 || type == 4;
    case 3: return type == 3;
    default: return false;
    }
}

// A display string used as the format of one number.
std::wstring Formatted(const char* key, unsigned int value)
{
    // The text found under the key is the format and the number its single argument. The result is
    // limited to 255 characters.
    const SVyrFormatArg args[] = {value};
    SVyrFormatOptions cut;
    cut.uiMaxLength = 255;
    std::wstring out;
    VyrFormatText(DisplayText(key), args, out, cut);
    return out;
}

// The box is created as a child of the row and is owned by it, so callers keep the pointer but
// must not delete it. It is disabled because the mouse signals are connected on the row dialog
// itself. The colour is used only when the last argument is true.
gui::CStaticBox* RowText(gui::CDialog* row, const CRectangle& rect, int height, unsigned int colour, bool coloured)
{
    gui::CSurfaceManager* surfaces = CQelPLGuiManager::GetInstance()->GetSurfaceManager();
    auto* box = new gui::CStaticBox(rect, row, surfaces, 0, 0);
    char font[] = "Default";
    box->CreateFontStd(font, height, 0);
    if (coloured)
        box->SetTextColor(colour, 1);
    box->SetClippingMode(true);
    box->Enable(false);
    return box;
}

// Create links these messages and Destroy unlinks them by walking the same array, so a message
// added here needs no other bookkeeping. The resize message is not among them; it has its own
// flag.
RWS::CEventId* const kMessages[] = {&g_EventNPCDialogOpen, &g_EventQuiboMixRecipeRegNfy};

} // namespace cquibomixrecipegui_detail

namespace recipew = cquibomixrecipegui_detail;

std::wstring QuiboMixRecipeName(const sITEM_RECIPE_TBLDAT& recipe);

CRecipeDlgItem::CRecipeDlgItem() = default;

CRecipeDlgItem::~CRecipeDlgItem()
{
    Destroy();
}

// A missing table record returns false after the row dialog has been made, which leaves the row
// without slot or texts. Callers keep such a row, and CreateRecipeFilterList drops it because its
// recipe data is null. The last argument is not used.
bool CRecipeDlgItem::Create(int listIndex, CQuiBoMixRecipeGui* owner, unsigned int recipeTblidx, unsigned char)
{
    m_pOwner = owner;
    m_iListIndex = listIndex;
    m_uiRecipeTblidx = recipeTblidx;
    gui::CSurfaceManager* surfaces = CQelPLGuiManager::GetInstance()->GetSurfaceManager();
    // This place is provisional. Several callers pass index 0 for each row, which stacks them at
    // the top until RecipeItemDisposition spreads them out.
    const int top = CRecipeDlgItem::kPitch * listIndex;
    m_pRowDialog = new gui::CDialog(
        CRectangle(recipew::kRowLeft, top + recipew::kRowTop, recipew::kRowRight, top + recipew::kRowBottom),
        owner->GetRecipeList(), surfaces, false);
    SetRowSurface("srfRecipeSlot");
    // The connections are kept in m_vecSlots so that Destroy can drop them before the dialog that
    // raises the signals is deleted.
    m_vecSlots.push_back(m_pRowDialog->SigPaint().Connect(this, &CRecipeDlgItem::OnPaint));
    m_vecSlots.push_back(m_pRowDialog->SigMove().Connect(this, &CRecipeDlgItem::OnMove));
    m_vecSlots.push_back(m_pRowDialog->SigMouseEnter().Connect(this, &CRecipeDlgItem::OnEnterItem));
    m_vecSlots.push_back(m_pRowDialog->SigMouseLeave().Connect(this, &CRecipeDlgItem::OnLeaveItem));
    m_vecSlots.push_back(m_pRowDialog->SigMouseDown().Connect(this, &CRecipeDlgItem::OnMouseDown));
    m_vecSlots.push_back(m_pRowDialog->SigMouseUp().Connect(this, &CRecipeDlgItem::OnMouseUp));
    m_vecSlots.push_back(m_pRowDialog->SigMouseMove().Connect(this, &CRecipeDlgItem::OnMouseMove));
    m_pRowDialog->SetClippingMode(true);

    // The row keeps a pointer to the table record, not a copy, and reads it again later for
    // filtering and for the info window.
    m_pRecipeData = SLFindTableRecord<sITEM_RECIPE_TBLDAT>(CTableContainer::TABLE_ITEM_RECIPE, recipeTblidx);
    if (!m_pRecipeData) {
        RWS_ASSERT(false, "CRecipeDlgItem::Create - Out of item recipe table index");
        return false;
    }
    m_pSlot = std::make_unique<CRegularSlotGui>();
    m_pSlot->Create(m_pRowDialog, CQuiBoMixRecipeGui::kDialogId, REGULAR_SLOT_ITEM_TABLE, 0);
    // The offset is relative to the row. The slot also needs the row's screen origin, which
    // PlaceSlot supplies at the end.
    m_pSlot->SetPosition_fromParent(9, 17);
    m_pSlot->SetIcon(m_pRecipeData->asCreateItem[0].itemTblidx, 1);
    m_pSlot->SetClippingMode(1);

    m_pName = recipew::RowText(m_pRowDialog, CRectangle(57, 4, 307, 24), 95, 0, false);
    m_pName->SetText(QuiboMixRecipeName(*m_pRecipeData).c_str());
    m_pLevel = recipew::RowText(m_pRowDialog, CRectangle(58, 25, 258, 45), 90, recipew::kLevelColour, true);
    m_pLevel->SetText(recipew::Formatted("DST_QUIBOMIX_REQUIRED_LEVEL", m_pRecipeData->byNeed_Mix_Level).c_str());
    m_pKolda = recipew::RowText(m_pRowDialog, CRectangle(58, 48, 258, 60), 90, recipew::kKoldaColour, true);
    m_pKolda->SetText(recipew::Formatted("DST_QUIBOMIX_REQUIRED_KOLDA", m_pRecipeData->dwNeed_Mix_Kolda).c_str());
    PlaceSlot();
    return true;
}

void CRecipeDlgItem::Destroy()
{
    // Connections go first, so no handler can run while the parts are taken down, then the slot,
    // then the dialog it was created on. Resetting each pointer makes a second call harmless,
    // which matters because the destructor calls this too.
    m_vecSlots.clear();
    if (m_pSlot)
        m_pSlot->Destroy();
    m_pSlot.reset();
    // The statics are the row dialog's children and go with it.
    delete m_pRowDialog;
    m_pRowDialog = nullptr;
    m_pName = m_pLevel = m_pKolda = nullptr;
}

void CRecipeDlgItem::SetRowSurface(const char* surface)
{
    if (!m_pRowDialog)
        return;
    gui::CSurfaceManager* surfaces = CQelPLGuiManager::GetInstance()->GetSurfaceManager();
    // The old surface is removed before the new one is added, so the row carries one look at a
    // time instead of layering them.
    m_pRowDialog->GetSurface()->clear();
    m_pRowDialog->AddSurface(surfaces->GetSurface(recipew::kPage, surface));
}

void CRecipeDlgItem::PlaceSlot()
{
    if (!m_pSlot || !m_pRowDialog)
        return;
    // The slot holds its own copy of the parent position and clipping area, in screen terms, and
    // does not follow the row by itself. This must therefore run after each change of the row's
    // place, or the icon stays behind.
    const CRectangle screen = m_pRowDialog->GetScreenRect();
    m_pSlot->SetParentPosition(screen.left, screen.top);
    CRectangle clip = m_pRowDialog->GetClippingRect();
    m_pSlot->SetClippingRect(clip);
}

void CRecipeDlgItem::RecipeItemDisposition(unsigned int listIndex)
{
    // The index is the position in the filtered list, not in the full one, so it changes whenever
    // the filter does.
    m_iListIndex = static_cast<int>(listIndex);
    if (!m_pRowDialog)
        return;
    // The row takes its surface's own size, and its pitch is that height and a gap.
    gui::CSurfaceManager* surfaces = CQelPLGuiManager::GetInstance()->GetSurfaceManager();
    const CRectangle look = surfaces->GetSurface(recipew::kPage, "srfRecipeSlot").m_BaseShot.rtRect;
    // With a surface 67 high, index 2 gives 10 + 2 * (67 + 15) = 174 as the top edge.
    // RecipeDispoisition sizes the list with kPitch instead, so the surface height plus the gap
    // has to match kPitch for the last row to scroll fully into view.
    const int top = recipew::kRowTop + static_cast<int>(listIndex) * (look.GetHeight() + recipew::kRowGap);
    m_pRowDialog->SetPosition(
        CRectangle(recipew::kRowLeft, top, recipew::kRowLeft + look.GetWidth(), top + look.GetHeight()));
    m_pRowDialog->SetClippingMode(true);
    if (m_pSlot)
        m_pSlot->SetClippingMode(1);
    for (gui::CStaticBox* box : {m_pName, m_pLevel, m_pKolda})
        if (box)
            box->SetClippingMode(true);
    PlaceSlot();
}

void CRecipeDlgItem::SelectItem(int selected)
{
    // The flag is what the hover handlers test, so it has to change together with the surface.
    m_bSelected = selected;
    SetRowSurface(selected ? "srfRecipeSlotFocus" : "srfRecipeSlot");
}

void CRecipeDlgItem::Show(bool show)
{
    if (m_pRowDialog)
        m_pRowDialog->Show(show);
}

void CRecipeDlgItem::OnPaint()
{
    // The slot is painted from the row's own paint signal, and the visibility test keeps the icon
    // from being drawn for a row that the filter has hidden.
    if (m_pSlot && m_pRowDialog && m_pRowDialog->IsVisible())
        m_pSlot->Paint(false);
}

void CRecipeDlgItem::OnMove(int, int)
{
    PlaceSlot();
}

void CRecipeDlgItem::OnEnterItem(gui::CComponent*)
{
    // Hovering and selection use the same focus surface. The test here and in OnLeaveItem keeps a
    // selected row highlighted after the pointer leaves it.
    if (!m_bSelected)
        SetRowSurface("srfRecipeSlotFocus");
}

void CRecipeDlgItem::OnLeaveItem(gui::CComponent*)
{
    if (!m_bSelected)
        SetRowSurface("srfRecipeSlot");
    // Leaving the row cancels a press, so a button held down while dragging away and back does not
    // select on release.
    m_bPressed = 0;
    CInfoWndManager* info = CInfoWndManager::GetInstance();
    // The info window is shared between dialogs, so it is hidden only if this dialog was the last
    // to request it.
    if (info && info->GetRequestGui() == CQuiBoMixRecipeGui::kDialogId)
        info->ShowInfoWindow(0, 0, 0, 0, nullptr, 0);
}

void CRecipeDlgItem::OnMouseDown(const CKey& key)
{
    if (key.m_nID == 0)
        m_bPressed = 1;
}

void CRecipeDlgItem::OnMouseUp(const CKey& key)
{
    // A selection needs the press and the release of button 0 on the same row, with the pointer
    // staying inside in between.
    if (key.m_nID != 0 || !m_bPressed)
        return;
    m_bPressed = 0;
    if (m_pOwner)
        m_pOwner->SelectRecipe(this);
}

void CRecipeDlgItem::OnMouseMove(int, int x, int y)
{
    CInfoWndManager* info = CInfoWndManager::GetInstance();
    if (!info || !m_pSlot || !m_pRowDialog)
        return;
    if (m_pSlot->PtInRect(x, y)) {
        // The info window is placed at the slot's corner on screen: the row's screen origin plus
        // the slot's offset in the row. The recipe record is passed as its content, and the cast
        // only removes const to fit the parameter.
        const CRectangle screen = m_pRowDialog->GetScreenRect();
        info->ShowInfoWindow(1, recipew::kRecipeInfoState, screen.left + m_pSlot->GetX_fromParent(),
                             screen.top + m_pSlot->GetY_fromParent(), const_cast<sITEM_RECIPE_TBLDAT*>(m_pRecipeData),
                             CQuiBoMixRecipeGui::kDialogId);
    } else if (info->GetRequestGui() == CQuiBoMixRecipeGui::kDialogId) {
        // The pointer can move off the icon without leaving the row, in which case OnLeaveItem
        // does not run, so the window is hidden here.
        info->ShowInfoWindow(0, 0, 0, 0, nullptr, 0);
    }
}

CQuiBoMixRecipeGui::CQuiBoMixRecipeGui(const char* name) : CQelPLGui(name) {}

CQuiBoMixRecipeGui::~CQuiBoMixRecipeGui() = default;

// Returns 0 if the page cannot be created or lacks a component, and 1 otherwise. The window ends
// up hidden with its rows built but not laid out; that happens when SwitchDialog opens it.
int CQuiBoMixRecipeGui::Create()
{
    if (!CQelPLGui::Create("", "gui\\QuiboMix.srf", "gui\\QuiboMixRecipe.frm"))
        return 0;
    CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance();
    CreateComponents(guis->GetGuiManager());
    m_pRoot = GetComponent("dlgMain");
    m_pTitle = dynamic_cast<gui::CStaticBox*>(GetComponent("stbTitle"));
    m_pClose = dynamic_cast<gui::CButton*>(GetComponent("btnClose"));
    m_pTabs = dynamic_cast<gui::CTabButton*>(GetComponent("tabQuiboMix"));
    m_pRecipe = GetComponent("dlgRecipe");
    m_pRecipeClip = dynamic_cast<gui::CDialog*>(GetComponent("dlgRecipeClip"));
    m_pRecipeList = dynamic_cast<gui::CDialog*>(GetComponent("dlgRecipeList"));
    m_pScroll = dynamic_cast<gui::CScrollBar*>(GetComponent("scbScroll"));
    m_pEmptyRecipe = GetComponent("dlgEmptyRecipe");
    m_pEmptyText = dynamic_cast<gui::CStaticBox*>(GetComponent("stbEmptyRecipe"));
    // The form counts its filter buttons from 1 while the array counts from 0, so m_apFilter[0] is
    // btnFilter1.
    for (int i = 0; i < 4; ++i)
        m_apFilter[i] = dynamic_cast<gui::CButton*>(GetComponent(("btnFilter" + std::to_string(i + 1)).c_str()));
    // Departure [recipe-list-needs-its-components]: a page that lacks one of these fails the creation, where
    // the steps below would write to or connect a missing component.
    if (!m_pRoot || !m_pTitle || !m_pClose || !m_pTabs || !m_pRecipe || !m_pRecipeClip || !m_pRecipeList ||
        !m_pScroll || !m_pEmptyRecipe || !m_pEmptyText || !m_apFilter[0] || !m_apFilter[1] || !m_apFilter[2] ||
        !m_apFilter[3])
        return 0;
    m_pRoot->SetPriority(0x7FFF);
    m_pTitle->SetText(DisplayText("DST_QUIBOMIX_GUI_TITLE").c_str());
    m_vecSlots.push_back(m_pClose->SigClicked().Connect(this, &CQuiBoMixRecipeGui::OnClickedClose));
    m_vecSlots.push_back(m_pTabs->SigSelectChanged().Connect(this, &CQuiBoMixRecipeGui::OnSelectTab));
    m_pTabs->ClearTab();
    m_pTabs->AddTab(DisplayText("DST_QUIBOMIX_RECIPE_TAB").c_str(), 1);
    m_pTabs->SelectTab(0, 0);
    m_pEmptyText->SetText(DisplayText("DST_QUIBOMIX_EMPTY_BY_FILTER").c_str());
    const char* captions[] = {"DST_QUIBOMIX_RECIPE_FILTER_NORMAL", "DST_QUIBOMIX_RECIPE_FILTER__EVENT",
                              "DST_QUIBOMIX_RECIPE_FILTER_NORMAL", "DST_QUIBOMIX_RECIPE_FILTER_SPECIAL"};
    for (int i = 0; i < 4; ++i)
        m_apFilter[i]->SetText(DisplayText(captions[i]).c_str());
    // The first filter starts in the state OnToggledFilter gives an active button: down and not
    // clickable. This is done before the toggle signals are connected, so the handler cannot run
    // on a half-built window.
    m_apFilter[0]->SetDown(true);
    m_apFilter[0]->ClickEnable(0);

    m_vecSlots.push_back(m_pRoot->SigMove().Connect(this, &CQuiBoMixRecipeGui::OnMove));
    m_vecSlots.push_back(m_pScroll->SigValueChanged().Connect(this, &CQuiBoMixRecipeGui::OnScrollChanged));
    m_vecSlots.push_back(m_pScroll->SigSliderMoved().Connect(this, &CQuiBoMixRecipeGui::OnScrollChanged));
    for (gui::CButton* filter : m_apFilter)
        m_vecSlots.push_back(filter->SigToggled().Connect(this, &CQuiBoMixRecipeGui::OnToggledFilter));
    // The wheel signal comes from the GUI manager and not from the list, so the handler has to
    // decide for itself whether the turn was meant for this window.
    m_vecSlots.push_back(
        guis->GetGuiManager()->SigCaptureWheelMove().Connect(this, &CQuiBoMixRecipeGui::OnAbsoluteMouseWheel));
    // The rows are created as children of the list dialog, so this has to follow the component
    // lookup and its null check.
    CreateAvatarRecipeList();
    // The flag prevents linking the same messages twice if Create runs again without a Destroy in
    // between.
    if (!m_bLinked) {
        for (RWS::CEventId* id : recipew::kMessages)
            LinkMsg(*id, nullptr, 0x8000);
        m_bLinked = true;
    }
    MovilCrear();
    Show(false);
    return 1;
}

void CQuiBoMixRecipeGui::Destroy()
{
    if (m_bLinked) {
        for (RWS::CEventId* id : recipew::kMessages)
            UnLinkMsg(*id);
        m_bLinked = false;
    }
    if (m_bResizeLinked) {
        UnLinkMsg(g_EventResize);
        m_bResizeLinked = false;
    }
    if (CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance())
        guis->RemoveUpdateFunc(this);
    MovilLiberarTex();
    m_pMobilePanel = nullptr;
    // The rows delete their own dialogs, which are children of the list dialog. They must go
    // before DestroyComponents takes down the parent, or the rows would be left with pointers to
    // deleted dialogs.
    DeleteRows();
    m_vecSlots.clear();
    DestroyComponents();
    CQelPLGui::Destroy();
}

void CQuiBoMixRecipeGui::DeleteRows()
{
    // m_vecAll owns the rows, while the filtered list, the card array and the selection hold plain
    // pointers into it. Those are cleared first so that none outlives its row.
    m_vecFiltered.clear();
    m_apCardRow.fill(nullptr);
    m_pSelected = nullptr;
    m_vecAll.clear();
}

// Rebuilds the rows from one of two sources. With an avatar present they come from its recipe
// state, and the list stays empty if that state is absent. Without an avatar they come from the
// record store in CQelSLGlobal.
void CQuiBoMixRecipeGui::CreateAvatarRecipeList()
{
    DeleteRows();
    if (CQelSLGlobal::FindAvatar()) {
        if (CQelSLQuiboMix* mix = Avatar_QuiboMix()) {
            for (const auto& [index, recipe] : mix->GetRecipes()) {
                auto row = std::make_unique<CRecipeDlgItem>();
                row->Create(0, this, index, 0);
                m_vecAll.push_back(std::move(row));
            }
        }
        return;
    }
    CQelSLGlobal* global = CQelSLGlobal::GetInstance();
    if (!global)
        return;
    const std::uint8_t* records = global->GetRecipeStoreData();
    for (std::uint16_t i = 0; i < global->GetRecipeStoreCount(); ++i) {
        std::uint32_t index = 0;
        // Records lie back to back in a byte buffer, and the recipe index is the first four bytes
        // of each. It is copied out because a record's offset need not be aligned for a 32-bit
        // read.
        std::memcpy(&index, records + i * CQelSLGlobal::kRecipeRecordSize, sizeof index);
        auto row = std::make_unique<CRecipeDlgItem>();
        row->Create(i, this, index, 0);
        m_vecAll.push_back(std::move(row));
    }
}

void CQuiBoMixRecipeGui::CreateRecipeFilterList()
{
    m_vecFiltered.clear();
    // The first button that is down decides the filter. The filtered list holds plain pointers,
    // which stay valid when m_vecAll grows because the rows themselves do not move in memory.
    int active = -1;
    for (int i = 0; i < 4 && active < 0; ++i)
        if (m_apFilter[i] && m_apFilter[i]->IsDown())
            active = i;
    for (const auto& row : m_vecAll)
        if (row->GetRecipeData() && recipew::PassesFilter(active, row->GetRecipeData()->byRecipe_Type))
            m_vecFiltered.push_back(row.get());
}

void CQuiBoMixRecipeGui::OnToggledFilter(gui::CComponent* button, bool down)
{
    // The four buttons act as one choice. The active one is made unclickable so that it cannot be
    // released by a second click, and the others are raised and made clickable again.
    if (down) {
        for (gui::CButton* filter : m_apFilter) {
            if (filter == button) {
                filter->ClickEnable(0);
            } else {
                filter->ClickEnable(1);
                filter->SetDown(false);
            }
        }
    }
    CreateRecipeFilterList();
    RecipeDispoisition();
}

void CQuiBoMixRecipeGui::RecipeDispoisition()
{
    // Nothing is laid out while the window is hidden, so a caller that opens it must show it
    // first, as SwitchDialog does.
    if (!m_pRoot || !m_pRoot->IsVisible())
        return;
    // Rows left out by the filter would otherwise stay visible at their old places, under the ones
    // placed now.
    for (const auto& row : m_vecAll)
        row->Show(false);
    const int height = CRecipeDlgItem::kPitch * static_cast<int>(m_vecFiltered.size()) + recipew::kRowTop;
    m_pRecipeList->SetHeight(height);
    // The range is the part of the list that does not fit the clip area: a list 500 high in a clip
    // of 300 scrolls from 0 to 200. A shorter list would give a negative number, so it is held at
    // 0.
    m_pScroll->SetRange(0, std::max(0, height - m_pRecipeClip->GetHeight()));
    m_pScroll->SetValue(0, 1);
    m_pRecipeList->SetClippingMode(true);
    for (std::size_t i = 0; i < m_vecFiltered.size(); ++i) {
        m_vecFiltered[i]->RecipeItemDisposition(static_cast<unsigned int>(i));
        m_vecFiltered[i]->Show(true);
    }
    // The cards show the same list; the desktop face draws no cards.
    if (m_bTouchShown)
        MovilRefrescar();
}

void CQuiBoMixRecipeGui::OnScrollChanged(int value)
{
    const CRectangle at = m_pRecipeList->GetPosition();
    // Scrolling moves the whole list dialog inside its clip area, so a value of 120 puts its top
    // at -120.
    m_pRecipeList->SetPosition(at.left, -value);
}

void CQuiBoMixRecipeGui::OnAbsoluteMouseWheel(int, short delta, CPos& position)
{
    if (!IsShow() || !m_pScroll || !Vyr_WheelReachesDialog(*this, m_pRoot, position))
        return;
    // A notch moves a tenth of the range; a turn away from the player scrolls toward the top.
    const int maximum = m_pScroll->GetMaxValue();
    // With a maximum of 200 and a delta of 120 the step is 20 * 120 = 2400, and dividing by -120
    // moves the value by -20. Multiplying by the delta before dividing lets a half notch of 60
    // still move it by 10.
    const int step = static_cast<int>(static_cast<float>(maximum) * 0.1f) * delta;
    m_pScroll->SetValue(std::clamp(m_pScroll->GetValue() + step / -120, 0, maximum), 1);
}

void CQuiBoMixRecipeGui::OnMove(int oldX, int oldY)
{
    // The arguments are the position before the move, and a zero in either is ignored. Otherwise
    // linked windows shift by the same distance: from 100 to 130 moves them 30.
    if (!oldX || !oldY)
        return;
    const CRectangle now = m_pRoot->GetScreenRect();
    MoveLinkedPLGui(now.left - oldX, now.top - oldY);
}

void CQuiBoMixRecipeGui::OnSelectTab(int index, int)
{
    m_iTab = index;
}

void CQuiBoMixRecipeGui::SelectRecipe(CRecipeDlgItem* row)
{
    if (m_pSelected && m_pSelected != row)
        m_pSelected->SelectItem(0);
    // The test is also true when both pointers are null, so a null row always leaves through the
    // return inside and is not dereferenced below. Choosing the selected row again skips the
    // marking but still sends its recipe to the crafting window.
    if (row != m_pSelected || !m_pSelected) {
        m_pSelected = row;
        if (!row) {
            if (m_bTouchShown)
                MovilRefrescar();
            return;
        }
        row->SelectItem(1);
    }
    if (m_bTouchShown)
        MovilRefrescar();
    CDialogManager* dialogs = CDialogManager::GetInstance();
    if (auto* craft = dynamic_cast<CQuiBoMixCraftGui*>(dialogs ? dialogs->GetDialog(kCraftDialogId) : nullptr))
        craft->SetRecipe(row->GetRecipeTblidx());
}

void CQuiBoMixRecipeGui::Open(std::uint32_t serial)
{
    // All bits set marks an invalid serial.
    if (serial == 0xFFFFFFFF) {
        RWS_ASSERT(false, "invalid serial id");
        return;
    }
    auto* object = dynamic_cast<CQelSobTriggerObject*>(CQelSobManager::Find(serial));
    const sOBJECT_TBLDAT* record = object ? object->GetRecord() : nullptr;
    // The window opens only at a trigger object of the expected class whose table record carries
    // the crafting function bit. Anything else is ignored silently.
    if (!object || object->GetClassID() != kTriggerClass || !record || !(record->dwFunction & kCraftFunction))
        return;
    CDialogManager* dialogs = CDialogManager::GetInstance();
    if (!dialogs)
        return;
    // Puts the crafting window 5 to the right of the list, with the same top edge. It looks the
    // window up on each call and does nothing if there is none.
    const auto beside = [this, dialogs] {
        if (CQelPLGui* craft = dialogs->GetDialog(kCraftDialogId)) {
            const CRectangle mine = GetPosition();
            craft->SetPosition(mine.right + 5, mine.top);
        }
    };
    beside();
    dialogs->OpenDialog(kDialogId, CQelSLGlobal::FindAvatarSerial(), 1);
    // The row of open windows places both as they open, the crafting window first, the list after it: the
    // list takes the row's first place and the crafting window goes back beside it. The touch panel keeps
    // its own place.
    if (m_bTouchShown)
        MovilUbicar();
    else if (CQelPLGui* craft = dialogs->GetDialog(kCraftDialogId)) {
        const CRectangle mine = GetPosition();
        // If the list was placed at 400 and the crafting window at 200, the list takes 200, and
        // the call below then moves the crafting window to the list's right.
        SetPosition(std::min(mine.left, craft->GetPosition().left), mine.top);
    }
    beside();
    // The first row is taken from the full list, not the filtered one, and an empty list clears
    // the selection. This comes last so that the crafting window is already open when SelectRecipe
    // hands it the recipe.
    SelectRecipe(m_vecAll.empty() ? nullptr : m_vecAll.front().get());
}

int CQuiBoMixRecipeGui::SwitchDialog(bool open)
{
    CDialogManager* dialogs = CDialogManager::GetInstance();
    if (open) {
        const bool touch = dialogs && dialogs->IsTouchRoutesOn();
        // The layout is chosen before the window is shown, and the rows are laid out after,
        // because RecipeDispoisition does nothing on a hidden window.
        ShowTouchLayout(touch);
        if (touch)
            MovilUbicar();
        Show(true);
        CreateRecipeFilterList();
        RecipeDispoisition();
        if (dialogs)
            dialogs->OpenDialog(kCraftDialogId, 0xFFFFFFFF, 1);
        return 1;
    }
    // Closing also closes the crafting window, frees what MovilLiberarTex holds, ends the facing
    // toward the NPC and hides the info window if this dialog requested it.
    Show(false);
    MovilLiberarTex();
    if (dialogs)
        dialogs->CloseDialog(kCraftDialogId, 1);
    Logic_CancelNpcFacing();
    CInfoWndManager* info = CInfoWndManager::GetInstance();
    if (info && info->GetRequestGui() == kDialogId)
        info->ShowInfoWindow(0, 0, 0, 0, nullptr, 0);
    return 1;
}

void CQuiBoMixRecipeGui::OnClickedClose(gui::CComponent*)
{
    // The close goes through the dialog manager and not through a plain Show(false), which would
    // skip the rest of the closing work in SwitchDialog.
    if (CDialogManager* dialogs = CDialogManager::GetInstance())
        dialogs->CloseDialog(kDialogId, 1);
}

void CQuiBoMixRecipeGui::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id == g_EventResize) {
        // Only the touch panel is placed again after a resize, and only while it is visible.
        if (m_bTouchShown && m_pRoot && m_pRoot->IsVisible()) {
            MovilUbicar();
            MovilRefrescar();
        }
        return;
    }
    if (msg.Id == g_EventNPCDialogOpen) {
        const auto* open = static_cast<const SVyrNPCDialogOpen*>(msg.pData);
        // The message names the dialog it is for, so those meant for other NPC dialogs are passed
        // over.
        if (open->eDialog == kDialogId)
            Open(open->hSerial);
    } else if (msg.Id == g_EventQuiboMixRecipeRegNfy) {
        const auto* added = static_cast<const SQelEventQuiboMixRecipeRegNfy*>(msg.pData);
        auto row = std::make_unique<CRecipeDlgItem>();
        // The new row goes to the end of the full list with a provisional index. If the window is
        // hidden nothing more is needed, since SwitchDialog filters and lays out again on opening.
        // If it is visible, the new layout also returns the scroll to the top.
        row->Create(0, this, added->uiRecipeTblidx, 0);
        m_vecAll.push_back(std::move(row));
        if (m_pRoot && m_pRoot->IsVisible()) {
            CreateRecipeFilterList();
            RecipeDispoisition();
        }
    }
}

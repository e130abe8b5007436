// The recipe list (dialog 66): one row per recipe the avatar knows, filtered
// by the four recipe kinds, scrolled in its clip. A crafting object's menu
// opens it with the crafting window beside it; picking a row shows that
// recipe in the crafting window. With the touch routes on it opens in its
// touch layout: the filters as tabs over a page of recipe cards.
#pragma once
#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "VyrClient/Client/Main/ui/framework/TouchCardPage.h"
#include "core/RwsEventHandler.h"
#include "gui/core/CSignal.h"
#include "gui/core/CSurface.h"

#include <array>
#include <cstdint>
#include <list>
#include <memory>
#include <vector>

class CRegularSlotGui;
class CQuiBoMixRecipeGui;
struct sITEM_RECIPE_TBLDAT;
class CKey;
struct CPos;
namespace gui {
class CButton;
class CPanel;
class CTexture;
class CComponent;
class CDialog;
class CScrollBar;
class CStaticBox;
class CTabButton;
} // namespace gui

// One row of the list, keeping the recipe it stands for next to the widgets that draw it. Copying
// is off because the filtered list, the selection and the touch cards refer to a row by its
// address, and the row holds its slot through a unique_ptr.
class CRecipeDlgItem
{
public:
    static constexpr int kPitch = 82;

    CRecipeDlgItem();
    ~CRecipeDlgItem();
    CRecipeDlgItem(const CRecipeDlgItem&) = delete;
    CRecipeDlgItem& operator=(const CRecipeDlgItem&) = delete;

    bool Create(int listIndex, CQuiBoMixRecipeGui* owner, unsigned int recipeTblidx, unsigned char);
    void Destroy();
    void RecipeItemDisposition(unsigned int listIndex);
    void SelectItem(int selected);
    void Show(bool show);

    void OnPaint();
    void OnMove(int, int);
    void OnEnterItem(gui::CComponent*);
    void OnLeaveItem(gui::CComponent*);
    void OnMouseDown(const CKey& key);
    void OnMouseUp(const CKey& key);
    void OnMouseMove(int flags, int x, int y);

    unsigned int GetRecipeTblidx() const { return m_uiRecipeTblidx; }
    // Can be null. The touch page treats a row without recipe data as an empty card, so callers
    // should test it before reading the recipe.
    const sITEM_RECIPE_TBLDAT* GetRecipeData() const { return m_pRecipeData; }
    int IsSelected() const { return m_bSelected; }
    gui::CDialog* GetRowDialog() const { return m_pRowDialog; }
    gui::CStaticBox* GetNameStatic() const { return m_pName; }

private:
    void SetRowSurface(const char* surface);
    void PlaceSlot();

    CQuiBoMixRecipeGui* m_pOwner = nullptr;
    int m_iListIndex = 0;
    // Starts at the table index that names nothing, until a recipe is given to the row.
    unsigned int m_uiRecipeTblidx = 0xFFFFFFFF;
    const sITEM_RECIPE_TBLDAT* m_pRecipeData = nullptr;
    int m_bSelected = 0;
    int m_bPressed = 0;
    gui::CDialog* m_pRowDialog = nullptr;
    std::unique_ptr<CRegularSlotGui> m_pSlot;
    gui::CStaticBox* m_pName = nullptr;
    gui::CStaticBox* m_pLevel = nullptr;
    gui::CStaticBox* m_pKolda = nullptr;
    std::vector<gui::CSlot> m_vecSlots;
};

// Both layouts work on one set of rows. The filter buttons decide which rows stand in
// m_vecFiltered, the selection is one row pointer, and the touch methods read these same members.
// A change of filter or selection made through either layout is therefore made for both, but the
// cards show it only after MovilRefrescar has run.
class CQuiBoMixRecipeGui : public CQelPLGui, public RWS::CEventHandler
{
public:
    static constexpr int kDialogId = DIALOG_QUIBOMIX_RECIPE;
    static constexpr int kCraftDialogId = 67;
    static constexpr std::uint32_t kCraftFunction = 0x1000;
    static constexpr std::uint32_t kTriggerClass = 23;

    explicit CQuiBoMixRecipeGui(const char* name);
    ~CQuiBoMixRecipeGui() override;

    int Create();
    void Destroy() override;
    void Update(float fElapsed) override;
    int SwitchDialog(bool open);
    void HandleEvents(RWS::CMsg& msg) override;

    void SelectRecipe(CRecipeDlgItem* row);
    void CreateAvatarRecipeList();
    // Reads as the second step of a filter change: the filter buttons are set first, then this
    // runs, then RecipeDispoisition, and MovilRefrescar last when the cards are up.
    void CreateRecipeFilterList();
    void RecipeDispoisition();

    void OnClickedClose(gui::CComponent*);
    void OnSelectTab(int index, int);
    void OnMove(int oldX, int oldY);
    void OnScrollChanged(int value);
    void OnAbsoluteMouseWheel(int flags, short delta, CPos& position);
    void OnToggledFilter(gui::CComponent* button, bool down);

    gui::CDialog* GetRecipeList() const { return m_pRecipeList; }
    const std::vector<CRecipeDlgItem*>& GetFilteredRows() const { return m_vecFiltered; }
    const std::vector<std::unique_ptr<CRecipeDlgItem>>& GetAllRows() const { return m_vecAll; }
    CRecipeDlgItem* GetSelectedRow() const { return m_pSelected; }
    // The index is not checked and must be 0 to 3; the touch tabs use the same numbering.
    gui::CButton* GetFilter(int i) const { return m_apFilter[i]; }
    gui::CScrollBar* GetScroll() const { return m_pScroll; }

    // The touch layout.
    static constexpr int kCards = 6;
    void MovilCrear();
    void MovilUbicar();
    void MovilRefrescar();
    void MovilLiberarTex();
    void MovilOnFiltro(gui::CComponent* tab);
    void MovilOnTarjeta(gui::CComponent* card);
    void MovilOnPrev(gui::CComponent*);
    void MovilOnNext(gui::CComponent*);
    bool IsTouchShown() const { return m_bTouchShown; }
    int CardsPerPage() const { return m_iCardsPerPage; }
    int CurrentPage() const { return m_iCurrentPage; }
    int PageCount() const { return m_iPageCount; }
    // Null for a card that shows no recipe. The index must be 0 to 5 here and in the other card
    // getters, as none of them checks it.
    CRecipeDlgItem* CardRow(int i) const { return m_apCardRow[i]; }
    gui::CButton* CardButton(int i) const { return m_apCardButton[i]; }
    gui::CStaticBox* CardLevel(int i) const { return m_apCardLevel[i]; }
    gui::CButton* FilterTab(int i) const { return m_apFilterTab[i]; }
    gui::CStaticBox* TouchEmptyNote() const { return m_pMobileEmpty; }
    gui::CStaticBox* TouchPageLabel() const { return m_pMobilePage; }
    gui::CPanel* TouchPanel() const { return m_pMobilePanel; }
    gui::CPanel* CardHighlight() const { return m_pCardHighlight; }

private:
    void DeleteRows();
    void Open(std::uint32_t serial);

    // Owns the rows. The pointers in m_vecFiltered, m_pSelected and m_apCardRow own nothing, so
    // they must be renewed or cleared whenever the rows here are deleted.
    std::vector<std::unique_ptr<CRecipeDlgItem>> m_vecAll;
    std::vector<CRecipeDlgItem*> m_vecFiltered;
    CRecipeDlgItem* m_pSelected = nullptr;
    int m_iTab = 0;

    gui::CStaticBox* m_pTitle = nullptr;
    gui::CButton* m_pClose = nullptr;
    gui::CTabButton* m_pTabs = nullptr;
    gui::CComponent* m_pRecipe = nullptr;
    gui::CDialog* m_pRecipeClip = nullptr;
    gui::CDialog* m_pRecipeList = nullptr;
    gui::CScrollBar* m_pScroll = nullptr;
    gui::CComponent* m_pEmptyRecipe = nullptr;
    gui::CStaticBox* m_pEmptyText = nullptr;
    // Index 0 is the filter the touch tabs fall back to when none of the other three is down.
    gui::CButton* m_apFilter[4] = {};
    std::vector<gui::CSlot> m_vecSlots;
    bool m_bLinked = false;

    // Shows one layout and hides the other; the desktop one comes back as it was left.
    void ShowTouchLayout(bool touch);
    // True while the touch layout is up; ShowTouchLayout compares against it, so asking for the
    // layout already shown does nothing.
    bool m_bTouchShown = false;
    // The page is counted from 0 and drawn from 1. The page count is at least 1 even for an empty
    // list, which keeps the clamp of the current page valid.
    int m_iCurrentPage = 0, m_iPageCount = 1, m_iCardsPerPage = 6;
    std::array<CRecipeDlgItem*, kCards> m_apCardRow{};
    // Icon textures of the cards now filled, null where there is none. MovilLiberarTex has to run
    // before these pointers are overwritten.
    std::array<gui::CTexture*, kCards> m_apCardTexture{};
    // Null until MovilCrear has built the touch parts, and so the test the other touch methods use
    // for whether that layout exists.
    gui::CPanel* m_pMobilePanel = nullptr;
    gui::CStaticBox* m_pMobileTitle = nullptr;
    gui::CButton* m_pMobileClose = nullptr;
    std::array<gui::CButton*, 4> m_apFilterTab{};
    std::array<gui::CButton*, kCards> m_apCardButton{};
    gui::CPanel* m_pCardHighlight = nullptr;
    std::array<gui::CPanel*, kCards> m_apCardIcon{};
    std::array<gui::CStaticBox*, kCards> m_apCardName{}, m_apCardLevel{}, m_apCardKolda{};
    gui::CButton* m_pMobilePrev = nullptr;
    gui::CButton* m_pMobileNext = nullptr;
    gui::CStaticBox* m_pMobilePage = nullptr;
    gui::CStaticBox* m_pMobileEmpty = nullptr;
    // Filled through the keeper in MovilCrear and handed to ShowTouchFace when the touch layout
    // comes up.
    std::vector<gui::CComponent*> m_vecTouchShown;
    // The desktop layout as NoteDesktop recorded it before any touch part was made;
    // ShowDesktopFace restores from it.
    touch_cards::SDesktopFace m_desktopFace;
    // Set once MovilCrear has linked the resize message, so that the link can be told apart from
    // the list's own links in m_bLinked.
    bool m_bResizeLinked = false;
};

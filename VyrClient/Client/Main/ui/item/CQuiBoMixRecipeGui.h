// The recipe list (dialog 66): one row per recipe the avatar knows, filtered
// by the four recipe kinds, scrolled in its clip. A crafting object's menu
// opens it with the crafting window beside it; picking a row shows that
// recipe in the crafting window.
#pragma once
#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "core/RwsEventHandler.h"
#include "gui/core/CSignal.h"

#include <cstdint>
#include <memory>
#include <vector>

class CRegularSlotGui;
class CQuiBoMixRecipeGui;
struct sITEM_RECIPE_TBLDAT;
class CKey;
namespace gui {
class CButton;
class CComponent;
class CDialog;
class CScrollBar;
class CStaticBox;
class CTabButton;
} // namespace gui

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
    const sITEM_RECIPE_TBLDAT* GetRecipeData() const { return m_pRecipeData; }
    int IsSelected() const { return m_bSelected; }
    gui::CDialog* GetRowDialog() const { return m_pRowDialog; }
    gui::CStaticBox* GetNameStatic() const { return m_pName; }

private:
    void SetRowSurface(const char* surface);
    void PlaceSlot();

    CQuiBoMixRecipeGui* m_pOwner = nullptr;
    int m_iListIndex = 0;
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

class CQuiBoMixRecipeGui : public CQelPLGui, public RWS::CEventHandler
{
public:
    static constexpr int kDialogId = 66;
    static constexpr int kCraftDialogId = 67;
    static constexpr std::uint32_t kCraftFunction = 0x1000;
    static constexpr std::uint32_t kTriggerClass = 23;

    explicit CQuiBoMixRecipeGui(const char* name);
    ~CQuiBoMixRecipeGui() override;

    int Create();
    void Destroy() override;
    int SwitchDialog(bool open);
    void HandleEvents(RWS::CMsg& msg) override;

    void SelectRecipe(CRecipeDlgItem* row);
    void CreateAvatarRecipeList();
    void CreateRecipeFilterList();
    void RecipeDispoisition();

    void OnClickedClose(gui::CComponent*);
    void OnSelectTab(int index, int);
    void OnMove(int oldX, int oldY);
    void OnScrollChanged(int value);
    void OnToggledFilter(gui::CComponent* button, bool down);

    gui::CDialog* GetRecipeList() const { return m_pRecipeList; }
    const std::vector<CRecipeDlgItem*>& GetFilteredRows() const { return m_vecFiltered; }
    const std::vector<std::unique_ptr<CRecipeDlgItem>>& GetAllRows() const { return m_vecAll; }
    CRecipeDlgItem* GetSelectedRow() const { return m_pSelected; }
    gui::CButton* GetFilter(int i) const { return m_apFilter[i]; }

private:
    void DeleteRows();
    void Open(std::uint32_t serial);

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
    gui::CButton* m_apFilter[4] = {};
    std::vector<gui::CSlot> m_vecSlots;
    bool m_bLinked = false;
};

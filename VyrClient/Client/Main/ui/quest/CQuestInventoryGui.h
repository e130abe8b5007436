// The quest items' grid inside the quest list: two pages of fifteen slots, a
// page counter and the discard button. Not a dialog of its own: the list makes
// it from its form's components and hands it the messages it does not use.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "VyrClient/Client/Main/ui/framework/CSurfaceGui.h"
#include "gui/core/CRectangle.h"
#include "gui/core/CSlot.h"

class CKey;
class CQuestListGui;
class CQelSobQuestItem;
namespace RWS {
class CMsg;
}
namespace gui {
class CButton;
class CComponent;
class CStaticBox;
} // namespace gui

class CQuestInventoryGui
{
public:
    // Together with kPages this fixes the index range of the whole grid at 0 to 29, split as page
    // times 15 plus slot. The layout of five columns in SetSlotRectHardCode relies on it.
    static constexpr int kSlotsPerPage = 15;
    static constexpr int kPages = 2;
    // Names this grid as the place in calls to the move manager, and picks out the events meant
    // for it.
    static constexpr std::uint32_t kPlace = 11;

    CQuestInventoryGui();
    ~CQuestInventoryGui();
    // The slots own raw number boxes, so a copy would delete the same boxes a second time.
    CQuestInventoryGui(const CQuestInventoryGui&) = delete;
    CQuestInventoryGui& operator=(const CQuestInventoryGui&) = delete;

    bool Create(CQuestListGui* list);
    void Destroy();
    void HandleEvents(RWS::CMsg& msg);
    void UpdateData();

    void ClearInventory();
    void ClearInventorySlot(int slot, int page);
    void CreateStackNumber(int slot, int count);
    CQelSobQuestItem* GetQuestItemFromIdx(int slot) const;
    int GetChildSlotIdx(int x, int y) const;
    void ShowPickedUp(int show, int slot);
    void SetSlotRectHardCode();

    void OnMouseDown(const CKey& key);
    void OnMouseUp(const CKey& key);
    void OnMouseMove(int flags, int x, int y);
    void OnMouseOut(gui::CComponent* component);
    void OnPaint();
    void OnMove(int x, int y);
    void OnNextInvenBtnClick(gui::CComponent* component);
    void OnPrevInvenBtnClick(gui::CComponent* component);
    void OnClickDiscardButton(gui::CComponent* component);

    int GetPage() const { return m_iPage; }
    int GetPickedIndex() const { return m_iPickedIdx; }
    // An index out of range is brought to the nearest slot, so the reference is valid for any
    // argument: -3 gives slot 0 and 20 gives slot 14.
    const CRectangle& GetSlotRect(int slot) const { return m_aSlot[static_cast<std::size_t>(Bounded(slot))].rect; }
    bool HasIcon(int slot) const;
    bool IsDisabled(int slot, int page) const;
    // The count drawn on a slot, empty when none is.
    std::wstring StackText(int slot) const;

private:
    // One place on the grid. The rectangle is relative to the grid, and icon and number serve
    // whichever page is shown, while the disabled marks are kept per page so that turning the page
    // loses none.
    struct SSlot {
        CRectangle rect;
        CSurfaceGui icon;
        // Owned by the slot and null when no count is drawn.
        gui::CStaticBox* number = nullptr;
        std::array<CSurfaceGui, kPages> disable;
    };

    static int Bounded(int slot) { return slot < 0 ? 0 : slot >= kSlotsPerPage ? kSlotsPerPage - 1 : slot; }
    CRectangle Screen() const;
    CRectangle OnScreen(const CRectangle& r) const;
    void PressIcon(int slot);
    void RestorePressed();
    void HideTooltip();
    void ShowTooltip(int slot, CQelSobQuestItem* item);
    void ShowPage();

    CQuestListGui* m_pList = nullptr;
    gui::CComponent* m_pdlgInven = nullptr;
    gui::CButton* m_pbtnDiscard = nullptr;
    gui::CButton* m_pbtnNextInven = nullptr;
    gui::CButton* m_pbtnPrevInven = nullptr;
    gui::CStaticBox* m_pstbInvenInfo = nullptr;
    std::array<SSlot, kSlotsPerPage> m_aSlot;
    int m_iPage = 0;
    // The two presses decide what a click does, while m_iPressedSlot only tells which icon is
    // drawn shrunk. They are cleared at different moments and cannot stand in for each other.
    int m_iLeftPress = -1;
    int m_iRightPress = -1;
    // The slot the tooltip was last shown for, which can differ from the hovered slot, as an empty
    // slot is hovered without a tooltip.
    int m_iTooltipSlot = -1;
    int m_iPressedSlot = -1;
    int m_iHoverSlot = -1;
    // Unlike the slot numbers above, this is an index over both pages, 0 to 29, or -1 with nothing
    // in hand.
    int m_iPickedIdx = -1;
    CSurfaceGui m_surFocus;
    CSurfaceGui m_surPicked;
    std::array<gui::CSlot, 9> m_aConnections;
};

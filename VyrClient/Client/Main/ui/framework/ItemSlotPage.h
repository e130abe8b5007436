// What the desktop and the guild warehouse pages share: a grid of item slots
// four a row under a title and an exit button, the focus and selection marks,
// the item's information window and the page's lock marks. Each page keeps its
// items, its presses and its moves.
#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "VyrClient/Client/Main/ui/framework/CRegularSlotGui.h"
#include "VyrClient/Client/Main/ui/framework/CSurfaceGui.h"
#include "core/RwsEventHandler.h"
#include "gui/core/CSignal.h"

class CKey;
class CRectangle;
namespace gui {
class CButton;
class CComponent;
class CStaticBox;
} // namespace gui

class ItemSlotPage : public CQelPLGui, public RWS::CEventHandler
{
public:
    ~ItemSlotPage() override;

    virtual int DialogId() const = 0;
    int PtinSlot(int x, int y) const;
    int SelectedSlot() const { return m_iSelectedSlot; }
    const CRegularSlotGui& Slot(int i) const { return m_aSlots[static_cast<std::size_t>(i)]; }

    virtual void OnMouseDown(const CKey& key) = 0;
    virtual void OnMouseUp(const CKey& key) = 0;
    virtual void OnMouseMove(int flags, int x, int y) = 0;
    void OnMouseLeave(gui::CComponent*);
    virtual void OnMove(int oldX, int oldY);
    void OnPaint();
    void OnCaptureMouseDown(const CKey& key);
    void ClickedCloseButton(gui::CComponent*);

protected:
    // `messages` are followed from LinkMessages until the page is destroyed.
    ItemSlotPage(const char* name, int slots, std::span<RWS::CEventId* const> messages);

    static bool NeutralMode();
    // Loads the page's scripts and runs Init; the page starts hidden.
    int CreatePage(const char* surface, const char* form);
    // The page's own part of CreatePage once its scripts are loaded.
    virtual bool Init() = 0;
    // The exit button, the title box at `title` and the slots' marks; false
    // without the exit button.
    bool InitFrame(const CRectangle& title);
    // The slots of `type`, four a row, the first row at `top`.
    void CreateSlots(eREGULAR_SLOT_TYPE type, int top);
    // The root's mouse, move and paint signals and the manager's capture.
    void ConnectPage();
    void LinkMessages();
    // Everything InitFrame, CreateSlots, ConnectPage and LinkMessages made.
    void ReleasePage();

    void SelectEffect(bool on, int slot);
    void HideOwnInfoWindow();
    // Marks the slot under the pointer; false, with the marks and the
    // information window gone, when it is over none.
    bool FocusSlot(int slot);
    // The slot's top-left corner on the screen.
    int SlotX(int slot) const;
    int SlotY(int slot) const;
    // The slot under the key's point, or -1.
    int PointedSlot(const CKey& key) const;
    // The slot's press begins: the pointer is held and the slot lit.
    void PressSlot(int slot);
    // The lit slot of a press goes dark.
    void DropClickEffect();
    // The slot the press began and ended on, or -1; the press is over.
    int ReleasedSlot(const CKey& key);
    // The picked-up item's hiding and the lock marks of page `pageIndex` of
    // `place`; false for any other message.
    bool SlotMarkEvent(RWS::CMsg& msg, std::uint32_t place, int pageIndex);

    bool m_bLinked = false;
    gui::CStaticBox* m_pTitle = nullptr;
    gui::CButton* m_pExit = nullptr;
    std::vector<CRegularSlotGui> m_aSlots;
    CSurfaceGui m_FocusEffect;
    CSurfaceGui m_SelectEffect;
    std::uint8_t m_byInfoSlot = 255;
    int m_iMouseDownSlot = -1;
    int m_iClickEffectSlot = -1;
    int m_iSelectedSlot = -1;
    bool m_bFocus = false;
    std::vector<gui::CSlot> m_vecSlots;

private:
    std::span<RWS::CEventId* const> m_messages;
};

// The quick teleport dialog (dialog 90), opened by a quick-teleport item: the
// place where the avatar last fainted and nine saved places, each saved,
// moved to or deleted after a confirmation, with the item that opened it.
#pragma once

#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "VyrShared/VyrWire/records/VyrQuickTeleportRecord.h"
#include "core/RwsEventHandler.h"
#include "gui/core/CSignal.h"

#include <array>
#include <cstdint>
#include <vector>

// Declares the dialog as both a GUI and an event handler: events fill its slots, clicks change the
// selection, and the selection with the item's handle is what the requests name. The read-only
// accessors expose that state without changing it.
struct CPos;
namespace gui {
class CButton;
class CComponent;
class CPanel;
class CScrollBar;
class CStaticBox;
} // namespace gui

class CQuickTeleportGui : public CQelPLGui, public RWS::CEventHandler
{
public:
    static constexpr int kDialogId = DIALOG_QUICK_TELEPORT;
    static constexpr int kSlots = 10;
    // Lies outside 0 to 9, so a plain test against kSlots also catches "nothing selected".
    static constexpr std::uint8_t kNoSlot = 255;
    static constexpr int kScrollMax = 370;

    // The pointers refer to components bound in Create and are reset in Destroy.
    struct SSlot {
        gui::CButton* pPanel = nullptr;
        gui::CComponent* pIcon = nullptr;
        gui::CStaticBox* pPosition = nullptr;
        gui::CStaticBox* pDate = nullptr;
        gui::CStaticBox* pEmpty = nullptr;
        bool bEmpty = true;
        // Meaningful only while bEmpty is false.
        sQUICK_TELEPORT_INFO sInfo{};
    };

    explicit CQuickTeleportGui(const char* name);
    ~CQuickTeleportGui() override;

    int Create();
    void Destroy() override;
    void HandleEvents(RWS::CMsg& msg) override;
    int SwitchDialog(bool open);

    // The index is not checked; callers keep it within 0 to 9.
    const SSlot& Slot(int index) const { return m_aSlot[static_cast<std::size_t>(index)]; }
    std::uint8_t Selected() const { return m_bySelected; }
    bool Loaded() const { return m_bLoaded; }
    int ScrollValue() const { return m_iScrollValue; }

    void OnClickedBtnPanel(gui::CComponent* panel);
    void OnClickedBtnSave(gui::CComponent*);
    void OnClickedBtnMove(gui::CComponent*);
    void OnClickedBtnDelete(gui::CComponent*);
    void OnClickedBtnClose(gui::CComponent*);
    void OnCaptureWheelMove(int flags, short delta, CPos& pos);

private:
    void HandleEventsSubMsgBox(RWS::CMsg& msg);
    void OnScrollChanged(int value);
    void FillSlot(const sQUICK_TELEPORT_INFO& info);
    void EmptySlot(std::uint8_t slot);
    void Open();

    std::array<SSlot, kSlots> m_aSlot{};
    std::uint8_t m_bySelected = kNoSlot;
    // The serial of the item that opened the dialog; 0xFFFFFFFF stands for none.
    std::uint32_t m_hItem = 0xFFFFFFFF;
    // Set by the first load reply; from then on opening skips the request.
    bool m_bLoaded = false;
    int m_iScrollValue = 0;
    gui::CStaticBox* m_pTitle = nullptr;
    gui::CComponent* m_pClipping = nullptr;
    gui::CComponent* m_pContents = nullptr;
    gui::CButton* m_pClose = nullptr;
    gui::CButton* m_pSave = nullptr;
    gui::CButton* m_pMove = nullptr;
    gui::CButton* m_pDelete = nullptr;
    gui::CScrollBar* m_pScroll = nullptr;
    // Holds the signal connections made in Create until Destroy clears them.
    std::vector<gui::CSlot> m_vecSlots;
    bool m_bLinked = false;
};

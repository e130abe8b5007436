// The uniform window, dialog 109: a guild or dojo manager NPC lets a member
// drop a uniform from the bag into its slot, pick one of the palette's colours
// and watch it on the turning preview of the avatar; OK asks for confirmation
// with the item and the colour. The world avatar is never changed here.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "VyrClient/Client/Main/ui/framework/CRegularSlotGui.h"
#include "VyrClient/Client/Main/ui/framework/CSurfaceGui.h"
#include "core/RwsEventHandler.h"
#include "gui/core/CSignal.h"
#include "gui/core/CTexture.h"

class CKey;
namespace gui {
class CButton;
class CStaticBox;
} // namespace gui

// The default member initialisers below give this window a neutral state: no NPC, no colour, no
// item in the slot and no usable palette row. The getters read that state directly.
class CDogiGui : public CQelPLGui, public RWS::CEventHandler
{
public:
    static constexpr int kDialogId = DIALOG_DOGI;
    // Marks an absent 32-bit serial or table index. Byte-sized fields need kNoIndex instead: a
    // byte holding 0xFF compares as 255, which does not equal 0xFFFFFFFF.
    static constexpr std::uint32_t kNone = 0xFFFFFFFF;
    static constexpr std::uint8_t kNoIndex = 0xFF;
    static constexpr std::uint8_t kDogiType = 44;
    static constexpr std::uint8_t kSlotHit = 33;
    // The palette has 4 * 8 = 32 cells, so a zero-based cell number runs from 0 to 31. Both
    // kSlotHit (33) and kNoIndex (255) lie outside that range, so neither can be taken for such a
    // cell.
    static constexpr int kPaletteRows = 4, kPaletteColumns = 8;
    static constexpr std::uint8_t kPreviewSlot = 6;

    explicit CDogiGui(const char* name);
    ~CDogiGui() override;

    bool Create();
    void Destroy() override;
    int SwitchDialog(bool open);
    void HandleEvents(RWS::CMsg& msg) override;
    void UpdateBeforeCamera(float elapsed) override;

    bool SetDogi(unsigned int serial);
    void UnsetDogi();
    void SelectColor(unsigned char index);
    void Clear();
    void CheckInfoWindow();
    std::uint8_t PtinSlot(int x, int y) const;
    void RegisterDogiItem(unsigned int tblidx, unsigned char grade);
    void UnregisterDogiIem();

    void OnClicked_HelpButton(gui::CComponent*);
    void OnClicked_ExitButton(gui::CComponent*);
    void OnPressed_LeftArrow(gui::CComponent*);
    void OnPressed_RightArrow(gui::CComponent*);
    void OnReleased_Arrow(gui::CComponent*);
    void OnClicked_OKButton(gui::CComponent*);
    void OnMouseDown(const CKey& key);
    void OnMouseUp(const CKey& key);
    void OnMove(int oldX, int oldY);
    void OnMouseMove(int flags, int x, int y);
    void OnMouseLeave(gui::CComponent*);
    void OnPaint();
    void OnCaptureMouseDown(const CKey& key);

    std::uint32_t GetNPCSerial() const { return m_hNPCSerial; }
    bool IsDojoMode() const { return m_bDojoMode; }
    bool IsLocked() const { return m_bLock; }
    bool IsSlotFocused() const { return m_bFocus; }
    bool IsDragFocused() const { return m_bDragFocus; }
    int GetUsableRows() const { return m_iUsableRows; }
    std::uint8_t GetSelectedColor() const { return m_bySelectedColor; }
    std::uint8_t GetStartColor() const { return m_byStartColor; }
    // The slot object exists as soon as the window does, so m_bSlotMade decides whether its serial
    // may be asked for. Until the flag is set the answer is kNone.
    std::uint32_t GetDogiSerial() const { return m_bSlotMade ? m_DogiSlot.GetSerial() : kNone; }
    // Whether the cover of a palette row is painted now.
    bool IsRowCovered(int row) const;

private:
    void Close();
    void HideOwnTooltip();

    // These are raw pointers, so the members themselves free nothing when the window is destroyed.
    gui::CButton* m_pHelpButton = nullptr;
    gui::CButton* m_pExitButton = nullptr;
    gui::CButton* m_pLeftArrow = nullptr;
    gui::CButton* m_pRightArrow = nullptr;
    gui::CButton* m_pOKButton = nullptr;
    gui::CButton* m_pCancelButton = nullptr;
    gui::CStaticBox* m_pTitle = nullptr;
    gui::CStaticBox* m_pPreviewTitle = nullptr;
    gui::CStaticBox* m_pSetupTitle = nullptr;

    std::array<CSurfaceGui, 2> m_srfBar;
    CSurfaceGui m_srfCharacterBack;
    CSurfaceGui m_srfDogiBack;
    // One cover for each palette row, indexed 0 to 3. The size follows kPaletteRows, so a row
    // number must be below that constant.
    std::array<CSurfaceGui, kPaletteRows> m_srfRowCover;
    CSurfaceGui m_srfPreview;
    CSurfaceGui m_srfSlotFocus;
    gui::CTexture m_texPreview;
    CRegularSlotGui m_DogiSlot;
    bool m_bSlotMade = false;

    bool m_bFocus = false;
    bool m_bDragFocus = false;
    bool m_bLock = false;
    // Starts at 0xFF and not at 0, so that "no press" cannot be mistaken for the first index.
    std::uint8_t m_byLeftPress = kNoIndex;
    std::uint8_t m_byRightPress = kNoIndex;
    std::uint32_t m_hNPCSerial = kNone;
    std::uint8_t m_bySelectedColor = kNoIndex;
    std::uint8_t m_byStartColor = kNoIndex;
    std::uint32_t m_uiDojoIndex = kNone;
    bool m_bDojoMode = false;
    int m_iUsableRows = 0;
    std::uint32_t m_uiOldTblidx = kNone;
    std::uint8_t m_byOldGrade = 0;

    bool m_bLinked = false;
    bool m_bBeforeCamera = false;
    // Declared last, so these objects are destroyed before the other members, while the surfaces,
    // the texture and the item slot still exist.
    std::vector<gui::CSlot> m_vecSlots;
};

// The status window's avatar tab: the equipment slots around a picture of
// the avatar that the player turns, its base values, the battle-attribute
// mark and the current title with the button of the title dialog.
#pragma once

#include "VyrClient/Client/Main/ui/framework/CSurfaceGui.h"
#include "VyrClient/Client/Main/ui/framework/InfoWndPayloads.h"
#include "gui/core/CSignal.h"
#include "gui/core/CTexture.h"

#include <array>
#include <cstdint>
#include <vector>

class CInfoWndManager;
class CKey;
class CQelPLGui;
namespace RWS {
struct CMsg;
}
namespace gui {
class CButton;
class CComponent;
class CPanel;
class CStaticBox;
} // namespace gui

class CStatusAvatarTab
{
public:
    static constexpr int kSlots = 17;
    static constexpr unsigned int kDestinationBit = 1;
    static constexpr unsigned int kHoverBit = 2;

    CStatusAvatarTab() = default;
    ~CStatusAvatarTab();
    CStatusAvatarTab(const CStatusAvatarTab&) = delete;
    CStatusAvatarTab& operator=(const CStatusAvatarTab&) = delete;

    bool Create(CQelPLGui* owner);
    gui::CComponent* GetRoot() const { return m_pRoot; }
    void HandleEvents(RWS::CMsg& msg);
    void UpdateBeforeCamera(float elapsed);
    void UpdateEquipData();
    void UpdateStatData();
    void SetCharTitleText();
    void UpdateCharTitle(std::uint32_t titleId, bool removed);
    void RefreshBattleAttributeMark();
    // The mark, then a chart shown over it drawn again with what the mark now says.
    void RefreshBattleAttribute();
    void OnBattleAttributeRefresh();
    const stINFOWND_BATTLEATTR& BattleAttrPayload() const { return m_stBattleAttr; }

    // The slot under a point relative to the screen, or -1.
    int GetEquipSlotIdx(int x, int y) const;
    static const char* GetEquipSlotKey(int slot);
    const CRectangle& SlotRect(int slot) const { return m_aSlot[static_cast<std::size_t>(slot)].rect; }
    bool SlotHasIcon(int slot) const { return m_aSlot[static_cast<std::size_t>(slot)].bIcon; }
    unsigned int SlotFlags(int slot) const { return m_aSlot[static_cast<std::size_t>(slot)].uiFlags; }
    bool IsSlotDisabled(int slot) const { return m_aSlot[static_cast<std::size_t>(slot)].disable.IsShow(); }
    bool HasWearMark(int slot) const { return m_aSlot[static_cast<std::size_t>(slot)].fritz.IsShow(); }
    void ShowIconDestination();
    gui::CStaticBox* Box(const char* name) const;
    bool IsEnableEquipPickUp(int slot) const;
    void ShowPickedUp(bool show, int slot);
    int GetPickedUpSlot() const { return m_iPickedUpSlot; }

    void OnMouseDown(const CKey& key);
    void OnMouseUp(const CKey& key);
    void OnMouseMove(int flags, int x, int y);
    void OnMouseLeave(gui::CComponent*);
    void OnMove(int, int);
    void OnPaint();
    void OnSlotPaint();
    void OnLeftRotBtnPress(gui::CComponent*);
    void OnRightRotBtnPress(gui::CComponent*);
    void OnRotBtnRelease(gui::CComponent*);
    void OnDragRotBtnPress(gui::CComponent*);
    void OnDragRotMouseMove(int flags, int x, int y);
    void OnCharTitleBtnClicked(gui::CComponent*);
    void OnMouseBattleAttrEnter(gui::CComponent*);
    void OnMouseBattleAttrLeave(gui::CComponent*);

private:
    struct SSlot {
        CRectangle rect{};
        CSurfaceGui icon;
        CSurfaceGui focus;
        CSurfaceGui disable;
        CSurfaceGui fritz;
        bool bIcon = false;
        unsigned int uiFlags = 0;
    };
    void PlaceSurfaces();
    void DrawPressed();
    void RestorePressed();
    void SetText(const char* box, const wchar_t* text, unsigned int colour = 0xFFFFFF);
    static bool ShowsBattleAttribute(const CInfoWndManager& info);
    void ShowSlotInfo(CInfoWndManager& info, int slot);

    CQelPLGui* m_pOwner = nullptr;
    gui::CComponent* m_pRoot = nullptr;
    gui::CComponent* m_pAttrTitle = nullptr;
    gui::CButton* m_pCharTitle = nullptr;
    gui::CButton* m_pLeftSpin = nullptr;
    gui::CButton* m_pRightSpin = nullptr;
    gui::CButton* m_pCharDrag = nullptr;
    gui::CPanel* m_pBattleAttr = nullptr;
    // Shown before the first refresh as no kind at all.
    stINFOWND_BATTLEATTR m_stBattleAttr{2, 255};
    std::array<SSlot, kSlots> m_aSlot{};
    CSurfaceGui m_surPreview;
    CSurfaceGui m_surGrayed;
    int m_iPickedUpSlot = -1;
    int m_iLeftPress = -1;
    int m_iRightPress = -1;
    int m_iPressedSlot = -1;
    gui::CTexture m_texPreview;
    int m_iHoverSlot = -1;
    int m_iDragX = 0;
    bool m_bMoved = false;
    // Slot 5 held the power-reading device at the last look.
    bool m_bDeviceWorn = false;
    std::vector<gui::CSlot> m_vecSlots;
};

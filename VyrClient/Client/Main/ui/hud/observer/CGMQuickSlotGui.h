// The game master's bar of observer buttons (dialog 0): hiding the avatar,
// the free camera, the portal menu, and the tournament group's camera
// places and moves, the heads-up menu, its players and its bracket. It owns
// the popup menu and the player windows, and holds the quick-slot keys while
// it stands.
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "core/RwsEventHandler.h"
#include "gui/core/CSlot.h"

class CGMPopupGui;
class CPlayerInfoGui;

namespace gui {
class CButton;
class CComponent;
} // namespace gui

// HandleEvents is the RWS::CEventHandler side, fed by the links made in Create. Destroy must run
// before the object is deleted, because the defaulted destructor frees neither the popup nor the
// player windows.
class CGMQuickSlotGui : public CQelPLGui, public RWS::CEventHandler
{
public:
    enum eMenuGroup : std::int32_t { MENU_GROUP_MAIN = 0, MENU_GROUP_OSKARU = 1 };
    // The values index both m_apButton and the button table in the source file, so a new button
    // goes before BTN_COUNT and takes the same position in that table.
    enum eButton : int {
        BTN_CHAR_SHOW,
        BTN_CHAR_HIDE,
        BTN_OSKARU,
        BTN_PORTAL,
        BTN_FREE_CAMERA,
        BTN_NORMAL_CAMERA,
        BTN_CAMERA_LOC,
        BTN_CAMERA_MOVE,
        BTN_MENU_SHOW,
        BTN_MENU_HIDE,
        BTN_PLAYER_INFO,
        BTN_TOURNAMENT,
        BTN_RETURN,
        BTN_COUNT
    };
    // Means no popup is placed; the bar's own slots run from 0 to 3.
    static constexpr std::uint8_t kNoPopup = 255;

    explicit CGMQuickSlotGui(const char* name);
    ~CGMQuickSlotGui() override;

    bool Create();
    void Destroy() override;
    int SwitchDialog(bool bOpen);
    void HandleEvents(RWS::CMsg& msg) override;

    void SetMenuGroup(eMenuGroup group);
    void ShowMainButtons(bool show);
    void ShowOskaruButtons(bool show);
    void ShowPopup(int show, unsigned char slot);
    void AddPlayerInfo(unsigned int handle);
    void OnMove(int, int);

    void OnClicked_CharShowHide(gui::CComponent*);
    void OnClicked_Oskaru(gui::CComponent*);
    void OnClicked_Portal(gui::CComponent*);
    void OnClicked_FreeCamera(gui::CComponent*);
    void OnClicked_Oskaru_CameraLoc(gui::CComponent*);
    void OnClicked_Oskaru_CameraMove(gui::CComponent*);
    void OnClicked_Oskaru_MenuShowHide(gui::CComponent*);
    void OnClicked_Oskaru_Player(gui::CComponent*);
    void OnClicked_Oskaru_Tournament(gui::CComponent*);
    void OnClicked_Return(gui::CComponent*);

    int ActionMapQuickSlotUp(unsigned int key);
    int ActionMapQuickSlotDown(unsigned int key);

    CGMPopupGui* GetPopup() const { return m_pPopup; }
    gui::CButton* GetButton(eButton button) const { return m_apButton[button]; }
    eMenuGroup GetMenuGroup() const { return m_eMenuGroup; }
    std::uint8_t GetPopupSlot() const { return m_byPopupSlot; }
    // Null when no window exists for the handle; the bar keeps ownership of the one returned.
    CPlayerInfoGui* GetPlayerInfo(unsigned int handle) const;

private:
    void ClosePopup();
    // kind carries a CGMPopupGui::ePopupType as an int, since that class is only forward declared
    // here.
    void OpenPopup(int kind, std::uint8_t slot);
    void PlacePopup();
    void ShowButton(eButton button, bool show);
    void HideMainGroup();
    void HideOskaruGroup();
    void DropPlayerInfo(unsigned int handle);

    gui::CButton* m_apButton[BTN_COUNT] = {};
    // Holds the click and move connections until Destroy clears them.
    std::vector<gui::CSlot> m_vecSlots;
    CGMPopupGui* m_pPopup = nullptr;
    eMenuGroup m_eMenuGroup = MENU_GROUP_MAIN;
    // Slot the popup hangs from, or kNoPopup; OnMove takes it as the open flag.
    std::uint8_t m_byPopupSlot = kNoPopup;
    // Player windows by player handle, owned through raw pointers: DropPlayerInfo and Destroy
    // delete them.
    std::map<unsigned int, CPlayerInfoGui*> m_mapPlayerInfo;
    // Set once keys and messages are linked, so Destroy unlinks only after a complete Create.
    bool m_bLinked = false;
};

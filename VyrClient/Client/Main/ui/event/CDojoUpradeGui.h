// The dojo upgrade window, dialog 110: the dojo's level now and next, what the
// next upgrade costs in guild points and Kolda beside what the guild and the
// avatar own, the QuiBo rock's slot and the upgrade request, which asks first.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "VyrClient/Client/Main/ui/framework/CRegularSlotGui.h"
#include "VyrClient/Client/Main/ui/framework/CSurfaceGui.h"
#include "VyrClient/Client/Main/ui/framework/CWindowby3.h"
#include "core/RwsEventHandler.h"
#include "gui/core/CSignal.h"

class CKey;
struct sQelDojoInfo;
namespace gui {
class CButton;
class CStaticBox;
} // namespace gui

class CDojoUpradeGui : public CQelPLGui, public RWS::CEventHandler
{
public:
    static constexpr int kDialogId = DIALOG_DOJO_UPGRADE;
    static constexpr std::uint32_t kNone = 0xFFFFFFFF;
    static constexpr std::uint8_t kRockType = 43;
    // The system's colours hold blue in their high byte: RGB(243, 106, 124) and RGB(148, 191, 234).
    static constexpr unsigned int kShortColor = 0x7C6AF3, kEnoughColor = 0xEABF94;

    explicit CDojoUpradeGui(const char* name);
    ~CDojoUpradeGui() override;

    bool Create();
    void Destroy() override;
    int SwitchDialog(bool open);
    void HandleEvents(RWS::CMsg& msg) override;
    void Clear();

    void SetDojoLevel(const sQelDojoInfo* dojo);
    void SetNeedGuildPoint(const sQelDojoInfo* dojo);
    void SetNeedKoldaPoint(const sQelDojoInfo* dojo);
    void SetConsumptionGuildPoint(const sQelDojoInfo* dojo);
    void SetConsumptionKoldaPoint(const sQelDojoInfo* dojo);
    void SetNeedItem(const sQelDojoInfo* dojo);
    static unsigned int GetNeedGuildPoint(const sQelDojoInfo* dojo);
    static unsigned int GetNeedKoldaPoint(const sQelDojoInfo* dojo);
    void SetDojoName(const wchar_t* guildName);
    bool SetQuiboRock(unsigned int itemHandle, unsigned int stackCount);
    void UnsetQuiboRock();
    void CheckInfoWindow();

    void OnClicked_HelpButton(gui::CComponent*);
    void OnClicked_ExitButton(gui::CComponent*);
    void OnClicked_UpgradeButton(gui::CComponent*);
    void OnMouseDown(const CKey& key);
    void OnMouseUp(const CKey& key);
    void OnMove(int oldX, int oldY);
    void OnMouseMove(int flags, int x, int y);
    void OnMouseLeave(gui::CComponent*);
    void OnPaint();
    void OnCaptureMouseDown(const CKey& key);

    std::uint32_t GetNPCSerial() const { return m_hNPCSerial; }
    int GetVisualLevel() const { return m_iVisualLevel; }
    bool IsRockSlotLocked() const { return m_bRockSlotLocked; }
    bool IsSlotFocused() const { return m_bSlotFocus; }
    bool IsRockDragFocused() const { return m_bRockDragFocus; }
    unsigned int GetRockSerial() const { return m_RockSlot.GetSerial(); }
    int GetInfoWindowState() const { return m_eInfoWindowState; }

    // What the dialog's info window shows.
    enum EInfoWindowState { INFO_ROCK = 0, INFO_CURRENT_LEVEL = 1, INFO_NEXT_LEVEL = 2, INFO_NONE = 4 };

private:
    void Close();
    bool InRockSlot(int x, int y) const;
    // The level's row: its visual level and the guild function of its next upgrade; false for no level.
    static bool LevelRow(const sQelDojoInfo* dojo, int& visual, std::uint8_t& function);
    void Refresh(const sQelDojoInfo* dojo);
    void CloseInfoWindow();
    // The description of the target dojo's current level, or of the next one, as plain text at (x, y).
    void ShowLevelInfo(int state, int x, int y);

    gui::CButton* m_pHelpButton = nullptr;
    gui::CButton* m_pExitButton = nullptr;
    gui::CButton* m_pUpgradeButton = nullptr;
    gui::CStaticBox* m_pTitle = nullptr;
    gui::CStaticBox* m_pDojoName = nullptr;
    gui::CStaticBox* m_pCurLevel = nullptr;
    gui::CStaticBox* m_pNextLevel = nullptr;
    gui::CStaticBox* m_pNeedGuildPoint = nullptr;
    gui::CStaticBox* m_pConsumptionGuildPoint = nullptr;
    gui::CStaticBox* m_pNeedKolda = nullptr;
    gui::CStaticBox* m_pConsumptionKolda = nullptr;
    gui::CStaticBox* m_pNeedItem = nullptr;
    std::array<CSurfaceGui, 4> m_srfLevel;
    CSurfaceGui* m_pCurPicture = nullptr;
    CSurfaceGui* m_pNextPicture = nullptr;
    CSurfaceGui m_srfArrow;
    std::array<CSurfaceGui, 2> m_srfGuildPointMark;
    std::array<CSurfaceGui, 2> m_srfKoldaMark;
    CSurfaceGui m_srfSlot;
    CSurfaceGui m_srfSlotFocus;
    CWindowby3 m_srfNameFrame;
    std::array<CWindowby3, 3> m_srfPanel;
    CRegularSlotGui m_RockSlot;
    bool m_bSlotMade = false;

    std::uint32_t m_hNPCSerial = kNone;
    std::uint32_t m_uiDojoIndex = kNone;
    int m_iVisualLevel = 0;
    int m_eInfoWindowState = INFO_NONE;
    std::uint8_t m_byLeftPressInSlot = 0xFF;
    std::uint8_t m_byRightPressInSlot = 0xFF;
    bool m_bRockSlotLocked = false;
    bool m_bSlotFocus = false;
    bool m_bRockDragFocus = false;
    bool m_bLinked = false;
    std::vector<gui::CSlot> m_vecSlots;
};

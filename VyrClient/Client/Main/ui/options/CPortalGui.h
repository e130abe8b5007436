// The portal NPC's travel map (dialog 104): the portals the avatar has
// registered that this portal reaches, as icons on the map of their land,
// each chosen with a confirmation of its cost; and the registration of every
// portal NPC that comes near the avatar.
#pragma once

#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "VyrClient/Client/Main/ui/framework/CSurfaceGui.h"
#include "core/RwsEventHandler.h"
#include "gui/core/CSignal.h"
#include "gui/core/CSurface.h"

#include <array>
#include <cstdint>
#include <map>
#include <vector>

class CKey;
struct sPORTAL_TBLDAT;
namespace gui {
class CButton;
class CComboBox;
class CComponent;
class CStaticBox;
} // namespace gui

// The icon states: the current portal, reachable camp and town points, each
// with its look under the pointer; 7 is neither drawn nor hit.
enum EPortalIconState : std::int32_t {
    PORTAL_ICON_START = 0,
    PORTAL_ICON_START_FOCUS = 1,
    PORTAL_ICON_CAMP = 2,
    PORTAL_ICON_CAMP_FOCUS = 3,
    PORTAL_ICON_TOWN = 4,
    PORTAL_ICON_TOWN_FOCUS = 5,
    PORTAL_ICON_HIDDEN = 7,
};

struct SPortalInfo {
    std::uint32_t uiPortalIndex = 0;
    CSurfaceGui surIcon;
    std::int32_t iIconState = PORTAL_ICON_HIDDEN;
    std::uint32_t uiCost = 0;
    bool bRegistered = false;
    bool bCamp = false;
    std::uint32_t uiWorld = 0;
};

// The position of the point among the portal's destinations, -1 when it is not one of them.
int Vyr_PortalPointIndex(const sPORTAL_TBLDAT* portal, std::uint32_t point);
// The states and costs of every point for the current portal and the shown map (0 the main world, 1 the other land).
void Vyr_PortalIconStates(std::map<std::uint32_t, SPortalInfo*>& points, const sPORTAL_TBLDAT* current,
                          std::uint32_t currentPortal, int shownMap);
// Whether the registered list (ended by 0xFF) holds the portal; appending keeps a full list unchanged.
bool Vyr_PortalRegistered(const std::uint8_t* list, std::size_t size, std::uint8_t portal);
void Vyr_AddRegisteredPortal(std::uint8_t* list, std::size_t size, std::uint8_t portal);

class CPortalGui : public CQelPLGui, public RWS::CEventHandler
{
public:
    static constexpr int kDialogId = DIALOG_PORTAL;
    static constexpr std::uint32_t kOtherLand = 14;

    explicit CPortalGui(const char* name);
    ~CPortalGui() override;

    int Create();
    void Destroy() override;
    void HandleEvents(RWS::CMsg& msg) override;
    int SwitchDialog(bool open);

    void SetupPortalInfo();
    void UpdatePortalInfo();
    void UpdatePortalIcon();
    int FindPointIndex(unsigned int portal, unsigned int point) const;

    const std::map<std::uint32_t, SPortalInfo*>& Points() const { return m_mapPoint; }
    int ShownMap() const { return m_iShownMap; }
    std::uint32_t CurrentPortal() const { return m_uiCurrentPortal; }
    std::uint32_t HoveredPoint() const { return m_uiHoveredPoint; }

    void OnSearchWorldSelect(int index);
    void OnMouseMove(int flags, int x, int y);
    void OnMouseUp(const CKey& key);

private:
    void OnSearchWorldToggled(int opened, gui::CComponent* list);
    void OnPaint();
    void OnMove(int, int);
    void OnClickExitBtn(gui::CComponent*);
    void SetBackground();
    void ClearPoints();

    std::array<gui::CSurface, 6> m_aIconSurface{};
    std::array<gui::CSurface, 2> m_aMapSurface{};
    CSurfaceGui m_surBack;
    std::map<std::uint32_t, SPortalInfo*> m_mapPoint;
    int m_iShownMap = 0;
    std::uint32_t m_uiCurrentPortal = 0;
    std::uint32_t m_uiHoveredPoint = 0;
    std::uint32_t m_hNPC = 0xFFFFFFFF;
    bool m_bPortalUsed = false;
    std::uint32_t m_hRegisteringNPC = 0xFFFFFFFF;
    gui::CButton* m_pExit = nullptr;
    gui::CStaticBox* m_pStartPoint = nullptr;
    gui::CStaticBox* m_pEnablePoint = nullptr;
    gui::CComboBox* m_pSearchWorld = nullptr;
    std::vector<gui::CSlot> m_vecSlots;
    bool m_bLinked = false;
};

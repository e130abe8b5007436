// The full-screen world map of the game stage (dialog 58): the map of the
// avatar's zone or a world's overview, its title and recommended levels, the
// avatar's mark turned to its heading and the party's live marks, a right
// click back to the overview, and a transparency slider.
#pragma once

#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "VyrClient/Client/Main/ui/framework/CSurfaceGui.h"
#include "VyrClient/Client/Main/ui/options/WorldMapLogic.h"
#include "core/RwsEventHandler.h"
#include "gui/core/CSignal.h"

#include <array>
#include <cstdint>
#include <vector>

class CKey;
struct sWORLD_MAP_TBLDAT;
namespace gui {
class CButton;
class CComponent;
class CScrollBar;
class CStaticBox;
} // namespace gui

class CWorldMapGui : public CQelPLGui, public RWS::CEventHandler
{
public:
    static constexpr int kDialogId = 58;
    static constexpr int kPartySlots = 4;

    struct sPartyMark {
        float fX = 0.0f, fY = 0.0f; // from the map origin
        std::int32_t bShow = 0;
        const wchar_t* pName = nullptr;
    };

    explicit CWorldMapGui(const char* name);
    ~CWorldMapGui() override;

    int Create();
    void Destroy() override;
    void Update(float elapsed) override;
    void SetAlpha(unsigned char alpha) override;
    void HandleEvents(RWS::CMsg& msg) override;
    int SwitchDialog(bool open);

    static const sWORLD_MAP_TBLDAT* GetWorldMapTable(unsigned int world, unsigned int zone);
    bool LoadingMapSurface(unsigned char mapMode);
    bool AnalysisAreaInfo();
    bool UpdateChangeZoneMap(float elapsed);
    void LocateComponent();
    void UpdatePartyMemberMark();
    void UpdateAvatarMark();

    const vyr_worldmap::SNavigation& Navigation() const { return m_Nav; }
    const std::array<sPartyMark, kPartySlots>& PartyMarks() const { return m_aPartyMark; }
    vyr_worldmap::SPoint Origin() const { return m_Origin; }
    vyr_worldmap::SPoint AvatarMark() const { return m_AvatarMark; }

private:
    void OnClicked_CloseButton(gui::CComponent*);
    void OnScrollChanged(int value);
    void OnMouseDown(const CKey& key);
    void OnMouseUp(const CKey& key);
    void OnMove(int, int);
    void OnResize(int, int);
    void OnPaint();
    void OnPostPaint();
    bool InsideMap(const CKey& key) const;
    void ReleaseMap();

    gui::CButton* m_pExit = nullptr;
    gui::CStaticBox* m_pRegionName = nullptr;
    gui::CStaticBox* m_pRecommendedLevel = nullptr;
    gui::CStaticBox* m_pTransparency = nullptr;
    gui::CScrollBar* m_pAlphaScroll = nullptr;
    std::vector<gui::CSlot> m_vecSlots;

    CSurfaceGui m_surBack;
    CSurfaceGui m_surMap;
    CSurfaceGui m_surMarkAvatar;
    CSurfaceGui m_surMarkPartyMember;

    vyr_worldmap::SNavigation m_Nav;
    vyr_worldmap::SPoint m_Origin{57, 143};
    vyr_worldmap::SPoint m_AvatarMark;
    float m_fStandardX = 0.0f, m_fStandardZ = 0.0f, m_fScale = 0.0f;
    float m_fMarkTime = 0.0f, m_fZoneTime = 0.0f;
    bool m_bMapLoaded = false;
    bool m_bLinked = false;
    std::array<sPartyMark, kPartySlots> m_aPartyMark{};
};

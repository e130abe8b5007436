// The full-screen world map of the game stage (dialog 58): the map of the
// avatar's zone or a world's overview, its title and recommended levels, the
// avatar's mark turned to its heading and the party's live marks, the buses
// over their routes, the players and seals of a dojo scramble, a right click
// back to the overview, and a transparency slider.
#pragma once

#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "VyrClient/Client/Main/ui/framework/CSurfaceGui.h"
#include "VyrClient/Client/Main/ui/framework/CWindowby3.h"
#include "VyrClient/Client/Main/ui/options/WorldMapLogic.h"
#include "core/RwsEventHandler.h"
#include "gui/core/CSignal.h"

#include <array>
#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

class CKey;
class CQelSobAvatar;
struct SQelEventDojoNotify;
struct sLAND_MARK_TBLDAT;
struct sMINIMAPINFO;
struct sWORLD_MAP_TBLDAT;
namespace gui {
class CButton;
class CComboBox;
class CComponent;
class CScrollBar;
class CStaticBox;
class CTexture;
} // namespace gui

class CWorldMapGui : public CQelPLGui, public RWS::CEventHandler
{
public:
    static constexpr int kDialogId = DIALOG_WORLDMAP;
    static constexpr int kPartySlots = 4;
    // Its back fills the whole screen under the map: what stands under it is hidden.
    bool PaintsOpaqueBack() const override { return m_surBack.IsShow(); }

    struct sPartyMark {
        float fX = 0.0f, fY = 0.0f; // from the map origin
        std::int32_t bShow = 0;
        const wchar_t* pName = nullptr;
    };

    static constexpr int kLandMarkLabels = 30, kWarFogSlots = 8, kFocusRegions = 11;
    static constexpr std::uint8_t kNoRegion = 12;

    struct LandMarkInfo {
        bool bShow = false;
        std::uint32_t tblidx = 0;
        int iPosX = 0, iPosY = 0; // the icon's centre, dialog coordinates
        gui::CTexture* pNormal = nullptr;
        gui::CTexture* pFocus = nullptr;
        const sLAND_MARK_TBLDAT* pTBLDAT = nullptr;
    };
    struct sWarFog {
        int bShow = 0;
        std::uint32_t uiIndex = 0xFFFFFFFFu;
        CSurfaceGui surface;
    };
    struct sFocusRegion {
        CSurfaceGui surface;
        CRectangle rect;
        vyr_worldmap::SPoint offset;
        std::uint32_t world = vyr_worldmap::kNone, zone = vyr_worldmap::kNone;
        bool used = false;
    };
    struct sNextQuestMark {
        vyr_worldmap::SPoint pos;
        std::int32_t kind = 0;
        std::uint32_t world = vyr_worldmap::kNone;
        bool bShow = false;
        const std::wstring* pText = nullptr;
    };
    struct sRevivalPoint {
        std::uint8_t byType = 0;
        std::uint32_t world = vyr_worldmap::kNone;
        float fX = 0.0f, fY = 0.0f, fZ = 0.0f;
        bool bShow = false;
    };
    // A scramble player: 0 a party member, 1 the own side, 2 the enemy.
    struct sCAMP_PEOPLE {
        vyr_worldmap::SPoint pos; // dialog coordinates
        std::int32_t kind = 0;
        const wchar_t* pName = nullptr;
    };
    struct sBusPosition {
        vyr_worldmap::SPoint pos;
        std::uint32_t serial = vyr_worldmap::kNone;
        std::uint32_t kind = 0;      // the bus model, 0 to 2
        std::uint32_t direction = 0; // 0 North to 7 NorthWest
    };
    // A scramble seal: 0 the own side holds it, 1 the enemy, 2 nobody.
    struct sSCRAMBLE_SEAL_MARK {
        std::int32_t kind = 2;
        std::int32_t bShow = 0;
        float fX = 0.0f, fY = 0.0f, fZ = 0.0f;
        vyr_worldmap::SPoint pos;
        std::wstring name;
    };
    static constexpr int kBusIcons = 48;
    // Its kind's icon in the given state (0 Normal, 1 GetOn) and direction.
    static int BusIcon(std::uint32_t kind, int state, std::uint32_t direction)
    {
        return static_cast<int>(kind) * 16 + state * 8 + static_cast<int>(direction);
    }
    struct sWarFogRemoval {
        int bRunning = 0;
        std::uint32_t uiIndex = 0xFFFFFFFFu;
        float fEnd = 0.0f, fElapsed = 0.0f;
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
    void LoadingLandMark();
    void LoadingWorldFocus();
    void UnLoadWorldFocus();
    void UpdateWarFog();
    void UpdateWarfogEffect(float elapsed);
    // An uncovered sign's fog piece: it fades out once the map has shown it.
    void StartWarFogRemoval(std::uint32_t fogIndex);
    void OnMouseMove(int flags, int x, int y);
    void UpdateNextQuestMark();
    // The avatar's revival point, from its parameter store's bind; false when its object is not found.
    bool UpdateRevivalPoint();
    // The bound object's place from its world's object table. A notice that names a missing object is reported
    // and leaves the old point; the profile's bind, read at the start, leaves no point then.
    bool LoadRevivalPoint(std::uint8_t type, std::uint32_t world, std::uint32_t index, bool report);
    void PlaceRevivalMark();
    void UpdateCampPeople(CQelSobAvatar* avatar);
    void UpdateBusPosition();
    void OnToggle_VisibleOurGuildMemberButton(gui::CComponent*, bool down);
    void OnToggle_VisibleOtherGuildMemberButton(gui::CComponent*, bool down);
    void OnToggle_VisibleOurGuildMemberMiniMapButton(gui::CComponent*, bool down);
    void OnToggle_VisibleOtherGuildMemberMiniMapButton(gui::CComponent*, bool down);
    // The bottom row's check boxes switch only themselves: drawing reads the bus one.
    void OnToggle_BusRouteButton(gui::CComponent*, bool) {}
    void OnToggle_TumoStoneButton(gui::CComponent*, bool) {}
    void OnToggle_PortalButton(gui::CComponent*, bool) {}
    void OnToggle_QuestInfoButton(gui::CComponent*, bool) {}

    const vyr_worldmap::SNavigation& Navigation() const { return m_Nav; }
    const std::array<sPartyMark, kPartySlots>& PartyMarks() const { return m_aPartyMark; }
    vyr_worldmap::SPoint Origin() const { return m_Origin; }
    vyr_worldmap::SPoint AvatarMark() const { return m_AvatarMark; }
    const std::list<LandMarkInfo>& LandMarks() const { return m_listLandMark; }
    const gui::CStaticBox* LandMarkLabel(int i) const { return m_apLandMarkLabel[static_cast<std::size_t>(i)]; }
    const std::array<sWarFog, kWarFogSlots>& WarFogs() const { return m_aWarFog; }
    const sWarFogRemoval& WarFogRemoval() const { return m_WarFogRemoval; }
    int FocusLandMark() const { return m_iFocusLandMark; }
    const std::vector<sNextQuestMark>& NextQuestMarks() const { return m_vecNextQuest; }
    const sRevivalPoint& RevivalPoint() const { return m_RevivalPoint; }
    std::uint8_t FocusRegion() const { return m_byFocusRegion; }
    const std::list<sCAMP_PEOPLE>& CampPeople() const { return m_listCampPeople; }
    const std::map<std::uint32_t, sBusPosition>& Buses() const { return m_mapBus; }
    const std::map<std::uint32_t, std::unique_ptr<sSCRAMBLE_SEAL_MARK>>& Seals() const { return m_mapSeal; }
    bool Scramble() const { return m_bScramble; }
    bool BusRouteLoaded() const { return m_bBusRouteLoaded; }
    gui::CButton* BusRouteButton() const { return m_pBusRoute; }
    const gui::CStaticBox* TitleBox() const { return m_pTitleBox; }
    const CSurfaceGui& FocusRegionSurface(int i) const { return m_aFocus[static_cast<std::size_t>(i)].surface; }
    gui::CButton* GuildToggle(int i) const { return m_apGuildToggle[static_cast<std::size_t>(i)]; }
    const std::list<sMINIMAPINFO>& ToolTipList() const;

private:
    void OnClicked_CloseButton(gui::CComponent*);
    void OnScrollChanged(int value);
    void OnMouseDown(const CKey& key);
    void OnMouseUp(const CKey& key);
    void OnMove(int, int);
    void OnResize(int, int);
    void OnPaint();
    void OnPostPaint();
    void OnMouseLeave(gui::CComponent*);
    bool InsideMap(const CKey& key) const;
    void ReleaseMap();
    void ReleaseLandMarks();
    void ResetWarFog();
    void ShowMapTitle(bool withLevel);
    // A marker's rectangle: its surface's size centred on a point; and whether a point hits a rectangle.
    static CRectangle CenteredOn(const CSurfaceGui& surface, vyr_worldmap::SPoint at);
    static bool Inside(const CRectangle& rect, int x, int y, bool edgesIn);
    void ShowGuildToggles(bool show);
    void ClearSeals();
    void OnScrambleState(std::uint32_t state);
    void OnDojoNotify(const SQelEventDojoNotify& notify);
    // The bus the avatar rides, or none.
    std::uint32_t AvatarBus() const;
    bool BusesDrawn() const;
    void PaintBuses();
    void PaintScramble();
    void AddLiveTips(std::list<sMINIMAPINFO>& tips, int x, int y);

    gui::CButton* m_pExit = nullptr;
    // The window's own title over the panel's corner; made here, not by the form.
    gui::CStaticBox* m_pTitleBox = nullptr;
    gui::CStaticBox* m_pRegionName = nullptr;
    gui::CStaticBox* m_pRecommendedLevel = nullptr;
    gui::CStaticBox* m_pTransparency = nullptr;
    gui::CScrollBar* m_pAlphaScroll = nullptr;
    // The bottom row, and the scramble's guild switches: own side on the map, in the minimap, then the other guild's.
    gui::CButton* m_pBusRoute = nullptr;
    gui::CButton* m_pTumoStone = nullptr;
    gui::CButton* m_pPortal = nullptr;
    gui::CButton* m_pQuestInfo = nullptr;
    gui::CStaticBox* m_pBusRouteLabel = nullptr;
    gui::CStaticBox* m_pTumoStoneLabel = nullptr;
    gui::CStaticBox* m_pPortalLabel = nullptr;
    gui::CStaticBox* m_pQuestInfoLabel = nullptr;
    std::array<gui::CButton*, 4> m_apGuildToggle{};
    gui::CStaticBox* m_pOurGuild = nullptr;
    gui::CStaticBox* m_pOtherGuild = nullptr;
    // The search lists (world, zone, city, NPC) and the scan movies: placed and faded only.
    std::array<gui::CComboBox*, 4> m_apSearch{};
    std::array<gui::CComponent*, 4> m_apScanMovie{};
    std::vector<gui::CSlot> m_vecSlots;

    CSurfaceGui m_surBack;
    CWindowby3 m_TopFrame;
    CSurfaceGui m_surFrameLC;
    CSurfaceGui m_surFrameRC;
    CWindowby3 m_BottomFrame;
    CSurfaceGui m_surBusRoute;
    bool m_bBusRouteLoaded = false;
    std::array<CSurfaceGui, kBusIcons> m_surBus;
    std::array<CSurfaceGui, 3> m_surCamp;
    std::array<CSurfaceGui, 3> m_surSeal;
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

    std::list<LandMarkInfo> m_listLandMark;
    std::array<gui::CStaticBox*, kLandMarkLabels> m_apLandMarkLabel{};
    std::array<CSurfaceGui, 4> m_surLandMark;
    std::array<CSurfaceGui, 3> m_surNextQuest;
    CSurfaceGui m_surRevival;
    std::vector<sNextQuestMark> m_vecNextQuest;
    sRevivalPoint m_RevivalPoint;
    std::array<sWarFog, kWarFogSlots> m_aWarFog;
    std::array<sFocusRegion, kFocusRegions> m_aFocus;
    sWarFogRemoval m_WarFogRemoval;
    int m_iFocusLandMark = -1;
    std::uint8_t m_byFocusRegion = kNoRegion;
    bool m_bFocusPagesLoaded = false;

    std::list<sCAMP_PEOPLE> m_listCampPeople;
    std::map<std::uint32_t, sBusPosition> m_mapBus;
    std::map<std::uint32_t, std::unique_ptr<sSCRAMBLE_SEAL_MARK>> m_mapSeal;
    std::uint32_t m_uiBusMapWorld = vyr_worldmap::kNone, m_uiBusMapZone = vyr_worldmap::kNone;
    bool m_bScramble = false;
    std::size_t m_uiBusesSaid = 0;
    // Own side on the map and in the minimap, the other guild on the map and in the minimap.
    bool m_bShowOurGuild = true, m_bShowOurGuildMiniMap = true, m_bShowOtherGuild = true,
         m_bShowOtherGuildMiniMap = true;
};

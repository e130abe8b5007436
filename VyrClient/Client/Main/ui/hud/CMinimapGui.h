// The minimap (dialog 6): the terrain around the avatar from the tile
// renderer, the marks of monsters, NPCs, quest NPCs, check points, hidden
// objects and shared targets over it, the title with the region's name, the
// three display styles, the zoom and the hover texts.
#pragma once
#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "VyrClient/Client/Main/ui/framework/CQelPLGui.h"
#include "VyrClient/Client/Main/ui/framework/VyrWindowQuestions.h"
#include "VyrClient/Client/Main/ui/framework/CSurfaceGui.h"
#include "VyrClient/Client/Main/ui/hud/CMapItem.h"
#include "VyrClient/Client/Main/ui/hud/MinimapInfo.h"
#include "core/RwsEventHandler.h"
#include "gui/core/CSlot.h"

class CKey;
struct CPos;
struct sMOB_TBLDAT;
struct sNPC_TBLDAT;
namespace gui {
class CButton;
class CComponent;
class CFlash;
class CStaticBox;
} // namespace gui

class CMinimapGui : public CQelPLGui, public RWS::CEventHandler, public IVyrStyleCycleWindow
{
public:
    enum eMapStyle : std::uint8_t { MAP_STYLE_NORMAL = 0, MAP_STYLE_MINIMIZE = 1, MAP_STYLE_CLOSE = 2 };
    enum eMark {
        MARK_AVATAR = 0,
        MARK_MOB = 1, // + the monster's mark type 0-4
        MARK_NPC = 6,
        MARK_NEW_QUEST = 7,
        MARK_PROGRESS_QUEST = 8,
        MARK_REWARD_QUEST = 9,
        MARK_NEXT_QUEST = 10, // + the entry's type 0-2
        MARK_NEXT_QUEST_ARROW = 13,
        MARK_CHECK_POINT = 14,
        MARK_CHECK_POINT_ARROW = 15,
        MARK_HIDDEN_OBJECT = 16,
        MARK_TUMO_STONE = 17,
        MARK_BIND_TUMO_STONE = 18,
        MARK_PARTY_MEMBER = 19,
        MARK_PARTY_MEMBER_ARROW = 20,
        MARK_SHARED_TARGET = 21, // + slot 0-4
        MARK_SEAL = 26,          // + the seal's team 0-2
        MARK_SCRAMBLE_CAMP = 29, // + the player's kind 0-2
        MARK_COUNT = 32
    };
    static constexpr int kShareTargets = 5;
    // What a check point's or a party member's mark is: on the map, or an arrow at its edge beyond it.
    enum eMarkKind : int { MARK_KIND_ON_MAP = 0, MARK_KIND_EDGE_ARROW = 1 };
    // What the next quest's mark is.
    enum eNextQuestKind : int {
        NEXT_QUEST_TARGET = 0,
        NEXT_QUEST_POSITION = 1,
        NEXT_QUEST_CHECKED = 2,
        NEXT_QUEST_EDGE_ARROW = 3,
    };

    struct sMONSTER {
        float x = 0, z = 0;
        int sx = 0, sy = 0;
        int bDraw = 0, bHover = 0;
        int iType = 0;
        const sMOB_TBLDAT* pTbl = nullptr;
        std::uint32_t hHandle = 0xFFFFFFFF;
    };
    struct sMINIMAP_NPC {
        float x = 0, z = 0;
        int sx = 0, sy = 0;
        std::uint8_t byJob = 0;
        int bBus = 0, bDraw = 0, bHover = 0;
        const sNPC_TBLDAT* pTbl = nullptr;
        std::uint32_t hHandle = 0xFFFFFFFF;
    };
    struct sMINIMAP_QUEST {
        float x = 0, z = 0;
        int sx = 0, sy = 0;
        std::uint8_t byQuestMark = 0;
        int bDraw = 0, bHover = 0;
        const sNPC_TBLDAT* pTbl = nullptr;
    };
    struct sNEXT_QUEST {
        float x = 0, z = 0;
        int sx = 0, sy = 0;
        int iArrowX = 0, iArrowY = 0;
        int iType = 0; // 0 a target, 1 a position, 2 a checked position, 3 an edge arrow
        int bDraw = 0, bHover = 0;
        float fAngle = 0;
        std::uint32_t uiWorldTblIdx = 0xFFFFFFFF;
        int eTargetType = 0;
        const std::wstring* pwstrName = nullptr;
        const sNPC_TBLDAT* pNPC = nullptr;
    };
    struct sCHECK_POINT {
        float x = 0, z = 0;
        int sx = 0, sy = 0;
        int iArrowX = 0, iArrowY = 0;
        int iType = 0; // 0 a mark, 1 an edge arrow
        int bVisible = 0;
        float fAngle = 0;
        std::wstring wstrName;
    };
    // A revival stone.
    struct sTRIGGER_OBJECT {
        float x = 0, z = 0;
        int sx = 0, sy = 0;
        int bBind = 0, bHover = 0;
        std::wstring wstrName;
    };
    struct sHIDDEN_OBJECT {
        std::uint32_t hHandle = 0xFFFFFFFF;
        float x = 0, z = 0;
        int sx = 0, sy = 0;
        int bDraw = 0, bHover = 0;
        std::wstring wstrName;
    };
    // A member of the avatar's party in this world: a mark within reach (type 0), an edge arrow beyond (type 1).
    struct sPARTYMEMBER {
        float x = 0, z = 0;
        int sx = 0, sy = 0;
        int iArrowX = 0, iArrowY = 0;
        int iType = 0;
        std::wstring wstrName;
        int bDraw = 0, bHover = 0;
        float fAngle = 0.0f;
    };
    struct sSHARE_TARGET {
        float x = 0, z = 0;
        int sx = 0, sy = 0;
        int bDraw = 0, bHover = 0;
        std::wstring wstrName;
    };
    // A player of the dojo scramble: in the avatar's party (0), of its side (1), of the enemy (2).
    struct sCAMP_PEOPLE {
        int iKind = 0;
        float x = 0, z = 0;
        int sx = 0, sy = 0;
        const wchar_t* pwcName = nullptr;
    };
    // A seal of the scramble: held by the avatar's team (0), the enemy (1), no one (2).
    struct sSCRAMBLE_SEAL {
        int iTeam = 2;
        float x = 0, z = 0;
        int sx = 0, sy = 0;
        int bDraw = 0, bHover = 0;
        std::wstring wstrName;
    };
    // A seal under attack: its signal movie shows for 3 s, then rests for 5 s.
    struct sSCRAMBLE_SEAL_NOTIFY {
        int bActive = 0, bRed = 0;
        float x = 0, z = 0;
        gui::CFlash* pFlash = nullptr;
        float fShowTime = 0.0f, fPauseTime = 0.0f;
    };
    // One line of the hover list the information window shows.
    using sMINIMAPINFO = ::sMINIMAPINFO;

    explicit CMinimapGui(const char* name = "Minimap");
    ~CMinimapGui() override;

    bool Create();
    void Destroy() override;
    void Update(float elapsed) override;
    void UpdateBeforeCamera(float elapsed) override;
    void HandleEvents(RWS::CMsg& msg) override;
    int SwitchDialog(bool open);
    void NextMapStyle();
    void NextStyle() override { NextMapStyle(); }
    void ChangeMapStyle(unsigned char style);
    void AdjustIconSize();
    void UpdateRegionTitle();
    // Zoom level one up (in) or down (out), within 0 to 2.
    void Zoom(bool in);

    void OnClicked_MapShowButton(gui::CComponent* component);
    void OnClicked_MapHideButton(gui::CComponent* component);
    void OnClicked_WorldMap(gui::CComponent* component);
    void OnClicked_Expansion(gui::CComponent* component);
    void OnClicked_Reduction(gui::CComponent* component);
    void OnPaint();
    void OnMove(int x, int y);
    void OnMouseMove(int flags, int x, int y);
    void OnMouseLeave(gui::CComponent* component);
    void OnMouseUpMovil(const CKey& key);
    void OnRegionTitleMouseMove(int flags, int x, int y);
    void OnRegionTitleMouseLeave(gui::CComponent* component);
    void OnCaptureWheelMove(int flags, short delta, CPos& pos);

    unsigned char GetMapStyle() const { return m_byMapStyle; }
    int GetZoomLevel() const { return m_iZoom; }
    CMapItem& GetMapItem() { return m_MapItem; }
    CSurfaceGui& GetMark(int index) { return m_surMark[index]; }
    const std::vector<sMONSTER>& GetMonsters() const { return m_vecMonster; }
    const std::vector<sMINIMAP_NPC>& GetNpcs() const { return m_vecNpc; }
    const std::vector<sMINIMAP_QUEST>& GetQuestNpcs() const { return m_vecQuestNpc; }
    const std::vector<sCHECK_POINT>& GetCheckPoints() const { return m_vecCheckPoint; }
    const std::vector<sNEXT_QUEST>& GetNextQuests() const { return m_vecNextQuest; }
    const std::vector<sHIDDEN_OBJECT>& GetHiddenObjects() const { return m_vecHidden; }
    const std::vector<sTRIGGER_OBJECT>& GetStones() const { return m_vecStone; }
    const sSHARE_TARGET& GetShareTarget(int slot) const { return m_aShareTarget[slot]; }
    const std::vector<sPARTYMEMBER>& GetPartyMembers() const { return m_vecPartyMember; }
    void SetPartyMarkHidden(bool hidden) { m_bPartyMarkHidden = hidden; }
    bool IsPartyMarkHidden() const { return m_bPartyMarkHidden; }
    const std::list<sCAMP_PEOPLE>& GetCampPeople() const { return m_listCampPeople; }
    const std::map<std::uint32_t, std::unique_ptr<sSCRAMBLE_SEAL>>& GetSeals() const { return m_mapSeal; }
    const std::map<std::uint32_t, std::unique_ptr<sSCRAMBLE_SEAL_NOTIFY>>& GetSealNotifies() const
    {
        return m_mapSealNotify;
    }
    // Deletes every seal and, their movies unloaded, every signal effect.
    void ClearSeal();
    const std::list<sMINIMAPINFO>& GetHoverList() const { return m_listInfo; }
    unsigned int GetRegionCode() const { return m_uiMapNameCode; }
    // Screen pixels per world unit, and the radius within which marks are drawn.
    float PixelsPerUnit() const;
    float Radius() const;
    float MarkFactor() const;

private:
    void RefreshMarks(float elapsed);
    void AddMonster(class CQelSob* sob, class CQelSobAvatar* avatar);
    void AddNpc(class CQelSob* sob);
    // The NPCs the world places near the avatar that no object shows yet, while no scramble runs.
    void AddSpawnNpcs(float x, float z, float radius);
    void AddNextQuests(class CQelSobAvatar* avatar);
    void AddStones(class CQelSobAvatar* avatar);
    void AddPartyMembers(class CQelSobAvatar* avatar);
    // The scramble's players, while a switch shows them and the scramble runs.
    void AddCampPeople(class CQelSobAvatar* avatar);
    // Seals and signal effects within reach of the avatar at (x, z).
    void RefreshSeals(float x, float z, float elapsed);
    void AdvanceSealMovies(float elapsed);
    void HandleDojoNotify(const struct SQelEventDojoNotify& notify);
    void AddSeal(std::uint32_t objectIndex, std::uint8_t state, float x, float z);
    void SignalSeal(std::uint32_t handle, bool red, float x, float z);
    void PlaceSignal(sSCRAMBLE_SEAL_NOTIFY& signal);
    // An edge arrow's angle and point toward a target farther than the reach; false within it.
    bool ArrowToward(float x, float z, float& angle, int& arrowX, int& arrowY) const;
    // The slot of a shared target (0 to 4), or -1.
    int ShareSlot(std::uint32_t handle) const;
    void FillShareSlot(int slot, float x, float z, class CQelSob* sob);
    void DrawMarks();
    void DrawInComposite(CSurfaceGui& surface, float x, float z);
    void DrawArrow(CSurfaceGui& surface, float angle);
    // Screen position relative to the dialog of a world position.
    void ScreenOf(float x, float z, int& sx, int& sy) const;
    void HideMarkList();
    bool MouseAllowed() const;

    gui::CButton* m_pShow = nullptr;
    gui::CButton* m_pHide = nullptr;
    gui::CButton* m_pWorldMap = nullptr;
    gui::CButton* m_pZoomIn = nullptr;
    gui::CButton* m_pZoomOut = nullptr;
    gui::CStaticBox* m_pTitle = nullptr;
    CSurfaceGui m_surTitleBar;
    CSurfaceGui m_surBack;
    unsigned int m_uiMapNameCode = 0xFFFFFFFF;
    CMapItem m_MapItem;
    CSurfaceGui m_surMark[MARK_COUNT];
    int m_aiMarkSize[MARK_COUNT][2] = {};
    float m_fRefresh = 0.0f;
    unsigned char m_byMapStyle = MAP_STYLE_NORMAL;
    int m_iZoom = 1;
    float m_afZoom[3] = {2.0f, 1.3f, 1.0f};

    std::vector<sMONSTER> m_vecMonster;
    std::vector<sMINIMAP_NPC> m_vecNpc;
    std::vector<sMINIMAP_QUEST> m_vecQuestNpc;
    std::vector<sCHECK_POINT> m_vecCheckPoint;
    std::vector<sNEXT_QUEST> m_vecNextQuest;
    std::vector<sHIDDEN_OBJECT> m_vecHidden;
    std::vector<sTRIGGER_OBJECT> m_vecStone;
    sSHARE_TARGET m_aShareTarget[kShareTargets];
    std::vector<sPARTYMEMBER> m_vecPartyMember;
    bool m_bPartyMarkHidden = false;
    std::list<sCAMP_PEOPLE> m_listCampPeople;
    std::map<std::uint32_t, std::unique_ptr<sSCRAMBLE_SEAL>> m_mapSeal;
    std::map<std::uint32_t, std::unique_ptr<sSCRAMBLE_SEAL_NOTIFY>> m_mapSealNotify;
    bool m_bShowMyTeam = false;
    bool m_bShowEnemyTeam = false;
    // The buses the first five party members ride, so that the minimap draws those buses as rides.
    static inline std::uint32_t ahBus_with_Party[kShareTargets] = {0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF,
                                                                   0xFFFFFFFF};
    std::list<sMINIMAPINFO> m_listInfo;
    std::uint32_t m_hAvatarBus = 0xFFFFFFFF;
    bool m_bLinked = false;
    std::vector<gui::CSlot> m_vecSlots;
};

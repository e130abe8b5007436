// The world map dialog: which map the avatar's place shows, its picture and
// title, the marks over it, and the clicks that step between maps.
#include "VyrClient/Client/Main/ui/options/CWorldMapGui.h"

#include "VyrClient/Client/Main/base/events/VyrSystemEventId.h"
#include "VyrClient/Client/Main/base/events/VyrTravelEventDef.h"
#include "VyrClient/Client/Main/base/events/VyrTravelEventId.h"
#include "VyrClient/Client/Main/base/global/CVyrGlobal.h"
#include "VyrClient/Client/Main/logic/VyrLogicTextures.h"
#include "VyrClient/Client/Main/protocol/game/CGamePacketGenerator.h"
#include "VyrClient/Client/Main/ui/framework/CAlarmManager.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/CIconMoveManager.h"
#include "VyrClient/Client/Main/ui/framework/CInfoWndManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/hud/MinimapInfo.h"
#include "VyrClient/Client/Main/ui/hud/VyrTableFileName.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConcept.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConceptController.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLEventGenerator_Battle.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventDef.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSobManager.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobAvatar.h"
#include "VyrClient/Lib/QelSimulation/objects/triggers/QelSobTriggerObject.h"
#include "VyrClient/Lib/QelSimulation/state/QelDojo.h"
#include "VyrClient/Lib/QelSimulation/state/QelOtherParam.h"
#include "VyrClient/Lib/QelSimulation/state/QelParty.h"
#include "core/RwsDebugStream.h"
#include "gui/core/CComponent.h"
#include "gui/core/CGUIManager.h"
#include "gui/core/CKey.h"
#include "gui/core/CSurfaceManager.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CComboBox.h"
#include "gui/widgets/CScrollBar.h"
#include "gui/widgets/CStaticBox.h"
#include "presentation/core/QelPLSceneManager.h"
#include "presentation/core/QelPLSceneManagerFactory.h"
#include "presentation/world/QelPLWorldEntity.h"
#include "shared/tables/LandMarkTable.h"
#include "shared/tables/ObjectTable.h"
#include "shared/tables/MapNameTextTable.h"
#include "shared/tables/TableContainer.h"
#include "shared/tables/TextAllTable.h"
#include "shared/tables/WorldMapTable.h"
#include "shared/tables/WorldTable.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLBattleEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cwchar>
#include <list>
#include <string>

namespace cworldmapgui_detail {

using namespace vyr_worldmap;

// SwitchDialog and UpdateChangeZoneMap compare GetMapNameCode's result with this value. On a match
// they put kOverviewCode in its place and show mode 0, so the overview's zone comes from
// ZoneOfMapNameCode by the same rule as any other zone.
constexpr int kNoCode = -1;
constexpr int kOverviewCode = 200100000;
constexpr unsigned short kMapPriority = 47000;
// As a record's byMapType this bars the zone from opening. SwitchDialog also stores it in
// m_Nav.mode when no record matches, and LoadingMapSurface turns it away with the other modes from
// 5 up.
constexpr unsigned char kNoMap = 255;
// Both periods are in the unit of the elapsed time given to Update: marks are refreshed about ten
// times for each 1.0 of it, while the avatar's zone is looked up once in 3.0.
constexpr float kMarkPeriod = 0.1f, kZonePeriod = 3.0f;
constexpr std::size_t kMaxFolder = 127;
// Side of the square map picture in pixels. LocateComponent divides by it to turn pixel counts
// into texture coordinates, so a picture of another size would be shown stretched or cropped.
constexpr int kPicture = 1024;

CTableContainer* Tables()
{
    return API_GetTableContainer();
}

// Null while the table container or its text table is missing, so callers test the result and
// leave the title as it is rather than ask for a name.
CMapNameTextTable* MapNames()
{
    CTextAllTable* all = Tables() ? Tables()->GetTextAllTable() : nullptr;
    return all ? all->GetMapNameTbl() : nullptr;
}

// The cast yields null both for no world and for a world of another class, so callers need a
// single test for either case.
const CQelPLWorldEntity* WorldEntity()
{
    CQelPLSceneManager* scene = CQelPLSceneManagerFactory::GetInstance();
    return scene ? dynamic_cast<const CQelPLWorldEntity*>(scene->GetWorld()) : nullptr;
}

std::wstring RecommendedLevel(const sWORLD_MAP_TBLDAT& record)
{
    const wchar_t* format = CDisplayStringManager::GetInstance()->GetString("DST_WORLDMAP_RECOMMENDED_LEVEL");
    wchar_t text[128] = {};
    // A null format is replaced because swprintf can't take one. The format is expected to consume
    // two ints, minimum level first, and the result has to fit the 128 characters of the buffer
    // with its terminator.
    std::swprintf(text, std::size(text), format ? format : L"", int(record.byRecommMinLevel),
                  int(record.byRecommMaxLevel));
    return text;
}

// The server sends the buses' places only while a world map is open.
void SendStatus(bool open)
{
    CVyrGlobal* global = CVyrGlobal::GetInstance();
    if (CGamePacketGenerator* game = global ? global->GetGamePacketGenerator() : nullptr)
        game->SendBusWorldMapStatus(open);
}

void CantOpen()
{
    CAlarmManager::GetInstance()->AlarmMessage("DST_WORLDMAP_CAN_OPEN_AREA");
}

// The running play concept of the first grade, which decides where a map may open.
const CQelWorldConceptController* PlayController()
{
    // Null covers both no concept object and no running controller. PlayWithoutMap reads that as
    // nothing standing in the way, while SwitchDialog reads it as a reason to refuse a map of type
    // 3.
    const CQelWorldConcept* concepts = CQelWorldConcept::GetInstance();
    return concepts ? concepts->FindGradeExtController(WORLD_CONCEPT_FIRST_GRADE) : nullptr;
}

// The plays held in places of their own, which no map shows.
bool PlayWithoutMap(const CQelWorldConceptController* play)
{
    if (!play)
        return false;
    switch (play->GetConceptType()) {
    case WORLD_PLAY_TUTORIAL:
    case WORLD_PLAY_TIME_MACHINE:
    case WORLD_PLAY_RANK_BATTLE:
    case WORLD_PLAY_PARTY_DUNGEON:
    case WORLD_PLAY_ZQH:
    case WORLD_PLAY_QWXJ:
    case WORLD_PLAY_JXQ: return true;
    default: return false;
    }
}

// The first two tag entries of the tooltip list; kMarkListInfo is the kind of content OnMouseMove
// asks the information window to show for that list.
constexpr int kLandMarkTip = 4, kPartyTip = 3, kMarkListInfo = 19;
// One bit of a trigger record's dwFunction. HandleEvents starts a fog removal just for triggers
// that carry it.
constexpr std::uint32_t kFuncWarFogSign = 0x200;
constexpr int kMapEventWarFogSign = 4;

// The pointer's list, kept for the information window, which shows it while the pointer stays.
std::list<sMINIMAPINFO>& ToolTips()
{
    // A function-local static is built on the first call and lives until the program ends, so the
    // address OnMouseMove passes to the information window stays valid after that handler returns.
    // The list is shared by every instance of this dialog.
    static std::list<sMINIMAPINFO> tips;
    return tips;
}

} // namespace cworldmapgui_detail

using namespace cworldmapgui_detail;

// The far edges are built from the near ones plus the full size, so an odd size isn't cut by the
// halving. With a width of 15 around x = 100 the rectangle runs from 93 to 108, where adding half
// again would end at 107.
CRectangle CWorldMapGui::CenteredOn(const CSurfaceGui& surface, SPoint at)
{
    CRectangle rect;
    surface.GetRect(rect);
    const int w = rect.GetWidth(), h = rect.GetHeight();
    return CRectangle(at.x - w / 2, at.y - h / 2, at.x - w / 2 + w, at.y - h / 2 + h);
}

// With edgesIn the right and bottom edges count as inside: for a rectangle from 10 to 20, x = 20
// hits with true and misses with false. The mark tips use the inclusive form; the revival icon and
// the focus regions use the other.
bool CWorldMapGui::Inside(const CRectangle& rect, int x, int y, bool edgesIn)
{
    return edgesIn ? x >= rect.left && x <= rect.right && y >= rect.top && y <= rect.bottom
                   : x >= rect.left && x < rect.right && y >= rect.top && y < rect.bottom;
}

CWorldMapGui::CWorldMapGui(const char* name) : CQelPLGui(name) {}

CWorldMapGui::~CWorldMapGui() = default;

// Scans the table, because the pair of world and zone isn't its key, and gives the first record
// that matches both. Null means the zone has no map. The pointer leads into the table, so the
// caller must not free it.
const sWORLD_MAP_TBLDAT* CWorldMapGui::GetWorldMapTable(unsigned int world, unsigned int zone)
{
    CWorldMapTable* maps = Tables() ? Tables()->GetWorldMapTable() : nullptr;
    if (!maps)
        return nullptr;
    for (auto it = maps->Begin(); it != maps->End(); ++it) {
        const auto* r = static_cast<const sWORLD_MAP_TBLDAT*>(it->second);
        if (r && r->World_Tblidx == world && r->Zone_Tblidx == zone)
            return r;
    }
    return nullptr;
}

// Returns 1 on success and 0 when the frame or a required control is missing. The update function
// and the messages are registered near the end, so those early failures leave no registration
// behind. Signals are connected along the way and held in m_vecSlots until Destroy clears them.
int CWorldMapGui::Create()
{
    if (!CQelPLGui::Create("", "gui\\WorldMap.srf", "gui\\WorldMap.frm"))
        return 0;
    CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance();
    CreateComponents(guis->GetGuiManager());
    m_pRoot = GetComponent("dlgMain");
    m_pExit = dynamic_cast<gui::CButton*>(GetComponent("ExitButton"));
    m_pRegionName = dynamic_cast<gui::CStaticBox*>(GetComponent("stbRegionName"));
    m_pRecommendedLevel = dynamic_cast<gui::CStaticBox*>(GetComponent("stbRecommendedLevel"));
    m_pTransparency = dynamic_cast<gui::CStaticBox*>(GetComponent("stbTransparency"));
    m_pAlphaScroll = dynamic_cast<gui::CScrollBar*>(GetComponent("scbAlphaScroll"));
    const auto button = [this](const char* name) { return dynamic_cast<gui::CButton*>(GetComponent(name)); };
    const auto label = [this](const char* name) { return dynamic_cast<gui::CStaticBox*>(GetComponent(name)); };
    m_pBusRoute = button("btnBusRoute");
    m_pTumoStone = button("btnTumoStone");
    m_pPortal = button("btnPortal");
    m_pQuestInfo = button("btnQuestInfoOnOff");
    m_pBusRouteLabel = label("stbBusRoute");
    m_pTumoStoneLabel = label("stbTumoStone");
    m_pPortalLabel = label("stbPortal");
    m_pQuestInfoLabel = label("stbQuestInfo");
    m_pOurGuild = label("stbOurGuild");
    m_pOtherGuild = label("stbOtherGuild");
    // The order fixes the index used everywhere else: 0 and 1 are our guild on the map and the
    // minimap, 2 and 3 the same for the other guild. The tips, the handlers and LocateComponent's
    // positions must keep to it.
    const char* const guildToggles[] = {"btnVisibleOurGuildMember", "btnVisibleOurGuildMemberMiniMap",
                                        "btnVisibleOtherGuildMember", "btnVisibleOtherGuildMemberMiniMap"};
    for (std::size_t i = 0; i < m_apGuildToggle.size(); ++i)
        m_apGuildToggle[i] = button(guildToggles[i]);
    const char* const searches[] = {"cbbSearchWorld", "cbbSearchZone", "cbbSearchCity", "cbbSearchNpc"};
    const char* const movies[] = {"flaScanQuest", "flaScanNpc", "flaScanRader", "flaScanRaderRange"};
    // One loop fills two arrays, so m_apSearch and m_apScanMovie must have the same length. These
    // controls are optional: the check below leaves them out, and their users test for null.
    for (std::size_t i = 0; i < m_apSearch.size(); ++i) {
        m_apSearch[i] = dynamic_cast<gui::CComboBox*>(GetComponent(searches[i]));
        m_apScanMovie[i] = GetComponent(movies[i]);
    }
    if (m_apSearch[3])
        m_apSearch[3]->AddItem(DisplayText("DST_WORLDMAP_SEARCH_NPC_TITLE").c_str(), 0);
    // These controls are used without a null test in the rest of Create, in LocateComponent and in
    // LoadingMapSurface, so a single missing one has to stop the dialog here. A new required
    // control belongs in this list.
    if (!m_pRoot || !m_pExit || !m_pRegionName || !m_pRecommendedLevel || !m_pTransparency || !m_pAlphaScroll ||
        !m_pBusRoute || !m_pTumoStone || !m_pPortal || !m_pQuestInfo || !m_pBusRouteLabel || !m_pTumoStoneLabel ||
        !m_pPortalLabel || !m_pQuestInfoLabel || !m_pOurGuild || !m_pOtherGuild ||
        std::count(m_apGuildToggle.begin(), m_apGuildToggle.end(), nullptr) != 0)
        return 0;
    m_pRoot->SetPriority(kMapPriority);
    m_pTransparency->SetText(DisplayText("DST_WORLDMAP_TRANSPARENCY").c_str());
    // The range matches the single byte that OnScrollChanged keeps. The value is set before the
    // scroll signals are connected, so this first setting doesn't reach SetAlpha.
    m_pAlphaScroll->SetRange(0, 255);
    m_pAlphaScroll->SetValue(255, 0);

    gui::CSurfaceManager* surfaces = guis->GetSurfaceManager();
    m_surBack.SetSurface(surfaces->GetSurface("WorldMap.srf", "srfBack"));
    m_surMarkAvatar.SetSurface(surfaces->GetSurface("GameCommon.srf", "srfMarkAvatar"));
    m_surMarkPartyMember.SetSurface(surfaces->GetSurface("GameCommon.srf", "srfMarkPartyMember"));
    m_surMap.SetRectWH(0, 0, kPicture, kPicture);
    m_surBusRoute.SetRectWH(0, 0, kPicture, kPicture);
    for (auto [frame, pieces] : {std::pair{&m_TopFrame, std::array{"srfFrameUL", "srfFrameUC", "srfFrameUR"}},
                                 std::pair{&m_BottomFrame, std::array{"srfFrameBL", "srfFrameBC", "srfFrameBR"}}}) {
        frame->SetType(CWindowby3::WT_HORIZONTAL);
        for (signed char i = 0; i < 3; ++i)
            frame->SetSurface(i, surfaces->GetSurface("WorldMap.srf", pieces[static_cast<std::size_t>(i)]));
        frame->SetSize(static_cast<unsigned int>(frame->GetWidth()), static_cast<unsigned int>(frame->GetHeight()));
    }
    m_surFrameLC.SetSurface(surfaces->GetSurface("WorldMap.srf", "srfFrameLC"));
    m_surFrameRC.SetSurface(surfaces->GetSurface("WorldMap.srf", "srfFrameRC"));
    const char* const busKinds[] = {"Human", "Vurevo", "Gumeri"};
    const char* const busWays[] = {"North", "NorthEast",  "East", "SouthEast",
                                   "South", "South_West", "West", "NorthWest"};
    // Builds 3 x 2 x 8 = 48 icons, with BusIcon choosing the slot. Kind 0, state 1, way 0 loads
    // "srfBusHuman_GetOn_North". The spellings are lookup keys into the surface file, so the odd
    // "South_West" can't be tidied here alone.
    for (std::uint32_t kind = 0; kind < 3; ++kind)
        for (int state = 0; state < 2; ++state)
            for (std::uint32_t way = 0; way < 8; ++way)
                m_surBus[static_cast<std::size_t>(BusIcon(kind, state, way))].SetSurface(
                    surfaces->GetSurface("WorldMap.srf", std::string("srfBus") + busKinds[kind] +
                                                             (state ? "_GetOn_" : "_Normal_") + busWays[way]));
    const char* const camps[] = {"srfCampParty", "srfCampMyTeam", "srfCampEnemy"};
    const char* const seals[] = {"srfSeal_MyTeam", "srfSeal_Enemy", "srfSeal_NoTeam"};
    // The index is the kind that marks carry: OnMouseMove picks m_surCamp by people.kind, where 0
    // is a party member, so the order of the names above matters.
    for (std::size_t i = 0; i < 3; ++i) {
        m_surCamp[i].SetSurface(surfaces->GetSurface("WorldMap.srf", camps[i]));
        m_surSeal[i].SetSurface(surfaces->GetSurface("WorldMap.srf", seals[i]));
    }
    const char* const questMarks[] = {"srfNextQuest", "srsNextQuestCheck", "srfNextQuest_Position"};
    for (std::size_t i = 0; i < m_surNextQuest.size(); ++i)
        m_surNextQuest[i].SetSurface(surfaces->GetSurface("Minimap.srf", questMarks[i]));
    m_surRevival.SetSurface(surfaces->GetSurface("GameCommon.srf", "srfBindTumoStone"));
    // Surface names count from 1 and the array from 0, so a landmark whose byIconSize is 0 is
    // drawn with "LandMarkSurface_1".
    for (std::size_t i = 0; i < m_surLandMark.size(); ++i)
        m_surLandMark[i].SetSurface(surfaces->GetSurface("WorldMap.srf", "LandMarkSurface_" + std::to_string(i + 1)));
    char font[] = "Default";
    // Made as a child of m_pRoot, like the landmark labels below. Destroy doesn't delete these
    // boxes itself: it calls DestroyComponents and then clears the pointers.
    m_pTitleBox = new gui::CStaticBox(CRectangle(m_Origin.x + 30, m_Origin.y + 2, m_Origin.x + 175, m_Origin.y + 16),
                                      m_pRoot, surfaces, gui::CStaticBox::TEXT_STYLE_LEFT, 0);
    m_pTitleBox->CreateFontStd(font, 90, 0);
    m_pTitleBox->SetText(DisplayText("DST_WORLDMAP_TITLE").c_str());
    m_pTitleBox->Enable(false);
    for (gui::CStaticBox*& label : m_apLandMarkLabel) {
        label =
            new gui::CStaticBox(CRectangle(0, 0, 200, 14), m_pRoot, surfaces, gui::CStaticBox::TEXT_STYLE_CENTER, 1);
        label->CreateFontStd(font, 90, 0);
        label->SetEffectMode(1, 0);
        label->SetEffectValue(1, 0);
        label->Enable(false);
        label->Show(false);
    }

    const char* const guildTips[] = {"DST_WORLDMAP_SHOW_OUR_GUILD", "DST_WORLDMAP_SHOW_OUR_GUILD_IN_MINIMAP",
                                     "DST_WORLDMAP_SHOW_OTHER_GUILD", "DST_WORLDMAP_SHOW_OTHER_GUILD_IN_MINIMAP"};
    void (CWorldMapGui::*const guildHandlers[])(gui::CComponent*, bool) = {
        &CWorldMapGui::OnToggle_VisibleOurGuildMemberButton, &CWorldMapGui::OnToggle_VisibleOurGuildMemberMiniMapButton,
        &CWorldMapGui::OnToggle_VisibleOtherGuildMemberButton,
        &CWorldMapGui::OnToggle_VisibleOtherGuildMemberMiniMapButton};
    for (std::size_t i = 0; i < m_apGuildToggle.size(); ++i) {
        m_apGuildToggle[i]->SetToolTip(DisplayText(guildTips[i]));
        m_apGuildToggle[i]->SetToggleMode(true);
        // The button is pressed before its handler is connected, so the handler doesn't run for
        // the starting state. The flags it maintains must therefore begin with values that agree
        // with a pressed button.
        m_apGuildToggle[i]->SetDown(true);
        m_vecSlots.push_back(m_apGuildToggle[i]->SigToggled().Connect(this, guildHandlers[i]));
    }
    m_pOurGuild->SetText(DisplayText("DST_WORLDMAP_SHOW_OUR_GUILD_MEMBER").c_str());
    m_pOtherGuild->SetText(DisplayText("DST_WORLDMAP_SHOW_OTHER_GUILD_MEMBER").c_str());
    m_pQuestInfoLabel->SetText(DisplayText("DST_QUESTINFOMATION").c_str());
    m_pQuestInfoLabel->Show(false);
    m_pQuestInfo->SetToggleMode(true);
    m_pQuestInfo->SetToolTip(DisplayText("DST_WORLDMAP_QUEST_SEARCH_TOOLTIP"));
    m_vecSlots.push_back(m_pQuestInfo->SigToggled().Connect(this, &CWorldMapGui::OnToggle_QuestInfoButton));
    m_pQuestInfo->Show(false);
    struct SCheck {
        gui::CStaticBox* label;
        const char* text;
        gui::CButton* button;
        void (CWorldMapGui::*handler)(gui::CComponent*, bool);
    };
    for (const SCheck& c :
         {SCheck{m_pTumoStoneLabel, "DST_TUMOSTONE_TITLE", m_pTumoStone, &CWorldMapGui::OnToggle_TumoStoneButton},
          SCheck{m_pPortalLabel, "DST_WORLDMAP_PORTAL", m_pPortal, &CWorldMapGui::OnToggle_PortalButton},
          SCheck{m_pBusRouteLabel, "DST_WORLDMAP_BUS_ROUTE_PAINT", m_pBusRoute,
                 &CWorldMapGui::OnToggle_BusRouteButton}}) {
        c.label->SetText(DisplayText(c.text).c_str());
        c.button->SetToggleMode(true);
        c.button->SetToolTip(DisplayText("DST_WORLDMAP_CHECK_BOX_TOOLTIP"));
        m_vecSlots.push_back(c.button->SigToggled().Connect(this, c.handler));
    }
    m_pBusRoute->SetDown(true);
    ShowGuildToggles(false);
    // Every connection points back at this object. Keeping the slots in m_vecSlots lets Destroy
    // cut them together, before the controls that emit the signals go away.
    m_vecSlots.push_back(m_pExit->SigClicked().Connect(this, &CWorldMapGui::OnClicked_CloseButton));
    m_vecSlots.push_back(m_pAlphaScroll->SigValueChanged().Connect(this, &CWorldMapGui::OnScrollChanged));
    m_vecSlots.push_back(m_pAlphaScroll->SigSliderMoved().Connect(this, &CWorldMapGui::OnScrollChanged));
    m_vecSlots.push_back(m_pRoot->SigMouseDown().Connect(this, &CWorldMapGui::OnMouseDown));
    m_vecSlots.push_back(m_pRoot->SigMouseUp().Connect(this, &CWorldMapGui::OnMouseUp));
    m_vecSlots.push_back(m_pRoot->SigMove().Connect(this, &CWorldMapGui::OnMove));
    m_vecSlots.push_back(m_pRoot->SigResize().Connect(this, &CWorldMapGui::OnResize));
    m_vecSlots.push_back(m_pRoot->SigPaint().Connect(this, &CWorldMapGui::OnPaint));
    m_vecSlots.push_back(m_pRoot->SigMouseMove().Connect(this, &CWorldMapGui::OnMouseMove));
    m_vecSlots.push_back(m_pRoot->SigMouseLeave().Connect(this, &CWorldMapGui::OnMouseLeave));

    // From here on the framework can call Update and HandleEvents, so the controls and surfaces
    // they use have to be in place first. Destroy undoes both registrations.
    guis->AddUpdateFunc(this);
    LinkMsg(g_EventEndterWorld, nullptr, 0x8000);
    LinkMsg(g_EventMap, nullptr, 0x8000);
    LinkMsg(g_EventBindNotify, nullptr, 0x8000);
    LinkMsg(g_EventChangeWorldConceptState, nullptr, 0x8000);
    LinkMsg(g_EventDojoNotify, nullptr, 0x8000);
    m_bLinked = true;
    // The revival point the avatar was bound to when it entered.
    if (const _SAvatarInfo* info = CQelSLGlobal::GetInstance() ? CQelSLGlobal::GetInstance()->GetAvatarInfo() : nullptr)
        LoadRevivalPoint(info->sCharPf.byBindType, info->sCharPf.bindWorldId, info->sCharPf.bindObjectTblidx, false);
    // The first placement takes m_Origin from the root's real size; until then the title box
    // stands at a position worked out from the member's initial value. The dialog stays hidden
    // until SwitchDialog opens it.
    LocateComponent();
    Show(false);
    return 1;
}

// Works from the outside in: map contents go first, then the update function and messages, then
// the signal slots, and the controls last. This way no callback arrives for a control that is
// already gone.
void CWorldMapGui::Destroy()
{
    ClearSeals();
    ReleaseMap();
    ReleaseLandMarks();
    ResetWarFog();
    UnLoadWorldFocus();
    if (CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance())
        guis->RemoveUpdateFuncWithoutRefCheck(this);
    // m_bLinked is set only at the end of a Create that passed its checks, so a Destroy after a
    // failed Create, or a second Destroy, unlinks nothing.
    if (m_bLinked) {
        UnLinkMsg(g_EventEndterWorld);
        UnLinkMsg(g_EventMap);
        UnLinkMsg(g_EventBindNotify);
        UnLinkMsg(g_EventChangeWorldConceptState);
        UnLinkMsg(g_EventDojoNotify);
        m_bLinked = false;
    }
    m_vecSlots.clear();
    DestroyComponents();
    m_apLandMarkLabel.fill(nullptr);
    m_pTitleBox = nullptr;
    m_pExit = nullptr;
    m_pRegionName = m_pRecommendedLevel = m_pTransparency = nullptr;
    m_pAlphaScroll = nullptr;
    m_pBusRoute = m_pTumoStone = m_pPortal = m_pQuestInfo = nullptr;
    m_pBusRouteLabel = m_pTumoStoneLabel = m_pPortalLabel = m_pQuestInfoLabel = m_pOurGuild = m_pOtherGuild = nullptr;
    m_apGuildToggle.fill(nullptr);
    m_apSearch.fill(nullptr);
    m_apScanMovie.fill(nullptr);
    CQelPLGui::Destroy();
}

// The flags fall together with the textures, because OnPaint goes by them when it decides whether
// to draw the picture and the bus lines. LoadingMapSurface calls this before it loads, so a load
// that then fails shows no picture instead of the former one.
void CWorldMapGui::ReleaseMap()
{
    m_surMap.UnsetTexture();
    m_surBusRoute.UnsetTexture();
    m_bMapLoaded = false;
    m_bBusRouteLoaded = false;
}

// Sorts messages by id, and the id decides what type pData is cast to, so each cast must stay
// under its own id test. A concept or dojo message without data falls through to the g_EventMap
// test and is dropped there.
void CWorldMapGui::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id == g_EventEndterWorld) {
        if (CDialogManager* dialogs = CDialogManager::GetInstance())
            dialogs->CloseDialog(kDialogId);
        return;
    }
    // The sound is heard only if UpdateRevivalPoint reports success. The mark is placed at once
    // just for an open map; a closed one gets it from AnalysisAreaInfo when it next opens.
    if (msg.Id == g_EventBindNotify) {
        if (!UpdateRevivalPoint())
            return;
        if (IsShow())
            PlaceRevivalMark();
        Logic_PlayGUISound("System\\GENERAL_Binding.wav");
        return;
    }
    if (msg.Id == g_EventChangeWorldConceptState && msg.pData) {
        const auto& change = *static_cast<const SQelEventChangeWorldConceptState*>(msg.pData);
        if (change.eWorldConcept == WORLD_PLAY_DOJO_SCRAMBLE)
            OnScrambleState(change.uiState);
        return;
    }
    if (msg.Id == g_EventDojoNotify && msg.pData) {
        OnDojoNotify(*static_cast<const SQelEventDojoNotify*>(msg.pData));
        return;
    }
    if (msg.Id != g_EventMap || !msg.pData)
        return;
    const auto& map = *static_cast<const SVyrEventMap*>(msg.pData);
    if (map.iType != kMapEventWarFogSign)
        return;
    // The event carries just a handle. It leads to the trigger object, then to its table record,
    // whose contentsTblidx names the fog to lift. A break anywhere in that chain ends the handling
    // before anything has changed.
    CQelSob* sob = CQelSobManager::Find(map.uiValue);
    if (!sob) {
        RWS_ASSERT(false, "Not exist trigger object of handle : " << map.uiValue);
        return;
    }
    auto* object = dynamic_cast<CQelSobTriggerObject*>(sob);
    if (!object) {
        RWS_ASSERT(false, "Not exist trigger object attibute of handle : " << map.uiValue);
        return;
    }
    const sOBJECT_TBLDAT* record = object->GetRecord();
    if (!record) {
        RWS_ASSERT(false, "Not exist object table ");
        return;
    }
    if (!(record->dwFunction & kFuncWarFogSign)) {
        RWS_ASSERT(false, "Not vurevoan sign flag of obejct table index : " << record->tblidx);
        return;
    }
    // This is the same parameter object OnMouseMove asks whether a landmark still lies under fog.
    // A missing avatar or effect doesn't stop the removal started below.
    CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar();
    if (CQelOtherParam* param = avatar ? avatar->GetOtherParam() : nullptr)
        param->SetWarFolgValue(static_cast<int>(record->contentsTblidx));
    CQelPLSceneManager* scene = CQelPLSceneManagerFactory::GetInstance();
    CQelPLEntity* effect = scene ? scene->CreateEntity(PLENTITY_EFFECT, "GME_VurevoSign", nullptr) : nullptr;
    if (effect) {
        RwV3d at = sob->GetPosition();
        effect->SetPosition(&at);
    } else {
        RWS_ASSERT(false, "Not exist effect of name : "
                              << "GME_VurevoSign");
    }
    StartWarFogRemoval(record->contentsTblidx);
}

// Loads the map for m_Nav.world and m_Nav.zone, which the caller sets beforehand, and makes
// mapMode the current mode. It returns false without a world record, folder, map record or main
// picture. A missing bus picture is no failure: the bus row is just hidden.
bool CWorldMapGui::LoadingMapSurface(unsigned char mapMode)
{
    CWorldTable* worlds = Tables() ? Tables()->GetWorldTable() : nullptr;
    const auto* world = worlds ? static_cast<const sWORLD_TBLDAT*>(worlds->FindData(m_Nav.world)) : nullptr;
    if (!world) {
        RWS_WARNING(false, "CWorldMapGui::LoadingMapSurface(RwUInt8 byMapMode): \t\t\t\t\t\tNot Found "
                           "pWorldTable->FindData("
                               << m_Nav.world);
        return false;
    }
    // Comes after the world check, so an unknown world leaves the present map standing. Any later
    // failure leaves the dialog without a picture but with the new mode already stored.
    ReleaseMap();
    m_Nav.mode = mapMode;
    const std::optional<std::string> folder =
        Vyr_TableFolder(world->wszResourceFolder, std::size(world->wszResourceFolder), kMaxFolder);
    if (mapMode >= 5) {
        RWS_ASSERT(false, "Invalid map mode: " << int(mapMode));
        return false;
    }
    const sWORLD_MAP_TBLDAT* record = GetWorldMapTable(m_Nav.world, m_Nav.zone);
    if (!record || !folder)
        return false;
    CMapNameTextTable* names = MapNames();
    std::wstring title, level;
    // Mode 2 takes its title from the sector names and other modes from the zone names, both by
    // the record's Worldmap_Name.
    if (names)
        title = mapMode == 2 ? names->GetSectorName(record->Worldmap_Name) : names->GetZoneName(record->Worldmap_Name);
    // In the other modes the level stays empty and is still written below, which wipes the level
    // of the map shown before.
    if (mapMode == 1 || mapMode == 4)
        level = RecommendedLevel(*record);
    if (mapMode != 3) {
        m_pRegionName->SetText(title.c_str());
    } else if (CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar(); avatar && avatar->GetDojo()) {
        // The dojo's map is titled by its defenders; without them the title stays.
        if (const sQelScrambleTeam* defenders = avatar->GetDojo()->GetTeam(1))
            m_pRegionName->SetText((std::wstring(defenders->wszGuildName) + L" " + DisplayText("DST_DOJO")).c_str());
    }
    m_pRecommendedLevel->SetText(level.c_str());
    // These three values drive the conversion from world positions to map positions, so marks
    // computed before this point would fall where the former map had them.
    m_fStandardX = record->vStandardLoc.x;
    m_fStandardZ = record->vStandardLoc.z;
    m_fScale = record->fWorldmapScale;
    char zone[16];
    // The picture is named by the last two digits of the zone, padded with a zero: a zone ending
    // in 107 gives "07", and one ending in 112 gives "12". Mode 0 uses "world" instead. Zones of
    // one folder that share these digits share a picture.
    std::snprintf(zone, sizeof zone, "%02u", m_Nav.zone % 100);
    const std::string picture = mapMode == 0 ? std::string("world") : std::string(zone);
    gui::CTexture* texture = Logic_CreateTexture((*folder + picture).c_str(), TEXTTYPE_FOLDER, "");
    if (!texture)
        return false;
    m_surMap.SetTexture(texture, 1);
    m_bMapLoaded = true;
    // The zone's bus lines, drawn over it while the bottom row asks for them.
    gui::CTexture* routes = Logic_CreateTexture((*folder + picture + "_bus").c_str(), TEXTTYPE_FOLDER, "");
    if (routes)
        m_surBusRoute.SetTexture(routes, 1);
    m_bBusRouteLoaded = routes != nullptr;
    m_pBusRoute->Show(m_bBusRouteLoaded);
    m_pBusRouteLabel->Show(m_bBusRouteLoaded);
    // The level line hangs below the region name by that box's height, and both texts have just
    // changed, so the layout is worked out again.
    LocateComponent();
    LoadingWorldFocus();
    // An open information window describes a mark of the former map. It is closed only if this
    // dialog asked for it, so another dialog's window stays open.
    if (CInfoWndManager* info = CInfoWndManager::GetInstance(); info && info->GetRequestGui() == kDialogId)
        info->ShowInfoWindow(0, 0, 0, 0, nullptr, 255);
    return true;
}

// Rebuilds everything shown for the current m_Nav. The load has to come first because it sets the
// reference point and scale the marks are computed with. Opening, following the avatar into a new
// zone and a mouse click all end here.
bool CWorldMapGui::AnalysisAreaInfo()
{
    if (!CQelSLGlobal::FindAvatar())
        return false;
    if (!LoadingMapSurface(m_Nav.mode))
        return false;
    LoadingLandMark();
    UpdatePartyMemberMark();
    UpdateBusPosition();
    UpdateNextQuestMark();
    PlaceRevivalMark();
    UpdateWarFog();
    UpdateAvatarMark();
    return true;
}

// Returns 1 when the dialog has been opened or closed and -1 when opening is refused. Opening
// picks world, zone and mode from the avatar's place, loads the map, and shows the dialog last;
// closing gives back what the load acquired.
int CWorldMapGui::SwitchDialog(bool open)
{
    if (!open) {
        if (CInfoWndManager* info = CInfoWndManager::GetInstance(); info && info->GetRequestGui() == kDialogId)
            info->ShowInfoWindow(0, 0, 0, 0, nullptr, 255);
        ShowGuildToggles(false);
        // Closing drops the removal altogether, including one still running, so reopening doesn't
        // resume it. A removal requested while the dialog is closed is still found by the test
        // near the end.
        m_WarFogRemoval = {};
        UnLoadWorldFocus();
        ReleaseLandMarks();
        ResetWarFog();
        ReleaseMap();
        m_uiBusMapWorld = m_uiBusMapZone = kNone;
        // The avatar's bus route records go with the map that asked for them.
        CQelSLEventGenerator::BusMove(2, kNone, kNone, nullptr, nullptr);
        SendStatus(false);
        Show(false);
        return 1;
    }
    if (PlayWithoutMap(PlayController())) {
        CantOpen();
        return -1;
    }
    const CQelPLWorldEntity* world = WorldEntity();
    CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar();
    if (!world || !avatar) {
        RWS_ASSERT(false, "g_EventEndterWorld, Invalid World entity pointer");
        return -1;
    }
    int code = world->GetMapNameCode(avatar->GetPosition());
    const bool known = code != kNoCode;
    if (!known) {
        m_Nav.mode = 0;
        code = kOverviewCode;
    }
    // The world map table is keyed by the world's table index.
    m_Nav.world = Logic_GetActiveWorldTableId();
    // Takes a real code and the overview code alike, so what follows needs no separate path to
    // find the zone.
    m_Nav.zone = ZoneOfMapNameCode(static_cast<std::uint32_t>(code));
    m_iFocusLandMark = -1;
    // The overview skips the map type test because its mode is already set to 0. It still needs a
    // record for its world and zone, which LoadingMapSurface looks up.
    if (known) {
        const sWORLD_MAP_TBLDAT* record = GetWorldMapTable(m_Nav.world, m_Nav.zone);
        if (!record) {
            m_Nav.mode = kNoMap;
            m_Nav.world = m_Nav.zone = kNone;
            CantOpen();
            return -1;
        }
        // The dojo's map opens only inside the play that runs there.
        if (record->byMapType == kNoMap || (record->byMapType == 3 && !PlayController())) {
            CantOpen();
            return -1;
        }
        // The mode comes from the table, so the record alone decides how a zone's map is titled
        // and whether UpdateChangeZoneMap follows the avatar there, which happens just for type 1.
        m_Nav.mode = record->byMapType;
    }
    if (!AnalysisAreaInfo()) {
        CantOpen();
        return -1;
    }
    if (CIconMoveManager* moves = CIconMoveManager::GetInstance())
        moves->IconMoveEnd();
    // A pending fog removal runs on now that the map shows it.
    if (m_WarFogRemoval.uiIndex != 0xFFFFFFFFu)
        m_WarFogRemoval.bRunning = 1;
    // While manual is false, UpdateChangeZoneMap may swap the map as the avatar walks. Both timers
    // restart because AnalysisAreaInfo has just placed the marks.
    m_Nav.manual = false;
    m_fMarkTime = m_fZoneTime = 0.0f;
    m_uiBusMapWorld = m_Nav.world;
    m_uiBusMapZone = m_Nav.zone;
    if (CQelWorldConcept* concepts = CQelWorldConcept::GetInstance();
        concepts && concepts->IsActivePlayConcept(WORLD_PLAY_DOJO_SCRAMBLE))
        ShowGuildToggles(true);
    // Sent once no refusal is possible any more, so a failed opening doesn't tell the server that
    // a map is open. The closing branch sends the opposite.
    SendStatus(true);
    Show(true);
    return 1;
}

// Follows the avatar into another zone and returns true only if a new map was loaded. Time is
// counted just while a map of mode 1 is shown and not chosen by hand. With an elapsed of 1.0 the
// sums are 1.0, 2.0 and 3.0, so the third call looks up the zone.
bool CWorldMapGui::UpdateChangeZoneMap(float elapsed)
{
    if (m_Nav.manual || m_Nav.mode != 1)
        return false;
    m_fZoneTime += elapsed;
    if (m_fZoneTime < kZonePeriod)
        return false;
    m_fZoneTime = 0.0f;
    const CQelPLWorldEntity* world = WorldEntity();
    CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar();
    if (!world || !avatar) {
        RWS_ASSERT(false, "Invalid World entity pointer");
        return false;
    }
    const int code = world->GetMapNameCode(avatar->GetPosition());
    const std::uint32_t zone = ZoneOfMapNameCode(static_cast<std::uint32_t>(code == kNoCode ? kOverviewCode : code));
    // Within the same zone nothing is reloaded; without this test the textures would be released
    // and loaded again every period.
    if (zone == m_Nav.zone)
        return false;
    // The new zone is tested before m_Nav changes, so walking into a zone without a map keeps the
    // present one on screen and in step with m_Nav.
    if (code != kNoCode) {
        const sWORLD_MAP_TBLDAT* record = GetWorldMapTable(m_Nav.world, zone);
        if (!record || record->byMapType == kNoMap)
            return false;
    }
    // Leaving the named areas switches to mode 0, and the test at the top of this method then
    // stops the following, since it wants mode 1.
    m_Nav.mode = code != kNoCode ? 1 : 0;
    m_Nav.zone = zone;
    // The index counts entries of the former map's landmark list and would light up an unrelated
    // landmark of the new one.
    m_iFocusLandMark = -1;
    return AnalysisAreaInfo();
}

// The fog effect advances before the visibility test, so it also gets its time while the dialog is
// hidden. The rest needs an open map and an avatar.
void CWorldMapGui::Update(float elapsed)
{
    UpdateWarfogEffect(elapsed);
    if (!IsShow() || !CQelSLGlobal::FindAvatar())
        return;
    UpdateChangeZoneMap(elapsed);
    // The sum is tested before the elapsed time is added. With 0.04 a call it grows to 0.04, 0.08
    // and 0.12, and the fourth call refreshes the marks and starts again from 0.
    if (m_fMarkTime < kMarkPeriod) {
        m_fMarkTime += elapsed;
        return;
    }
    m_fMarkTime = 0.0f;
    UpdateAvatarMark();
    UpdatePartyMemberMark();
    UpdateCampPeople(CQelSLGlobal::FindAvatar());
    UpdateBusPosition();
    UpdateNextQuestMark();
}

void CWorldMapGui::UpdateAvatarMark()
{
    CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar();
    if (!avatar)
        return;
    const RwV3d pos = avatar->GetPosition();
    const RwV3d dir = avatar->GetDirection();
    // The map lies in the plane of world x and z, so height plays no part. The result is in dialog
    // coordinates, and OnPostPaint adds the root's screen position before it draws. The rotation
    // set below stays on the surface until the next refresh.
    m_AvatarMark = ToMap({m_Origin, m_fStandardX, m_fStandardZ, m_fScale}, pos.x, pos.z);
    m_surMarkAvatar.SetCenterPosition(m_AvatarMark.x, m_AvatarMark.y);
    m_surMarkAvatar.SetZRot(HeadingAngle(dir.x, dir.z));
}

void CWorldMapGui::UpdatePartyMemberMark()
{
    // During a scramble the marks keep their last state, bShow included. OnMouseMove and
    // OnPostPaint therefore test m_bScramble themselves and must go on doing so.
    CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar();
    if (!avatar || m_bScramble)
        return;
    // Cleared before the party is looked up, so the marks vanish when the avatar has left its
    // party or a member is gone.
    for (sPartyMark& mark : m_aPartyMark)
        mark.bShow = 0;
    CQelParty* party = avatar ? avatar->GetParty() : nullptr;
    if (!party)
        return;
    // The two lists grow side by side, and a mark's member field is an index into both. Leaving a
    // member out of one list alone would pair marks with the wrong names. The names are borrowed
    // pointers, good no longer than the member they belong to.
    std::vector<SMember> members;
    std::vector<const wchar_t*> names;
    for (auto it = party->Begin(); it != party->End(); ++it) {
        const auto* m = static_cast<const sPartyMember*>(it->get());
        members.push_back({m->hSerial, m->uiWorldTbl, m->hBusHandle, m->vPos.x, m->vPos.z});
        names.push_back(m->wszMemberName);
    }
    const std::vector<SPartyMark> marks =
        vyr_worldmap::PartyMarks({m_Origin, m_fStandardX, m_fStandardZ, m_fScale}, members, avatar->GetSerialID(),
                                 Logic_GetActiveWorldTableId(), m_Nav.world);
    for (std::size_t i = 0; i < marks.size(); ++i)
        m_aPartyMark[i] = {marks[i].x, marks[i].y, 1, names[marks[i].member]};
}

// Two coordinate systems meet here: surfaces are placed in screen coordinates, child controls and
// landmarks in dialog coordinates relative to the root. A move, a resize or a new map must come
// through here, as the surfaces don't follow the root by themselves.
void CWorldMapGui::LocateComponent()
{
    if (!m_pRoot)
        return;
    const CRectangle screen = m_pRoot->GetScreenRect();
    const int w = screen.GetWidth(), h = screen.GetHeight();
    const SPoint before = m_Origin;
    // The landmarks are shifted by the difference, not placed anew: if the origin goes from x = 10
    // to x = 30 they move 20 to the right. Calling again with the same size gives a difference of
    // 0, so repeated calls don't make them drift.
    m_Origin = MapOrigin(w, h);
    // The landmarks' names and icons stand in dialog coordinates: they follow the panel.
    const int dx = m_Origin.x - before.x, dy = m_Origin.y - before.y;
    for (gui::CStaticBox* label : m_apLandMarkLabel)
        if (label) {
            const CRectangle at = label->GetPosition();
            label->SetPosition(at.left + dx, at.top + dy);
        }
    for (LandMarkInfo& mark : m_listLandMark) {
        mark.iPosX += dx;
        mark.iPosY += dy;
    }
    m_surBack.SetRect(screen.left, screen.top, screen.left + w, screen.top + h);
    // Departure [world-map-picture-in-panel]: the panel shows the picture's top left part, as wide and high as
    // the panel, where the design draws the whole 1024 x 1024 picture past the panel's bottom and right edges.
    const int left = screen.left + m_Origin.x + 2, top = screen.top + m_Origin.y;
    m_surMap.SetRect(left, top, left + kMapWidth - 2, top + kMapHeight);
    // The share of the texture shown equals the panel's pixels over 1024, so one picture pixel
    // fills one screen pixel.
    m_surMap.SetUV(0.0f, 0.0f, float(kMapWidth - 2) / kPicture, float(kMapHeight) / kPicture);
    CRectangle shown;
    m_surMap.GetRect(shown);
    // Takes the map's own rectangle and the same texture section, since any difference would slide
    // the bus lines off the roads beneath them.
    m_surBusRoute.SetRect(shown);
    m_surBusRoute.SetUV(0.0f, 0.0f, float(kMapWidth - 2) / kPicture, float(kMapHeight) / kPicture);
    const int ox = screen.left + m_Origin.x, oy = screen.top + m_Origin.y;
    m_TopFrame.SetPosition(ox, oy);
    const int topHeight = m_TopFrame.GetHeight();
    m_surFrameLC.SetPosition(ox, oy + topHeight);
    // The piece's right edge lands 805 pixels right of the panel's origin whatever its width: at
    // 10 pixels wide it starts at ox + 795.
    m_surFrameRC.SetPosition(ox - m_surFrameRC.GetWidth() + 805, oy + topHeight);
    m_BottomFrame.SetPosition(ox, oy + topHeight + m_surFrameRC.GetHeight());
    const int ex = m_Origin.x, ey = m_Origin.y;
    // The size of one toggle stands for all four, which assumes they are equally large. The
    // columns are built leftwards with 10 pixel gaps: toggle 2 ends at ex + 753 before toggle 3 at
    // 763, and its label ends at 743. The upper row ends at ey + 541, 10 pixels above the lower
    // row's 551.
    const int w2 = m_apGuildToggle[2]->GetWidth(), h2 = m_apGuildToggle[2]->GetHeight();
    m_apGuildToggle[3]->SetPosition(ex + 763, ey + 551);
    m_apGuildToggle[2]->SetPosition(ex + 753 - w2, ey + 551);
    m_pOtherGuild->SetPosition(ex + 743 - w2 - m_pOtherGuild->GetWidth(), ey + 548);
    m_apGuildToggle[1]->SetPosition(ex + 763, ey - h2 + 541);
    m_apGuildToggle[0]->SetPosition(ex + 753 - w2, ey - h2 + 541);
    m_pOurGuild->SetPosition(ex + 743 - w2 - m_pOurGuild->GetWidth(), ey - h2 + 538);
    if (m_apSearch[3])
        m_apSearch[3]->SetPosition(ex + 650, ey + 50);
    for (std::size_t i = 0; i < 3; ++i)
        if (m_apSearch[i])
            m_apSearch[i]->SetPosition(ex + 650, ey + 420 + 30 * static_cast<int>(i));
    // The bottom row, each 10 pixels right of the one before.
    int x = ex + 40;
    // Hidden controls still take up their width, so the row keeps its places when the bus route
    // controls come and go. Buttons sit 2 pixels higher than labels.
    for (gui::CComponent* c :
         std::initializer_list<gui::CComponent*>{m_pQuestInfoLabel, m_pQuestInfo, m_pTumoStoneLabel, m_pTumoStone,
                                                 m_pPortalLabel, m_pPortal, m_pBusRouteLabel, m_pBusRoute}) {
        const bool isButton = dynamic_cast<gui::CButton*>(c) != nullptr;
        c->SetPosition(x, ey + (isButton ? 572 : 574));
        x += c->GetWidth() + 10;
    }
    m_pExit->SetPosition(m_Origin.x + 785, m_Origin.y + 5);
    m_pTitleBox->SetPosition(m_Origin.x + 30, m_Origin.y + 2);
    m_pRegionName->SetPosition(m_Origin.x + 30, m_Origin.y + 30);
    m_pRecommendedLevel->SetPosition(m_Origin.x + 50, m_Origin.y + 30 + m_pRegionName->GetHeight());
    m_pTransparency->SetPosition(m_Origin.x + 650, m_Origin.y + 572 - m_pAlphaScroll->GetHeight());
    m_pAlphaScroll->SetPosition(m_Origin.x + 650, m_Origin.y + 579);
    PlaceRevivalMark();
    // The rectangle is read back after each move because OnMouseMove tests the pointer against it
    // in screen coordinates; a stale one would react where the region used to be.
    for (sFocusRegion& region : m_aFocus)
        if (region.used) {
            region.surface.SetPosition(screen.left + m_Origin.x + region.offset.x,
                                       screen.top + m_Origin.y + region.offset.y);
            region.surface.GetRect(region.rect);
        }
    // Departure [world-map-fog-over-picture]: the fog lies on the map picture, where the design places it at
    // the dialog's centre less half a 1024 x 768 screen, 111 pixels left of and 81 above the picture.
    for (sWarFog& fog : m_aWarFog)
        if (fog.bShow) {
            CRectangle map;
            m_surMap.GetRect(map);
            fog.surface.SetRect(map);
        }
}

// DialogAlpha turns the slider's value into the alpha for most parts, while the focus regions take
// the raw value. The slider and its caption aren't among the parts changed here.
void CWorldMapGui::SetAlpha(unsigned char alpha)
{
    const auto a = static_cast<unsigned char>(DialogAlpha(alpha));
    for (CSurfaceGui* s :
         {&m_surBack, &m_surMap, &m_surBusRoute, &m_surMarkAvatar, &m_surMarkPartyMember, &m_surFrameLC, &m_surFrameRC})
        s->SetAlpha(a);
    m_TopFrame.SetAlpha(a);
    m_BottomFrame.SetAlpha(a);
    for (CSurfaceGui& s : m_surBus)
        s.SetAlpha(a);
    for (CSurfaceGui& s : m_surLandMark)
        s.SetAlpha(a);
    for (CSurfaceGui& s : m_surNextQuest)
        s.SetAlpha(a);
    m_surRevival.SetAlpha(a);
    for (sFocusRegion& region : m_aFocus)
        region.surface.SetAlpha(alpha);
    for (gui::CStaticBox* label : m_apLandMarkLabel)
        if (label)
            label->SetAlpha(a, 1);
    // The casts give the list's elements one common pointer type, which the compiler can't settle
    // on by itself from the different control classes.
    for (gui::CComponent* c :
         {static_cast<gui::CComponent*>(m_pTitleBox), static_cast<gui::CComponent*>(m_pRegionName),
          static_cast<gui::CComponent*>(m_pRecommendedLevel),
          static_cast<gui::CComponent*>(m_pExit), static_cast<gui::CComponent*>(m_pQuestInfoLabel),
          static_cast<gui::CComponent*>(m_pQuestInfo), static_cast<gui::CComponent*>(m_pTumoStoneLabel),
          static_cast<gui::CComponent*>(m_pTumoStone), static_cast<gui::CComponent*>(m_pPortalLabel),
          static_cast<gui::CComponent*>(m_pPortal)})
        if (c)
            c->SetAlpha(a, 1);
    for (std::size_t i = 0; i < m_apSearch.size(); ++i) {
        if (m_apSearch[i])
            m_apSearch[i]->SetAlpha(a, 1);
        if (m_apScanMovie[i])
            m_apScanMovie[i]->SetAlpha(a, 1);
    }
}

void CWorldMapGui::OnScrollChanged(int value)
{
    SetAlpha(static_cast<unsigned char>(value & 0xFF));
}

void CWorldMapGui::OnClicked_CloseButton(gui::CComponent*)
{
    if (CDialogManager* dialogs = CDialogManager::GetInstance())
        dialogs->CloseDialog(kDialogId);
}

// Works in dialog coordinates, with fractions of the pointer's position cut off. Both mouse
// handlers pass the result on, so press and release are judged by the same area.
bool CWorldMapGui::InsideMap(const CKey& key) const
{
    return InVisibleArea(m_Origin, {static_cast<int>(key.m_fX), static_cast<int>(key.m_fY)});
}

void CWorldMapGui::OnMouseDown(const CKey& key)
{
    PressButton(m_Nav, static_cast<EButton>(key.m_nID), InsideMap(key), m_WarFogRemoval.bRunning != 0);
}

void CWorldMapGui::OnMouseUp(const CKey& key)
{
    // ReleaseButton edits m_Nav and answers whether the map has to be rebuilt from it. Both button
    // handlers also pass on whether a fog removal is running.
    if (ReleaseButton(m_Nav, static_cast<EButton>(key.m_nID), InsideMap(key), m_WarFogRemoval.bRunning != 0))
        AnalysisAreaInfo();
}

const std::list<sMINIMAPINFO>& CWorldMapGui::ToolTipList() const
{
    return ToolTips();
}

// Puts the title back to the shown map after a focus region has replaced it. Without withLevel the
// level is wiped; with it, a minimum level of 255 leaves the level text untouched.
void CWorldMapGui::ShowMapTitle(bool withLevel)
{
    const sWORLD_MAP_TBLDAT* record = GetWorldMapTable(m_Nav.world, m_Nav.zone);
    CMapNameTextTable* names = MapNames();
    if (!record)
        return;
    if (names)
        m_pRegionName->SetText(names->GetZoneName(record->Worldmap_Name).c_str());
    if (!withLevel)
        m_pRecommendedLevel->SetText(L"");
    else if (record->byRecommMinLevel != 255)
        m_pRecommendedLevel->SetText(RecommendedLevel(*record).c_str());
}

// Takes x and y relative to the dialog. It first collects a tip for each mark under the pointer
// and hands the list to the information window, then settles which region of the overview is lit
// and titled.
void CWorldMapGui::OnMouseMove(int, int x, int y)
{
    if (!CQelSLGlobal::FindAvatar() || !m_pRoot)
        return;
    std::list<sMINIMAPINFO>& tips = ToolTips();
    tips.clear();
    const CRectangle screen = m_pRoot->GetScreenRect();
    if (m_bShowOurGuild || m_bShowOtherGuild)
        for (const sCAMP_PEOPLE& people : m_listCampPeople)
            if (people.kind >= 0 && people.kind <= 2 &&
                Inside(CenteredOn(m_surCamp[static_cast<std::size_t>(people.kind)], people.pos), x, y, true))
                tips.push_back({people.kind == 0 ? kPartyTip : 0, people.pName ? people.pName : L""});
    for (const sPartyMark& mark : m_aPartyMark) {
        if (!mark.bShow || m_bScramble)
            continue;
        CRectangle rect;
        m_surMarkPartyMember.GetRect(rect);
        const int w = rect.GetWidth(), h = rect.GetHeight();
        // The stored mark position is relative to the map panel, so the origin is added here just
        // as in OnPostPaint. The halving matches CenteredOn, which keeps the sensitive area on the
        // drawn icon.
        const int cx = m_Origin.x + static_cast<int>(mark.fX), cy = m_Origin.y + static_cast<int>(mark.fY);
        if (Inside(CRectangle(cx - w / 2, cy - h / 2, cx - w / 2 + w, cy - h / 2 + h), x, y, true))
            tips.push_back({kPartyTip, mark.pName ? mark.pName : L""});
    }
    CMapNameTextTable* names = MapNames();
    int i = 0;
    bool counted = false;
    for (const LandMarkInfo& mark : m_listLandMark) {
        const sLAND_MARK_TBLDAT* record = mark.pTBLDAT;
        if (record && LandmarkHit({mark.iPosX, mark.iPosY}, record->byIconSize, {x, y})) {
            // 0xFFFF means the landmark is tied to no fog, and the avatar's parameters aren't
            // asked then. A landmark still under fog gives no tip and isn't highlighted, so the
            // pointer doesn't reveal what lies there.
            const bool fogged = record->wLinkWarfogIdx != 0xFFFF && [&] {
                CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar();
                CQelOtherParam* param = avatar ? avatar->GetOtherParam() : nullptr;
                return param && param->IsExistWarFog_of_Index(record->wLinkWarfogIdx);
            }();
            counted = !fogged;
            m_iFocusLandMark = fogged ? -1 : i;
            if (!fogged)
                tips.push_back({kLandMarkTip, record->note == INVALID_TBLIDX
                                                  ? DisplayText("DST_WORLDMAP_CITY_INFO")
                                                  : (names ? names->GetZoneName(record->note) : std::wstring())});
        }
        // Counts entries without a record or a hit too, because OnPaint compares m_iFocusLandMark
        // with a count over the whole list.
        ++i;
    }
    if (!counted)
        m_iFocusLandMark = -1;
    for (const sNextQuestMark& mark : m_vecNextQuest)
        if (mark.bShow && mark.kind >= 0 && mark.kind <= 2 &&
            Inside(CenteredOn(m_surNextQuest[static_cast<std::size_t>(mark.kind)], mark.pos), x, y, true))
            tips.push_back({2, NextQuestTip(mark.pText ? *mark.pText : std::wstring())});
    if (m_RevivalPoint.bShow) {
        CRectangle rect;
        m_surRevival.GetRect(rect);
        // This surface is kept in screen coordinates, unlike the marks above, so the root's
        // position is added to the pointer's.
        if (Inside(rect, screen.left + x, screen.top + y, false))
            tips.push_back({5, DisplayText("DST_WORLDMAP_BIND_TUMOICON_TOOLTIP")});
    }
    AddLiveTips(tips, x, y);
    CInfoWndManager* info = CInfoWndManager::GetInstance();
    // One window shows the tips of overlapping marks together. With nothing under the pointer it
    // is closed only if it belongs to this dialog.
    if (info && !tips.empty())
        info->ShowInfoWindow(1, kMarkListInfo, screen.left + x, screen.top + y, &tips, kDialogId);
    else if (info && info->GetRequestGui() == kDialogId)
        info->ShowInfoWindow(0, 0, 0, 0, nullptr, 255);
    // Just the overview has regions to light up. On other maps the hover state is cleared, except
    // over a landmark, where it is left as it was.
    if (m_Nav.world == kNone || m_Nav.mode != 0) {
        if (!counted) {
            m_byFocusRegion = kNoRegion;
            m_Nav.hoveredZone = m_Nav.hoveredWorld = kNone;
        }
        return;
    }
    // The first used region that contains the pointer wins, so where regions overlap their order
    // decides. The texts are rewritten only on a change of zone, as this runs on every movement of
    // the mouse.
    for (std::uint8_t s = 0; s < kFocusRegions; ++s) {
        const sFocusRegion& region = m_aFocus[s];
        if (!region.used || !Inside(region.rect, screen.left + x, screen.top + y, false))
            continue;
        m_byFocusRegion = s;
        if (region.zone != m_Nav.hoveredZone)
            if (const sWORLD_MAP_TBLDAT* record = GetWorldMapTable(region.world, region.zone)) {
                if (names)
                    m_pRegionName->SetText(names->GetZoneName(record->Worldmap_Name).c_str());
                m_pRecommendedLevel->SetText(RecommendedLevel(*record).c_str());
            }
        m_Nav.hoveredZone = region.zone;
        m_Nav.hoveredWorld = region.world;
        return;
    }
    // Runs once on leaving a region, because hoveredZone is cleared right after. It puts back the
    // overview's own title without a level.
    if (m_Nav.hoveredZone != kNone)
        ShowMapTitle(false);
    m_byFocusRegion = kNoRegion;
    m_Nav.hoveredZone = m_Nav.hoveredWorld = kNone;
}

void CWorldMapGui::OnMouseLeave(gui::CComponent*)
{
    // The pointer can leave the dialog straight from a region, with no further movement to restore
    // the title, so it is done here.
    if (m_Nav.world != kNone && m_Nav.mode == 0)
        ShowMapTitle(true);
    if (CInfoWndManager* info = CInfoWndManager::GetInstance(); info && info->GetRequestGui() == kDialogId)
        info->ShowInfoWindow(0, 0, 0, 0, nullptr, 255);
}

void CWorldMapGui::OnMove(int, int)
{
    // Marks kept in dialog coordinates need no refresh: the origin depends on the root's size,
    // which a move doesn't change. The information window stands at a fixed screen position and
    // would be left behind, so it is closed.
    LocateComponent();
    if (CInfoWndManager* info = CInfoWndManager::GetInstance(); info && info->GetRequestGui() == kDialogId)
        info->ShowInfoWindow(0, 0, 0, 0, nullptr, 255);
}

void CWorldMapGui::OnResize(int, int)
{
    // A new size can shift the origin, which enters into the marks' positions, so they are
    // computed again after the layout and not before it.
    LocateComponent();
    if (CQelSLGlobal::FindAvatar()) {
        UpdateAvatarMark();
        UpdatePartyMemberMark();
        UpdateBusPosition();
        UpdateNextQuestMark();
    }
}

// Draws from back to front, and the order is the layering: the lit region and the bus lines lie on
// the picture, landmarks and buses above them, and the fog over all of these. The frame then
// covers what reaches past the panel's edge.
void CWorldMapGui::OnPaint()
{
    m_surBack.Render();
    if (m_bMapLoaded)
        m_surMap.Render();
    // An index beyond the regions means that none is lit. The used flag is tested too, because the
    // index may outlast the region it was set for.
    if (m_byFocusRegion < kFocusRegions && m_aFocus[m_byFocusRegion].used)
        m_aFocus[m_byFocusRegion].surface.Render();
    if (BusesDrawn() && m_bBusRouteLoaded)
        m_surBusRoute.Render();
    if (m_pRoot) {
        const CRectangle screen = m_pRoot->GetScreenRect();
        int i = 0;
        for (const LandMarkInfo& mark : m_listLandMark) {
            // A landmark without a record gets 255, which fails the size test below and keeps it
            // from being drawn or used as an index.
            const std::uint8_t size = mark.pTBLDAT ? mark.pTBLDAT->byIconSize : 255;
            if (mark.bShow && size <= 3) {
                // Landmarks of one size share a surface, so its position and texture are set again
                // right before each drawing.
                CSurfaceGui& shape = m_surLandMark[size];
                shape.SetCenterPosition(screen.left + mark.iPosX, screen.top + mark.iPosY);
                shape.SetTexture(i == m_iFocusLandMark ? mark.pFocus : mark.pNormal, 0);
                shape.Render();
            }
            ++i;
        }
    }
    if (BusesDrawn())
        PaintBuses();
    for (sWarFog& fog : m_aWarFog)
        if (fog.bShow)
            fog.surface.Render();
    m_TopFrame.Render();
    m_surFrameLC.Render();
    m_surFrameRC.Render();
    m_BottomFrame.Render();
    // Departure [world-map-marks-under-controls]: the marks come over the map and its frame but before the
    // buttons and lines the root's children draw, where the design paints them on a layer of their own over
    // every control, so a mark near the panel's edge would cover the bottom row and the transparency slider.
    OnPostPaint();
}

// The later a mark is drawn, the higher it lies, so the avatar comes last and stays visible among
// its party. Positions are turned from dialog to screen coordinates here, at drawing time, except
// for the revival mark, which PlaceRevivalMark has already placed.
void CWorldMapGui::OnPostPaint()
{
    if (!CQelSLGlobal::FindAvatar() || !m_pRoot)
        return;
    const CRectangle screen = m_pRoot->GetScreenRect();
    if (m_RevivalPoint.bShow)
        m_surRevival.Render();
    for (const sNextQuestMark& mark : m_vecNextQuest) {
        if (!mark.bShow || mark.kind < 0 || mark.kind > 2)
            continue;
        CSurfaceGui& surface = m_surNextQuest[static_cast<std::size_t>(mark.kind)];
        surface.SetCenterPosition(screen.left + mark.pos.x, screen.top + mark.pos.y);
        surface.Render();
    }
    for (const sPartyMark& mark : m_aPartyMark) {
        const SPoint at{m_Origin.x + static_cast<int>(mark.fX), m_Origin.y + static_cast<int>(mark.fY)};
        // Members outside the visible part of the map are skipped, since nothing clips the mark
        // once it is drawn. The one surface serves the whole party and is moved for each member.
        if (!mark.bShow || m_bScramble || !InVisibleArea(m_Origin, at))
            continue;
        m_surMarkPartyMember.SetCenterPosition(screen.left + at.x, screen.top + at.y);
        m_surMarkPartyMember.Render();
    }
    PaintScramble();
    // A riding avatar is its bus's icon while the buses show.
    if (AvatarBus() != kNone && BusesDrawn() && m_bBusRouteLoaded)
        return;
    // On a map of another world the avatar's coordinates would point at an unrelated spot, so the
    // mark is drawn only on maps of the world the avatar is in.
    if (Logic_GetActiveWorldTableId() != m_Nav.world || !InVisibleArea(m_Origin, m_AvatarMark))
        return;
    m_surMarkAvatar.SetCenterPosition(screen.left + m_AvatarMark.x, screen.top + m_AvatarMark.y);
    m_surMarkAvatar.Render();
}

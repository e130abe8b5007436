// The minimap gives way to the ranked battle and the tournament, which show
// their own maps. The picture is rebuilt at most ten times a second: the mark
// lists of one frame are drawn into the next frame's composite.
#include "VyrClient/Client/Main/ui/hud/CMinimapGui.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobAvatar.h"

#include <algorithm>
#include <cmath>

#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/CInfoWndManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Client/Main/ui/framework/quad/VyrDirectQuad.h"
#include "VyrClient/Client/Main/logic/VyrLogicTextures.h"
#include "VyrClient/Client/Main/base/events/VyrTravelEventId.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConcept.h"
#include "VyrClient/Lib/QelSimulation/content/QelWorldConceptController.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLContentEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLSystemEventId.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/triggers/QelSLLogicTutorial.h"
#include "VyrClient/Lib/QelSimulation/triggers/QelWorldConceptTutorial.h"
#include "core/RwsDebugStream.h"
#include "gui/core/CGUIManager.h"
#include "gui/core/CKey.h"
#include "gui/core/CPos.h"
#include "gui/core/CSurfaceManager.h"
#include "gui/core/CTexture.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CStaticBox.h"
#include "presentation/world/QelPLWorldEntity.h"
#include "presentation/core/QelPLSceneManager.h"
#include "presentation/core/QelPLSceneManagerFactory.h"
#include "shared/tables/MapNameTextTable.h"
#include "shared/tables/TableContainer.h"
#include "shared/tables/TextAllTable.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"

namespace cminimapgui_detail {

constexpr int kNormalHeight = 183;
constexpr int kMinimisedHeight = 47;
// Measured from the dialog's top left corner; the avatar mark and the edge arrows share this
// centre, so they must move together.
constexpr int kCentreX = 96, kCentreY = 109;
constexpr int kMapX = 20, kMapY = 35, kMapShown = 150;
constexpr int kBackX = 9, kBackY = 31;
constexpr float kRefresh = 0.1f;
constexpr unsigned short kPriority = 400;
constexpr int kMarkListInfo = 19, kPlainTextInfo = 13;
constexpr unsigned int kMouseInputMinimap = 50;

// A mode without a controller counts as not being in a match, so the minimap may open.
bool InMatchState(EWorldPlayConcept play)
{
    CQelWorldConcept* concepts = CQelWorldConcept::GetInstance();
    CQelWorldConceptController* match = concepts ? concepts->GetWorldConceptController(play) : nullptr;
    return match && (match->GetState() == 1 || match->GetState() == 2);
}

// The ranked battle and a tutorial that has switched the minimap off keep its style.
bool ModeHoldsTheStyle()
{
    CQelWorldConcept* concepts = CQelWorldConcept::GetInstance();
    CQelWorldConceptController* play = concepts ? concepts->FindGradeExtController(WORLD_CONCEPT_FIRST_GRADE) : nullptr;
    if (!play)
        return false;
    if (play->GetConceptType() == WORLD_PLAY_RANK_BATTLE)
        return true;
    // The cast is null for any other kind of controller, so outside the ranked battle only a
    // tutorial can hold the style.
    const auto* tutorial = dynamic_cast<const CQelWorldConceptTutorial*>(play);
    return tutorial && tutorial->IsDisableMinimap();
}

bool TutorialActive()
{
    CQelWorldConcept* concepts = CQelWorldConcept::GetInstance();
    return concepts && concepts->GetWorldConceptController(WORLD_PLAY_TUTORIAL);
}

const CQelPLWorldEntity* World()
{
    CQelPLSceneManager* scene = CQelPLSceneManagerFactory::GetInstance();
    return scene ? dynamic_cast<const CQelPLWorldEntity*>(scene->GetWorld()) : nullptr;
}

CTextAllTable* Texts()
{
    CTableContainer* tables = API_GetTableContainer();
    return tables ? tables->GetTextAllTable() : nullptr;
}

// The table below is indexed by the mark constants, so its order must follow theirs. A row left
// out at the end would hold null names, which Create reads through.
struct SMarkSource {
    const char* surface;
    const char* page;
};
// Empty names are set per draw.
constexpr SMarkSource kMarks[CMinimapGui::MARK_COUNT] = {
    {"srfMarkAvatarMinimap", "Minimap.srf"},
    {"srfMarkMobStrong", "GameCommon.srf"},
    {"srfMarkMobNormal", "GameCommon.srf"},
    {"srfMarkMobWeak", "GameCommon.srf"},
    {"srfMarkMobHaveWishgem", "GameCommon.srf"},
    {"srfMarkMobQuest", "GameCommon.srf"},
    {"", ""},
    {"srfNewQuest", "GameCommon.srf"},
    {"srfProgressQuest", "GameCommon.srf"},
    {"srfRewardQuest", "GameCommon.srf"},
    {"srfNextQuest", "Minimap.srf"},
    {"srfNextQuest_Position", "Minimap.srf"},
    {"srsNextQuestCheck", "Minimap.srf"},
    {"srfNextQuestArrow", "Minimap.srf"},
    {"srfNextQuest", "Minimap.srf"},
    {"srfNextQuestArrow", "Minimap.srf"},
    {"srfHiddenObject", "Minimap.srf"},
    {"srfTumoStone", "GameCommon.srf"},
    {"srfBindTumoStone", "GameCommon.srf"},
    {"srfMarkPartyMember", "GameCommon.srf"},
    {"srfMarkPartyMemberArrow", "GameCommon.srf"},
    {"srfCommonTargetMark_1", "Minimap.srf"},
    {"srfCommonTargetMark_2", "Minimap.srf"},
    {"srfCommonTargetMark_3", "Minimap.srf"},
    {"srfCommonTargetMark_4", "Minimap.srf"},
    {"srfCommonTargetMark_5", "Minimap.srf"},
    {"srfSealMyTeamTeam", "Minimap.srf"},
    {"srfSealEnemyTeam", "Minimap.srf"},
    {"srfSealNoTeam", "Minimap.srf"},
    {"srfScrambleCampPartyTeam", "Minimap.srf"},
    {"srfScrambleCampMyTeam", "Minimap.srf"},
    {"srfScrambleCampEnemyTeam", "Minimap.srf"},
};

// How a mark's size follows the zoom: from its own size, or from another mark's.
enum ESizeRule { SIZE_OWN_DIVIDED, SIZE_OF, SIZE_OF_DOUBLE, SIZE_OWN, SIZE_FIXED };
// The second number names the mark whose loaded size is the base, so that a group drawn from
// different pictures comes out equally large: marks 1, 2, 3 and 5 all take the size of mark 1.
struct SSizeRule {
    ESizeRule rule;
    int from;
};
// Inserting a mark shifts the indices written here as well as the rows. A row left out at the end
// would be zero, which reads as SIZE_OWN_DIVIDED from mark 0.
constexpr SSizeRule kSizes[CMinimapGui::MARK_COUNT] = {
    {SIZE_OWN_DIVIDED, 0}, {SIZE_OF, 1},     {SIZE_OF, 1},     {SIZE_OF, 1},     {SIZE_OF_DOUBLE, 1}, {SIZE_OF, 1},
    {SIZE_FIXED, 6},       {SIZE_OF, 7},     {SIZE_OF, 7},     {SIZE_OF, 7},     {SIZE_OWN, 10},      {SIZE_OWN, 11},
    {SIZE_FIXED, 12},      {SIZE_FIXED, 13}, {SIZE_OWN, 14},   {SIZE_FIXED, 15}, {SIZE_OWN, 16},      {SIZE_OWN, 17},
    {SIZE_OWN, 18},        {SIZE_OWN, 19},   {SIZE_FIXED, 20}, {SIZE_OF, 21},    {SIZE_OF, 21},       {SIZE_OF, 21},
    {SIZE_OF, 21},         {SIZE_OF, 21},    {SIZE_OF, 26},    {SIZE_OF, 26},    {SIZE_OF, 26},       {SIZE_FIXED, 29},
    {SIZE_FIXED, 30},      {SIZE_FIXED, 31},
};

} // namespace cminimapgui_detail

CMinimapGui::CMinimapGui(const char* name) : CQelPLGui(name) {}

CMinimapGui::~CMinimapGui() = default;

bool CMinimapGui::Create()
{
    using namespace cminimapgui_detail;
    if (!CQelPLGui::Create("", "gui\\Minimap.srf", "gui\\Minimap.frm"))
        return false;
    CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance();
    CreateComponents(guis->GetGuiManager());
    m_pRoot = GetComponent("dlgMain");
    m_pShow = dynamic_cast<gui::CButton*>(GetComponent("btnMapShow"));
    m_pHide = dynamic_cast<gui::CButton*>(GetComponent("btnMapHide"));
    m_pWorldMap = dynamic_cast<gui::CButton*>(GetComponent("btnWorldMap"));
    m_pZoomIn = dynamic_cast<gui::CButton*>(GetComponent("btnZoomIn"));
    m_pZoomOut = dynamic_cast<gui::CButton*>(GetComponent("btnZoomOut"));
    m_pTitle = dynamic_cast<gui::CStaticBox*>(GetComponent("stbTitle"));
    // All seven are needed later without further checks; stopping here happens before any signal,
    // update function or message is connected.
    if (!m_pRoot || !m_pShow || !m_pHide || !m_pWorldMap || !m_pZoomIn || !m_pZoomOut || !m_pTitle)
        return false;
    m_pRoot->SetPriority(kPriority);
    char face[] = "Default";
    m_pTitle->CreateFontStd(face, 105, 0);
    m_pShow->SetToolTip(DisplayText("DST_MINIMAP_SHOW_MINIMAP"));
    m_pHide->SetToolTip(DisplayText("DST_MINIMAP_MINIMIZE"));
    m_pWorldMap->SetToolTip(DisplayText("DST_MINIMAP_SHOW_WORLDMAP"));
    m_pZoomIn->SetToolTip(DisplayText("DST_MINIMAP_ZOOM_IN"));
    m_pZoomOut->SetToolTip(DisplayText("DST_MINIMAP_ZOOM_OUT"));

    gui::CSurfaceManager* surfaces = guis->GetSurfaceManager();
    const CRectangle screen = m_pRoot->GetScreenRect();
    m_surBack.SetSurface(surfaces->GetSurface("Minimap.srf", "srfMiniMapBack"));
    m_surBack.SetPositionfromParent(kBackX, kBackY);
    m_surTitleBar.SetSurface(surfaces->GetSurface("Minimap.srf", "srfMiniMapTitleBar"));
    // The sizes are noted before AdjustIconSize changes them. It always scales from these, so
    // repeated zooming does not add up rounding losses. A mark without a name keeps whatever size
    // its empty surface reports.
    for (int i = 0; i < MARK_COUNT; ++i) {
        if (*kMarks[i].surface)
            m_surMark[i].SetSurface(surfaces->GetSurface(kMarks[i].page, kMarks[i].surface));
        m_aiMarkSize[i][0] = m_surMark[i].GetWidth();
        m_aiMarkSize[i][1] = m_surMark[i].GetHeight();
    }
    // The composite surface is the quad of the second pass, so it covers the whole 256 x 256
    // target; the cropping is done by its UVs.
    m_MapItem.GetCompositeSurface().SetRect(0, 0, CMapItem::kMapSize, CMapItem::kMapSize);
    // The dialog owns this mask texture and deletes it in Destroy; the map surface only refers to
    // it.
    m_MapItem.GetMapSurface().SetFilterTexture(Logic_CreateTexture("minimapMask.png", TEXTTYPE_ICON));
    // The position is provisional: the OnMove call below sets it from the dialog's place, and only
    // the size of 150 x 150 lasts.
    m_MapItem.GetMapSurface().SetRectWH(860, 30, kMapShown, kMapShown);
    m_pTitle->SetText(L"");

    m_vecSlots.push_back(m_pShow->SigClicked().Connect(this, &CMinimapGui::OnClicked_MapShowButton));
    m_vecSlots.push_back(m_pHide->SigClicked().Connect(this, &CMinimapGui::OnClicked_MapHideButton));
    m_vecSlots.push_back(m_pWorldMap->SigClicked().Connect(this, &CMinimapGui::OnClicked_WorldMap));
    m_vecSlots.push_back(m_pZoomIn->SigClicked().Connect(this, &CMinimapGui::OnClicked_Expansion));
    m_vecSlots.push_back(m_pZoomOut->SigClicked().Connect(this, &CMinimapGui::OnClicked_Reduction));
    m_vecSlots.push_back(m_pRoot->SigPaint().Connect(this, &CMinimapGui::OnPaint));
    m_vecSlots.push_back(m_pRoot->SigMove().Connect(this, &CMinimapGui::OnMove));
    m_vecSlots.push_back(m_pRoot->SigMouseMove().Connect(this, &CMinimapGui::OnMouseMove));
    m_vecSlots.push_back(m_pRoot->SigMouseLeave().Connect(this, &CMinimapGui::OnMouseLeave));
    m_vecSlots.push_back(m_pRoot->SigMouseUp().Connect(this, &CMinimapGui::OnMouseUpMovil));
    m_vecSlots.push_back(m_pTitle->SigMouseMove().Connect(this, &CMinimapGui::OnRegionTitleMouseMove));
    m_vecSlots.push_back(m_pTitle->SigMouseLeave().Connect(this, &CMinimapGui::OnRegionTitleMouseLeave));
    m_vecSlots.push_back(guis->GetGuiManager()->SigCaptureWheelMove().Connect(this, &CMinimapGui::OnCaptureWheelMove));

    AdjustIconSize();
    // The surfaces are not components of the dialog, so they have to be placed once by hand before
    // the first move signal.
    OnMove(screen.left, screen.top);
    guis->AddUpdateFunc(this);
    guis->AddUpdateBeforeFunc(this);
    // Destroy unlinks the same five events; an event added here has to be added there too.
    for (RWS::CEventId* id : {&g_EventMap, &g_EventDirectionNfy, &g_EventChangeWorldConceptState, &g_EventDojoNotify,
                              &g_EventDojoStateNotify})
        LinkMsg(*id, nullptr, 0x8000);
    m_bLinked = true;
    return true;
}

void CMinimapGui::Destroy()
{
    // The mark list is closed first, while this dialog can still be recognised as the one that
    // asked for it.
    HideMarkList();
    if (CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance()) {
        guis->RemoveUpdateFuncWithoutRefCheck(this);
        guis->RemoveUpdateBeforeFuncWithoutRefCheck(this);
    }
    // The flag is set only at the end of a successful Create, so a dialog that failed half way
    // unlinks nothing.
    if (m_bLinked) {
        for (RWS::CEventId* id : {&g_EventMap, &g_EventDirectionNfy, &g_EventChangeWorldConceptState,
                                  &g_EventDojoNotify, &g_EventDojoStateNotify})
            UnLinkMsg(*id);
        m_bLinked = false;
    }
    if (gui::CTexture* mask = m_MapItem.GetMapSurface().GetFilterTexture()) {
        // The surface lets go of the mask before it is deleted, so it never holds a freed texture.
        m_MapItem.GetMapSurface().UnsetFilterTexture();
        Logic_DeleteTexture(mask);
    }
    // The signal movies are children of the root: gone before it goes.
    ClearSeal();
    m_MapItem.Destroy();
    // The connections go before the components whose signals they belong to.
    m_vecSlots.clear();
    DestroyComponents();
    m_pShow = m_pHide = m_pWorldMap = m_pZoomIn = m_pZoomOut = nullptr;
    m_pTitle = nullptr;
    CQelPLGui::Destroy();
}

bool CMinimapGui::MouseAllowed() const
{
    return Logic_CanMouseInput_in_Tutorial(cminimapgui_detail::kMouseInputMinimap);
}

// Returns 1 when the request was carried out and -1 when opening is refused because a ranked
// battle or tournament is in state 1 or 2. Closing is never refused.
int CMinimapGui::SwitchDialog(bool open)
{
    using namespace cminimapgui_detail;
    if (open) {
        if (InMatchState(WORLD_PLAY_RANK_BATTLE) || InMatchState(WORLD_PLAY_TOLVAR))
            return -1;
        // The title is brought up to date before the dialog shows, so it does not appear with the
        // name of an earlier place.
        UpdateRegionTitle();
        Show(true);
        return 1;
    }
    Show(false);
    HideMarkList();
    return 1;
}

void CMinimapGui::HideMarkList()
{
    CInfoWndManager* info = CInfoWndManager::GetInstance();
    // The info window is shared by the dialogs. Only a mark list asked for by the minimap is
    // closed, so another dialog's window stays open.
    if (info && info->GetInfoWndState() == cminimapgui_detail::kMarkListInfo && info->GetRequestGui() == DIALOG_MINIMAP)
        info->ShowInfoWindow(0, 0, 0, 0, nullptr, 255);
}

void CMinimapGui::NextMapStyle()
{
    if (cminimapgui_detail::ModeHoldsTheStyle())
        return;
    if (m_byMapStyle == MAP_STYLE_NORMAL)
        Logic_PlayGUISound("System\\SYSTEM_BUTTON_CLICK.wav");
    // Stepping by one relies on the style values being consecutive with MAP_STYLE_CLOSE last; from
    // there it wraps to normal.
    ChangeMapStyle(m_byMapStyle == MAP_STYLE_CLOSE ? MAP_STYLE_NORMAL : m_byMapStyle + 1);
}

void CMinimapGui::ChangeMapStyle(unsigned char style)
{
    using namespace cminimapgui_detail;
    if (style > MAP_STYLE_CLOSE) {
        RWS_ASSERT(false, "Wrong map style : " << int(style));
        return;
    }
    // The style is stored before the dialog manager is called, so whatever runs during opening or
    // closing already sees the new one.
    m_byMapStyle = style;
    CDialogManager* dialogs = CDialogManager::GetInstance();
    const CRectangle at = GetPosition();
    auto show = [](gui::CComponent* component, bool visible) {
        if (component)
            component->Show(visible);
    };
    if (style == MAP_STYLE_NORMAL) {
        // The top left corner and the width stay; only the height changes, between 183 and 47, so
        // the title bar does not jump.
        SetPosition(CRectangle(at.left, at.top, at.left + GetWidth(), at.top + kNormalHeight));
        show(m_pShow, false);
        show(m_pHide, true);
        show(m_pZoomIn, true);
        show(m_pZoomOut, true);
        if (dialogs)
            dialogs->OpenDialog(DIALOG_MINIMAP, CDialogManager::INVALID_SERIAL, 1);
    } else if (style == MAP_STYLE_MINIMIZE) {
        // Minimising does not go through the dialog manager: the dialog stays open and keeps its
        // title, while OnPaint leaves out the picture.
        SetPosition(CRectangle(at.left, at.top, at.left + GetWidth(), at.top + kMinimisedHeight));
        show(m_pShow, true);
        show(m_pHide, false);
        show(m_pZoomIn, false);
        show(m_pZoomOut, false);
        HideMarkList();
    } else if (dialogs) {
        dialogs->CloseDialog(DIALOG_MINIMAP, 1);
    }
}

// Marks grow when the map is zoomed out and shrink when it is zoomed in: 1.5 at step 0, 1.0 at
// step 1 and 0.9 at step 2.
float CMinimapGui::MarkFactor() const
{
    return m_iZoom == 0 ? 1.5f : m_iZoom == 2 ? 0.9f : 1.0f;
}

float CMinimapGui::PixelsPerUnit() const
{
    // The 150 shown pixels cover 256 * scale world units, the same window that ReadyMakeTexture
    // crops. At scale 1.3 that is 150 / 332.8, about 0.45 pixels per unit.
    return 150.0f / (256.0f * m_MapItem.GetScale());
}

float CMinimapGui::Radius() const
{
    // Half the shown width in world units less a margin, which is wider from scale 1 upwards: 1.3
    // gives 166.4 - 14 = 152.4, and 0.8 gives 102.4 - 5 = 97.4.
    const float s = m_MapItem.GetScale();
    return s >= 1.0f ? 128.0f * s - 14.0f : 128.0f * s - 5.0f;
}

void CMinimapGui::AdjustIconSize()
{
    using namespace cminimapgui_detail;
    // At zoom step 0 a base of 16 pixels becomes 24, or 48 for SIZE_OF_DOUBLE, while
    // SIZE_OWN_DIVIDED turns 24 into 16. Fractions are cut off: 15 * 0.9 gives 13.
    const float t = MarkFactor();
    for (int i = 0; i < MARK_COUNT; ++i) {
        const SSizeRule& rule = kSizes[i];
        const int w = m_aiMarkSize[rule.from][0], h = m_aiMarkSize[rule.from][1];
        switch (rule.rule) {
        case SIZE_OWN_DIVIDED: m_surMark[i].SetSize(int(float(w) / t), int(float(h) / t)); break;
        case SIZE_OF:
        case SIZE_OWN: m_surMark[i].SetSize(int(float(w) * t), int(float(h) * t)); break;
        case SIZE_OF_DOUBLE: m_surMark[i].SetSize(int(float(w) * 2.0f * t), int(float(h) * 2.0f * t)); break;
        case SIZE_FIXED: break;
        }
    }
    if (m_pRoot) {
        const CRectangle screen = m_pRoot->GetScreenRect();
        // The avatar mark has just changed size, so it is centred again; the other marks are not
        // placed here.
        m_surMark[MARK_AVATAR].SetCenterPosition(screen.left + kCentreX, screen.top + kCentreY);
    }
}

void CMinimapGui::Zoom(bool in)
{
    // The step stays within 0 to 2, the indices of m_afZoom used below. At either end nothing
    // changes and the marks are not resized.
    if (in && m_iZoom < 2)
        ++m_iZoom;
    else if (!in && m_iZoom > 0)
        --m_iZoom;
    else
        return;
    // The marks change size at once, but the picture follows only with the next composite, up to a
    // tenth of a second later.
    m_MapItem.SetScale(m_afZoom[m_iZoom]);
    AdjustIconSize();
}

void CMinimapGui::UpdateRegionTitle()
{
    CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar();
    const CQelPLWorldEntity* world = cminimapgui_detail::World();
    if (!avatar || !world || !m_pTitle)
        return;
    const auto code = static_cast<unsigned int>(world->GetMapNameCode(avatar->GetPosition()));
    // This runs every frame while the dialog is shown, so the tables are searched only when the
    // code changes.
    if (code == m_uiMapNameCode)
        return;
    // The code is remembered before the search, so a name that was not found is not looked for
    // again until the avatar reaches another code.
    m_uiMapNameCode = code;
    CTextAllTable* all = cminimapgui_detail::Texts();
    CMapNameTextTable* names = all ? all->GetMapNameTbl() : nullptr;
    std::wstring text;
    // The names are tried from area to sector to zone, and the first hit ends the search.
    const bool found = names && (names->GetAreaName(code, &text) || names->GetSectorName(code, &text) ||
                                 names->GetZoneName(code, &text));
    // The lookup's own error text is a developer's help only.
    if (!found && !Logic_IsUIDevInfoVisible())
        text = DisplayText("DST_MINIMAP_UNKNOWN");
    m_pTitle->SetText(text.c_str());
}

void CMinimapGui::OnClicked_MapShowButton(gui::CComponent*)
{
    // An active tutorial blocks enlarging altogether, even where its mouse rule would allow the
    // click; the hide button asks only the mouse rule.
    if (!cminimapgui_detail::TutorialActive() && MouseAllowed())
        ChangeMapStyle(MAP_STYLE_NORMAL);
}

void CMinimapGui::OnClicked_MapHideButton(gui::CComponent*)
{
    if (MouseAllowed())
        ChangeMapStyle(MAP_STYLE_MINIMIZE);
}

void CMinimapGui::OnClicked_WorldMap(gui::CComponent*)
{
    if (!MouseAllowed())
        return;
    if (CDialogManager* dialogs = CDialogManager::GetInstance())
        dialogs->OpenDialog(DIALOG_WORLDMAP, CDialogManager::INVALID_SERIAL, 1);
}

void CMinimapGui::OnMouseUpMovil(const CKey&)
{
    // Releasing any mouse button on the dialog's root acts like the world map button. The handler
    // does not use its component argument, so null will do.
    OnClicked_WorldMap(nullptr);
}

void CMinimapGui::OnClicked_Expansion(gui::CComponent*)
{
    if (MouseAllowed())
        Zoom(true);
}

void CMinimapGui::OnClicked_Reduction(gui::CComponent*)
{
    if (MouseAllowed())
        Zoom(false);
}

void CMinimapGui::OnCaptureWheelMove(int, short delta, CPos& pos)
{
    if (!IsShow() || !m_pRoot || !m_pRoot->GetParent())
        return;
    // The wheel signal comes from the GUI manager for the whole screen, so the pointer has to be
    // inside this dialog and the dialog has to be the component found there, not one lying over
    // it.
    if (m_pRoot->GetParent()->GetChildComponentReverseAt(pos.x, pos.y) != m_pRoot ||
        !m_pRoot->GetScreenRect().PtInRect(pos.x, pos.y))
        return;
    // One message is one step, however large the delta; 0 and below zoom out.
    Zoom(delta >= 1);
}

void CMinimapGui::OnMove(int, int)
{
    using namespace cminimapgui_detail;
    if (!m_pRoot)
        return;
    // The arguments are not used: the place is read from the root itself, which lets Create call
    // this directly.
    const CRectangle screen = m_pRoot->GetScreenRect();
    m_surBack.SetPositionbyParent(screen.left, screen.top);
    m_surTitleBar.SetPosition(screen.left, screen.top + 1);
    m_surMark[MARK_AVATAR].SetCenterPosition(screen.left + kCentreX, screen.top + kCentreY);
    m_MapItem.GetMapSurface().SetPosition(screen.left + kMapX, screen.top + kMapY);
    // An open mark list was placed for the old position, so it is closed rather than moved.
    HideMarkList();
}

void CMinimapGui::OnRegionTitleMouseMove(int, int, int)
{
    CInfoWndManager* info = CInfoWndManager::GetInstance();
    // Mouse moves arrive continually, so nothing is done while a plain text window is already
    // open.
    if (!info || !m_pTitle || info->GetInfoWndState() == cminimapgui_detail::kPlainTextInfo)
        return;
    // The text is static because the info window gets a bare pointer to it; a local string would
    // be gone once this handler returns.
    static std::wstring text;
    text = m_pTitle->GetText();
    if (text.empty())
        return;
    const CRectangle at = m_pTitle->GetScreenRect();
    info->ShowInfoWindow(1, cminimapgui_detail::kPlainTextInfo, at.left, at.top, text.data(), DIALOG_MINIMAP);
}

void CMinimapGui::OnRegionTitleMouseLeave(gui::CComponent*)
{
    if (CInfoWndManager* info = CInfoWndManager::GetInstance())
        info->ShowInfoWindow(0, 0, 0, 0, nullptr, 255);
}

void CMinimapGui::Update(float elapsed)
{
    if (!IsShow() || m_byMapStyle != MAP_STYLE_NORMAL || !CQelSLGlobal::FindAvatar())
        return;
    // The movies advance every frame, whereas the mark lists wait for the refresh time.
    AdvanceSealMovies(elapsed);
    // The sum is not reset here: UpdateBeforeCamera does that, and must still find it at 0.1 or
    // more. With frames of 0.03 seconds the fourth one reaches 0.12 and refreshes the lists.
    m_fRefresh += elapsed;
    if (m_fRefresh >= cminimapgui_detail::kRefresh)
        RefreshMarks(elapsed);
}

void CMinimapGui::UpdateBeforeCamera(float elapsed)
{
    // A minimised map passes this check to keep its title current. Update no longer adds time in
    // that style, so at most one pending composite is still made, without marks.
    if (!IsShow() || m_byMapStyle == MAP_STYLE_CLOSE)
        return;
    UpdateRegionTitle();
    if (m_fRefresh < cminimapgui_detail::kRefresh)
        return;
    // Reset before the attempt, so a refresh that fails waits for the next interval instead of
    // being retried every frame.
    m_fRefresh = 0.0f;
    if (!m_MapItem.ReadyMakeTexture(elapsed))
        return;
    // Marks can be drawn only here, while the composite camera is open between ReadyMakeTexture
    // and EndMakeTexture.
    if (m_byMapStyle == MAP_STYLE_NORMAL)
        DrawMarks();
    m_MapItem.EndMakeTexture();
}

void CMinimapGui::OnPaint()
{
    using namespace cminimapgui_detail;
    if (m_byMapStyle == MAP_STYLE_NORMAL && CQelSLGlobal::FindAvatar()) {
        // There is no texture until the first composite is finished; until then only the marks and
        // the frame are drawn.
        if (m_MapItem.GetMapSurface().GetTexture())
            m_MapItem.GetMapSurface().Render();
        for (const sNEXT_QUEST& next : m_vecNextQuest)
            if (next.bDraw && next.iType == NEXT_QUEST_EDGE_ARROW)
                DrawArrow(m_surMark[MARK_NEXT_QUEST_ARROW], next.fAngle);
        for (const sCHECK_POINT& point : m_vecCheckPoint)
            if (point.bVisible && point.iType == MARK_KIND_EDGE_ARROW)
                DrawArrow(m_surMark[MARK_CHECK_POINT_ARROW], point.fAngle);
        if (!m_bPartyMarkHidden)
            for (const sPARTYMEMBER& member : m_vecPartyMember)
                if (member.bDraw && member.iType == MARK_KIND_EDGE_ARROW)
                    DrawArrow(m_surMark[MARK_PARTY_MEMBER_ARROW], member.fAngle);
        // The avatar's own mark is drawn only while m_hAvatarBus holds 0xFFFFFFFF.
        if (m_hAvatarBus == 0xFFFFFFFF)
            m_surMark[MARK_AVATAR].Render();
        // The back surface is drawn after the map and the arrows, so it lies over them in spite of
        // its name.
        m_surBack.Render();
    }
    m_surTitleBar.Render();
}

void CMinimapGui::DrawArrow(CSurfaceGui& surface, float angle)
{
    using namespace cminimapgui_detail;
    const CRectangle screen = m_pRoot->GetScreenRect();
    // All arrows of one kind share a surface, so centre and angle are set anew before each draw.
    // The picture is turned about the map's centre, which swings the arrow round the edge.
    surface.SetCenterPosition(screen.left + kCentreX, screen.top + kCentreY);
    surface.SetZRot(angle);
    surface.Render();
}

/*
 * Shows a full-screen touch map of the avatar's zone or of the world overview, with quest marks
 * and the avatar's arrow on top. ZonaDelAvatar turns the avatar's position into a world, zone and
 * map type, and CargarMapa loads the matching texture, origin and scale, which ToScreen and
 * OnPaint then use. Fit, zoom and offset together place the map on screen; whatever changes one of
 * them ends in FitMap, which brings the offset back into range. Opening loads first and shows
 * after, while closing releases the texture, and m_bLoaded keeps taps, drags and updates from
 * acting without a map.
 */
#include "VyrClient/Client/Main/ui/options/CMovilMapaGui.h"

#include "shared/text/VyrTextFormat.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cwchar>
#include <string>

#include "VyrClient/Client/Main/ui/framework/CAlarmManager.h"
#include "VyrClient/Client/Main/ui/framework/CDisplayStringManager.h"
#include "VyrClient/Client/Main/ui/framework/VyrDialogPlacement.h"
#include "VyrClient/Client/Main/ui/framework/VyrGuiTouch.h"
#include "VyrClient/Client/Main/ui/hud/VyrTableFileName.h"
#include "VyrClient/Client/Main/logic/VyrLogicTextures.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobAvatar.h"
#include "VyrClient/Lib/QelSimulation/state/QelOtherParam.h"
#include "gui/core/CKey.h"
#include "gui/core/CSurfaceManager.h"
#include "gui/widgets/CButton.h"
#include "gui/widgets/CPanel.h"
#include "gui/widgets/CStaticBox.h"
#include "presentation/core/QelPLSceneManager.h"
#include "presentation/core/QelPLSceneManagerFactory.h"
#include "presentation/core/QelPLEvent.h"
#include "presentation/world/QelPLWorldEntity.h"
#include "shared/tables/MapNameTextTable.h"
#include "shared/tables/TableContainer.h"
#include "shared/tables/TextAllTable.h"
#include "shared/tables/WorldMapTable.h"
#include "shared/tables/WorldTable.h"

namespace cmovilmapa_detail {
constexpr int kNoCode = -1; // where the terrain names no map: the world overview
constexpr std::size_t kMaxFolder = 127;

CTableContainer* Tables()
{
    return API_GetTableContainer();
}

const sWORLD_MAP_TBLDAT* MapRecord(unsigned int world, unsigned int zone)
{
    CWorldMapTable* maps = Tables() ? Tables()->GetWorldMapTable() : nullptr;
    if (!maps)
        return nullptr;
    // Scans the table for the first record that matches both world and zone; an entry without a
    // record is passed over.
    for (auto it = maps->Begin(); it != maps->End(); ++it) {
        const auto* r = static_cast<const sWORLD_MAP_TBLDAT*>(it->second);
        if (r && r->World_Tblidx == world && r->Zone_Tblidx == zone)
            return r;
    }
    return nullptr;
}

CMapNameTextTable* MapNames()
{
    CTextAllTable* all = Tables() ? Tables()->GetTextAllTable() : nullptr;
    return all ? all->GetMapNameTbl() : nullptr;
}

const CQelPLWorldEntity* World()
{
    CQelPLSceneManager* scene = CQelPLSceneManagerFactory::GetInstance();
    // The cast gives null when the scene's world is of another kind, so callers need only one null
    // test.
    return scene ? dynamic_cast<const CQelPLWorldEntity*>(scene->GetWorld()) : nullptr;
}

gui::CButton* TextButton(gui::CComponent* parent, const wchar_t* text)
{
    gui::CButton* button = GuiTouchButton(
        parent, 200, 56, {"qirna_sel_boton2.png", 50, 56, 72, 235}, {"qirna_sel_boton2_abajo.png", 30, 34, 46, 240},
        {"qirna_sel_boton2_abajo.png", 30, 34, 46, 240}, {"qirna_sel_boton2.png", 60, 66, 84, 235});
    GuiTouchButtonText(button, text, 170, 0x969696);
    return button;
}

gui::CButton* ZoomButton(gui::CComponent* parent, const wchar_t* text)
{
    gui::CButton* button = GuiTouchButton(parent, 72, 72, {nullptr, 50, 56, 72, 235}, {nullptr, 30, 34, 46, 240},
                                          {nullptr, 30, 34, 46, 240}, {nullptr, 70, 78, 98, 235});
    GuiTouchButtonText(button, text, 360, 0x969696);
    return button;
}

// Clamps one axis of the offset: centred while the map is narrower than the screen.
float Limit(float desplazamiento, float drawn, float screen)
{
    // A map 800 wide on a 1280 screen sits at 240. One 2000 wide may move between -720 and 0, so
    // neither edge comes inside the screen. This branch also keeps the lower bound of the clamp
    // below its upper one, which std::clamp requires.
    if (drawn <= screen)
        return (screen - drawn) / 2.0f;
    return std::clamp(desplazamiento, screen - drawn, 0.0f);
}
} // namespace cmovilmapa_detail

CMovilMapaGui::CMovilMapaGui() : CTouchWindow("MovilMapaGui") {}

CMovilMapaGui::~CMovilMapaGui() = default;

bool CMovilMapaGui::Create()
{
    using namespace cmovilmapa_detail;
    if (!CreateRoot(47000))
        return false;
    gui::CSurfaceManager* surfaces = CQelPLGuiManager::GetInstance()->GetSurfaceManager();
    m_surBackground.SetSurface(GuiColor(8, 10, 18, 255, 1, 1));
    m_surAvatar.SetSurface(surfaces->GetSurface("GameCommon.srf", "srfMarkAvatar"));
    CRectangle rect;
    m_surAvatar.GetRect(rect);
    // A mark without width would draw nothing, so a plain 18 by 18 coloured square takes its
    // place.
    if (rect.GetWidth() <= 0)
        m_surAvatar.SetSurface(GuiColor(255, 70, 50, 255, 18, 18));
    // The order matters: OnPaint picks the surface by the quest's eTargetType, 0 to 2.
    const char* marks[] = {"srfNextQuest", "srsNextQuestCheck", "srfNextQuest_Position"};
    for (std::size_t i = 0; i < m_asurQuest.size(); ++i)
        m_asurQuest[i].SetSurface(surfaces->GetSurface("Minimap.srf", marks[i]));

    m_pHeader = GuiTouchPanel(m_pRoot, {nullptr, 10, 12, 24, 200}, 600, 88);
    m_pTitle = GuiTouchLabel(m_pRoot, 580, 40, 270, 0x08);
    m_pTitle->SetTextColor(0x32AAFF, 0);
    m_pSubtitulo = GuiTouchLabel(m_pRoot, 580, 26, 140, 0x08);
    m_pSubtitulo->SetTextColor(0xFFFFFF, 0);
    m_pClose = TextButton(m_pRoot, L"Cerrar");
    m_slotClose = m_pClose->SigClicked().Connect(this, &CMovilMapaGui::OnClickCerrar);
    m_pMode = TextButton(m_pRoot, L"Mundo");
    m_slotMode = m_pMode->SigClicked().Connect(this, &CMovilMapaGui::OnClickModo);
    m_pPlus = ZoomButton(m_pRoot, L"+");
    m_slotPlus = m_pPlus->SigClicked().Connect(this, &CMovilMapaGui::OnClickMas);
    m_pMinus = ZoomButton(m_pRoot, L"-");
    m_slotMinus = m_pMinus->SigClicked().Connect(this, &CMovilMapaGui::OnClickMenos);

    m_slotPaint = m_pRoot->SigPaint().Connect(this, &CMovilMapaGui::OnPaint);
    m_slotDown = m_pRoot->SigMouseDown().Connect(this, &CMovilMapaGui::OnMouseDown);
    m_slotUp = m_pRoot->SigMouseUp().Connect(this, &CMovilMapaGui::OnMouseUp);
    m_slotMove = m_pRoot->SigMouseMove().Connect(this, &CMovilMapaGui::OnMouseMove);
    m_slotLeave = m_pRoot->SigMouseLeave().Connect(this, &CMovilMapaGui::OnMouseLeave);
    // The two flags record what was registered, so that Destroy undoes just that, also after a
    // Create that stopped early or when it is called twice.
    CQelPLGuiManager::GetInstance()->AddUpdateFunc(this);
    m_bUpdating = true;
    LinkMsg(g_EventResize, nullptr, 0x8000);
    m_bLinked = true;
    // The first layout is done here because resize events only report later changes.
    Colocar(Vyr_ClientWidth(), Vyr_ClientHeight());
    Show(false);
    return true;
}

void CMovilMapaGui::Destroy()
{
    // Events and updates are cut off first, then the slots are let go, and only then do the
    // components go away, so no callback can reach a half-destroyed window.
    if (m_bLinked) {
        UnLinkMsg(g_EventResize);
        m_bLinked = false;
    }
    if (m_bUpdating) {
        CQelPLGuiManager::GetInstance()->RemoveUpdateFunc(this);
        m_bUpdating = false;
    }
    ReleaseMap();
    m_slotClose = m_slotMode = m_slotPlus = m_slotMinus = gui::CSlot();
    m_slotPaint = m_slotDown = m_slotUp = m_slotMove = m_slotLeave = gui::CSlot();
    DestroyComponents();
    m_pHeader = nullptr;
    m_pTitle = m_pSubtitulo = nullptr;
    m_pClose = m_pMode = m_pPlus = m_pMinus = nullptr;
    CQelPLGui::Destroy();
}

void CMovilMapaGui::HandleEvents(RWS::CMsg& msg)
{
    if (msg.Id != g_EventResize || !msg.pData)
        return;
    const auto* resize = static_cast<const SQelPLEventResize*>(msg.pData);
    Colocar(resize->iWidth, resize->iHeight);
}

// Lays the window out for a client size: header centred, buttons along the right edge. At a width
// of 1280 the header starts at 340 and the close button at 1064. It ends in FitMap because both
// the fit and the offset limits depend on the size.
void CMovilMapaGui::Colocar(int w, int h)
{
    m_iAncho = w;
    m_iAlto = h;
    m_pRoot->SetPosition(CRectangle(0, 0, w, h));
    GuiPanelRect(m_pHeader, (w - 600) / 2, 16, 600, 88);
    m_pTitle->SetPosition((w - 580) / 2, 24);
    m_pSubtitulo->SetPosition((w - 580) / 2, 70);
    m_pClose->SetPosition(w - 216, 16);
    m_pMode->SetPosition(w - 216, 84);
    m_pPlus->SetPosition(w - 88, h / 2 - 80);
    m_pMinus->SetPosition(w - 88, h / 2 + 8);
    FitMap();
}

void CMovilMapaGui::FitMap()
{
    // The smaller of the two ratios makes the whole map fit at zoom 1, with spare room on the
    // other axis. The fit must be known before the offsets are limited, as the drawn size comes
    // from it.
    m_fFit = std::min(static_cast<float>(m_iAlto) / kLogicalHeight, static_cast<float>(m_iAncho) / kLogicalWidth);
    const float scaleFactor = m_fFit * m_fZoom;
    m_fDesplX = cmovilmapa_detail::Limit(m_fDesplX, kLogicalWidth * scaleFactor, static_cast<float>(m_iAncho));
    m_fDesplY = cmovilmapa_detail::Limit(m_fDesplY, kLogicalHeight * scaleFactor, static_cast<float>(m_iAlto));
}

// Goes back to zoom 1, where the map fits the screen, so FitMap replaces the zero offsets with
// centred ones.
void CMovilMapaGui::Reset()
{
    m_fZoom = 1.0f;
    m_fDesplX = m_fDesplY = 0.0f;
    FitMap();
}

// Finds which map belongs to the avatar's position. False means there is none to show: no avatar,
// no world, no record for the zone, or a record of type 3 or 255. The outputs may be partly
// written by then, so callers use them only on true.
bool CMovilMapaGui::ZonaDelAvatar(unsigned int& uiWorld, unsigned int& uiZone, unsigned char& byType, int& iKnown)
{
    using namespace cmovilmapa_detail;
    CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar();
    const CQelPLWorldEntity* world = World();
    if (!avatar || !world)
        return false;
    // Departure [touch-map-world-table-index]: the map's world is the active world's table index, where the
    // design takes its world id: the world and world map tables are keyed by the table index, and an
    // instance's world id is none of theirs, so its map would never open.
    uiWorld = Logic_GetActiveWorldTableId();
    const int code = world->GetMapNameCode(avatar->GetPosition());
    // Where the terrain names no map, the answer is still a success: zone 0 with type 0, the
    // overview.
    if (code == kNoCode) {
        uiZone = 0;
        byType = 0;
        iKnown = 0;
        return true;
    }
    iKnown = 1;
    // The zone is the two digits above the thousands: code 5012 gives zone 5, and 105012 gives 5
    // as well.
    uiZone = static_cast<unsigned int>(code / 1000 % 100);
    const sWORLD_MAP_TBLDAT* record = MapRecord(uiWorld, uiZone);
    if (!record || record->byMapType == 3 || record->byMapType == 255)
        return false;
    byType = record->byMapType;
    return true;
}

// Loads a map and takes over its data. Each check and the texture itself come before the first
// change to a member, so a false return leaves the map on show as it was. Callers follow a success
// with Reset, since zoom and offset still belong to the previous map.
bool CMovilMapaGui::CargarMapa(unsigned int uiWorld, unsigned int uiZone, unsigned char byType)
{
    using namespace cmovilmapa_detail;
    CWorldTable* worlds = Tables() ? Tables()->GetWorldTable() : nullptr;
    const auto* world = worlds ? static_cast<const sWORLD_TBLDAT*>(worlds->FindData(uiWorld)) : nullptr;
    const sWORLD_MAP_TBLDAT* record = MapRecord(uiWorld, uiZone);
    if (!world || !record)
        return false;
    const std::optional<std::string> folder =
        Vyr_TableFolder(world->wszResourceFolder, std::size(world->wszResourceFolder), kMaxFolder);
    if (!folder)
        return false;
    CMapNameTextTable* names = MapNames();
    char zone[16];
    // File names carry two digits, so zone 7 becomes "07"; the remainder keeps a larger number to
    // two digits as well.
    std::snprintf(zone, sizeof zone, "%02u", uiZone % 100);
    std::string name;
    std::wstring title;
    // The type chooses both the file and the name list: 0 is the overview, 1 and 4 use the zone's
    // name, 2 the sector's. Other types are refused.
    switch (byType) {
    case 0:
        name = "world";
        title = names ? names->GetZoneName(record->Worldmap_Name) : L"";
        break;
    case 1:
    case 4:
        name = zone;
        title = names ? names->GetZoneName(record->Worldmap_Name) : L"";
        break;
    case 2:
        name = zone;
        title = names ? names->GetSectorName(record->Worldmap_Name) : L"";
        break;
    default: return false;
    }
    gui::CTexture* texture = Logic_CreateTexture((*folder + name).c_str(), TEXTTYPE_FOLDER, "");
    if (!texture)
        return false;
    m_surMap.UnsetTexture();
    m_surMap.SetTexture(texture, 1);
    m_bLoaded = true;
    m_byType = byType;
    m_uiWorld = uiWorld;
    m_uiZone = uiZone;
    // The origin is the world position drawn at the map's top left corner; ToScreen measures from
    // it.
    m_fOriginX = record->vStandardLoc.x;
    m_fOriginZ = record->vStandardLoc.z;
    m_fEscala = record->fWorldmapScale;
    m_pTitle->SetText(title.c_str());
    std::wstring subtitle;
    // The overview, type 2 maps and records with a minimum level of 255 show no level range. The
    // empty text is still set below, which clears the one left by the previous map.
    if (byType != 0 && byType != 2 && record->byRecommMinLevel != 255) {
        CDisplayStringManager* strings = CDisplayStringManager::GetInstance();
        const wchar_t* format = strings ? strings->GetString("DST_WORLDMAP_RECOMMENDED_LEVEL") : L"";
        // Departure [language-format-checked]: the language text goes through the checked formatter, never to
        // printf, so a text that does not fit the two levels is shown as it stands.
        const SVyrFormatArg levels[] = {SVyrFormatArg(int(record->byRecommMinLevel)),
                                        SVyrFormatArg(int(record->byRecommMaxLevel))};
        VyrFormatText(format ? format : L"", levels, subtitle, SVyrFormatOptions{127});
    }
    m_pSubtitulo->SetText(subtitle.c_str());
    FitMap();
    return true;
}

// Clears the flag together with the texture, so painting skips the map and input is ignored until
// CargarMapa succeeds again.
void CMovilMapaGui::ReleaseMap()
{
    m_surMap.UnsetTexture();
    m_bLoaded = false;
}

void CMovilMapaGui::Abrir()
{
    if (EstaAbierta())
        return;
    unsigned int world = 0, zone = 0;
    unsigned char type = 0;
    int known = 0;
    // The map is loaded before the window is shown, so on failure the player gets only the alarm
    // message and the window stays closed.
    if (!ZonaDelAvatar(world, zone, type, known) || !CargarMapa(world, zone, type)) {
        if (CAlarmManager* alarms = CAlarmManager::GetInstance())
            alarms->AlarmMessage("DST_WORLDMAP_CAN_OPEN_AREA");
        return;
    }
    m_fAccumulated = 0.0f;
    m_bFollow = true;
    m_bDragging = false;
    m_pMode->SetText(L"Mundo");
    Reset();
    Show(true);
    RaiseTop();
}

void CMovilMapaGui::Cerrar()
{
    m_bDragging = false;
    Show(false);
    ReleaseMap();
}

void CMovilMapaGui::OnClickCerrar(gui::CComponent*)
{
    Cerrar();
}

void CMovilMapaGui::OnClickModo(gui::CComponent*)
{
    if (!m_bLoaded)
        return;
    if (m_byType != 0) {
        const unsigned int world = m_uiWorld, zone = m_uiZone;
        const unsigned char type = m_byType;
        // The overview is asked for as world 1, zone 0, whatever world the avatar is in. Since
        // m_uiWorld becomes 1, an avatar in another world gets no arrow on it.
        if (!CargarMapa(1, 0, 0)) {
            CargarMapa(world, zone, type);
            return;
        }
        m_bFollow = false;
        m_pMode->SetText(L"Zona");
    } else {
        unsigned int world = 0, zone = 0;
        unsigned char type = 0;
        int known = 0;
        // An avatar standing where the terrain names no map gives type 0, the overview already on
        // show, so the tap changes nothing.
        if (!ZonaDelAvatar(world, zone, type, known) || type == 0 || !CargarMapa(world, zone, type))
            return;
        m_bFollow = true;
        m_pMode->SetText(L"Mundo");
    }
    Reset();
}

void CMovilMapaGui::OnClickMas(gui::CComponent*)
{
    // This factor and the one of the minus button are inverses, so one tap undoes the other unless
    // a zoom limit cut it short.
    CambiarZoom(1.5f);
}

void CMovilMapaGui::OnClickMenos(gui::CComponent*)
{
    CambiarZoom(0.6666667f);
}

void CMovilMapaGui::ToScreen(float fX, float fZ, float& fSx, float& fSy) const
{
    // Both axes are mirrored: a larger X lies further left and a larger Z further up. With origin
    // 1000, X 600, map scale 0.5, fit times zoom 2 and offset 40, the result is 400 * 0.5 * 2 + 40
    // = 440.
    const float scaleFactor = m_fFit * m_fZoom;
    fSx = (m_fOriginX - fX) * m_fEscala * scaleFactor + m_fDesplX;
    fSy = (m_fOriginZ - fZ) * m_fEscala * scaleFactor + m_fDesplY;
}

bool CMovilMapaGui::AvatarOnScreen(float& fSx, float& fSy) const
{
    CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar();
    // A position from another world would land on an unrelated spot of this map. The outputs stay
    // untouched here, but they are written for an avatar off screen, so only a true return makes
    // them usable.
    if (!avatar || Logic_GetActiveWorldTableId() != m_uiWorld)
        return false;
    const RwV3d pos = avatar->GetPosition();
    ToScreen(pos.x, pos.z, fSx, fSy);
    const int x = static_cast<int>(fSx), y = static_cast<int>(fSy);
    return x >= 0 && x <= m_iAncho && y >= 0 && y <= m_iAlto;
}

void CMovilMapaGui::CambiarZoom(float fFactor)
{
    if (!m_bLoaded)
        return;
    const float newValue = std::clamp(m_fZoom * fFactor, kZoomMin, kZoomMax);
    if (newValue == m_fZoom)
        return;
    // Zooming holds one point still: the avatar when it is visible, otherwise the middle of the
    // screen.
    float ax = static_cast<float>(m_iAncho) / 2.0f, ay = static_cast<float>(m_iAlto) / 2.0f;
    if (float sx = 0, sy = 0; AvatarOnScreen(sx, sy)) {
        ax = sx;
        ay = sy;
    }
    // Scales the distance from the anchor to the map's edge. With anchor 640, offset 40 and zoom
    // going from 1 to 1.5, the new offset is 640 - 600 * 1.5 = -260. Both lines divide by the old
    // zoom, so m_fZoom changes only after them. FitMap may still shift the result to keep the map
    // within its limits.
    m_fDesplX = ax + (m_fDesplX - ax) * newValue / m_fZoom;
    m_fDesplY = ay + (m_fDesplY - ay) * newValue / m_fZoom;
    m_fZoom = newValue;
    FitMap();
}

void CMovilMapaGui::OnMouseDown(const CKey& key)
{
    if (!m_bLoaded)
        return;
    m_bDragging = true;
    m_iLastX = static_cast<int>(key.m_fX);
    m_iLastY = static_cast<int>(key.m_fY);
}

void CMovilMapaGui::OnMouseUp(const CKey&)
{
    m_bDragging = false;
}

void CMovilMapaGui::OnMouseMove(int, int iX, int iY)
{
    if (!m_bDragging)
        return;
    // Moves by the step since the last event. The last position advances even when FitMap holds
    // the map at its edge, so turning back moves it at once.
    m_fDesplX += static_cast<float>(iX - m_iLastX);
    m_fDesplY += static_cast<float>(iY - m_iLastY);
    m_iLastX = iX;
    m_iLastY = iY;
    FitMap();
}

void CMovilMapaGui::OnMouseLeave(gui::CComponent*)
{
    // Ends the drag, so a pointer that comes back without a new press does not go on pulling the
    // map.
    m_bDragging = false;
}

void CMovilMapaGui::Update(float fElapsed)
{
    if (!EstaAbierta() || !m_bLoaded)
        return;
    m_fAccumulated += fElapsed;
    // Looking up the zone means walking the world map table, so it is done once per 1.0 of elapsed
    // time and not on each update.
    if (m_fAccumulated < 1.0f)
        return;
    m_fAccumulated = 0.0f;
    // The overview is not replaced from here, even with following on; the mode button is what
    // leaves it.
    if (!m_bFollow || m_byType == 0)
        return;
    unsigned int world = 0, zone = 0;
    unsigned char type = 0;
    int known = 0;
    // The same world and zone keep the player's zoom and offset. Only a new map resets them, and a
    // failed lookup or load leaves the old one on show.
    if (!ZonaDelAvatar(world, zone, type, known) || (world == m_uiWorld && zone == m_uiZone))
        return;
    if (CargarMapa(world, zone, type))
        Reset();
}

// Paints from back to front: background, map, quest marks, avatar. A missing avatar ends the
// painting after the map, because the quest list is reached through it.
void CMovilMapaGui::OnPaint()
{
    m_surBackground.SetRectWH(0, 0, m_iAncho, m_iAlto);
    m_surBackground.Render();
    if (m_bLoaded) {
        const float scaleFactor = m_fFit * m_fZoom;
        // Only the part of the map inside the screen is drawn, and the texture coordinates are cut
        // to match. With offset -200 and factor 2, the left screen edge shows map position (0 +
        // 200) / 2 = 100, which is then divided by the texture size.
        const float x0 = std::max(m_fDesplX, 0.0f), y0 = std::max(m_fDesplY, 0.0f);
        const float x1 = std::min(m_fDesplX + kLogicalWidth * scaleFactor, static_cast<float>(m_iAncho));
        const float y1 = std::min(m_fDesplY + kLogicalHeight * scaleFactor, static_cast<float>(m_iAlto));
        if (x1 > x0 && y1 > y0) {
            const auto uv = [scaleFactor](float s, float off) { return (s - off) / scaleFactor / kTextureSize; };
            m_surMap.SetRect(static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1), static_cast<int>(y1));
            m_surMap.SetUV(uv(x0, m_fDesplX), uv(y0, m_fDesplY), uv(x1, m_fDesplX), uv(y1, m_fDesplY));
            m_surMap.Render();
        }
    }
    CQelSobAvatar* avatar = CQelSLGlobal::FindAvatar();
    if (!avatar)
        return;
    if (CQelOtherParam* other = avatar->GetOtherParam()) {
        for (auto it = other->GetNextQuestBegin(); it != other->GetNextQuestEnd(); ++it) {
            const sNextQuest& next = it->second;
            // The target type is used as an index into m_asurQuest, so values outside 0 to 2 must
            // be dropped here.
            if (!next.bShow || next.uiWorldTblIdx != m_uiWorld || next.eTargetType < 0 || next.eTargetType >= 3)
                continue;
            // Map position before fit, zoom and offset. A target beyond a zone map's edges is
            // skipped, as it would otherwise be marked on the bare background beside the map; the
            // overview leaves this test out.
            const float mx = (m_fOriginX - next.fX) * m_fEscala, my = (m_fOriginZ - next.fZ) * m_fEscala;
            if (m_byType != 0 && (mx < 0.0f || mx > kLogicalWidth || my < 0.0f || my > kLogicalHeight))
                continue;
            float sx = 0, sy = 0;
            ToScreen(next.fX, next.fZ, sx, sy);
            const int x = static_cast<int>(sx), y = static_cast<int>(sy);
            CSurfaceGui& mark = m_asurQuest[static_cast<std::size_t>(next.eTargetType)];
            CRectangle rect;
            mark.GetRect(rect);
            // Tests the mark's centre, so one just past the screen edge is dropped whole. A
            // surface without width has no image to draw.
            if (x < 0 || x > m_iAncho || y < 0 || y > m_iAlto || rect.GetWidth() <= 0)
                continue;
            mark.SetCenterPosition(x, y);
            mark.Render();
        }
    }
    float sx = 0, sy = 0;
    if (!AvatarOnScreen(sx, sy))
        return;
    const RwV3d dir = avatar->GetDirection();
    const float length = std::sqrt(dir.x * dir.x + dir.z * dir.z);
    float angle = 0.0f;
    // Facing +Z gives 0 degrees, +X gives 90 and -X gives -90; acos alone cannot tell the sides
    // apart, hence the sign of X. A direction with almost no horizontal length keeps angle 0,
    // which avoids dividing by zero, and the clamp keeps rounding from pushing acos out of its
    // range.
    if (length >= 0.0001f) {
        angle = std::acos(std::clamp(dir.z / length, -1.0f, 1.0f)) * 180.0f / 3.1415927f;
        if (dir.x < 0.0f)
            angle = -angle;
    }
    m_surAvatar.SetCenterPosition(static_cast<int>(sx), static_cast<int>(sy));
    m_surAvatar.SetZRot(angle);
    m_surAvatar.Render();
}

// The world map's still layers: the landmarks and their names, the regions of
// the overview that lead into a zone, and the war fog over what the avatar has
// not uncovered, with the fade of a piece it uncovers.
#include "VyrClient/Client/Main/ui/options/CWorldMapGui.h"

#include "VyrClient/Client/Main/logic/VyrLogicTextures.h"
#include "VyrClient/Client/Main/ui/framework/CAlarmManager.h"
#include "VyrClient/Client/Main/ui/framework/CDialogManager.h"
#include "VyrClient/Client/Main/ui/framework/CQelPLGuiManager.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/QelAvatarRecords.h"
#include "VyrClient/Lib/QelSimulation/state/QelOtherParam.h"
#include "core/RwsDebugStream.h"
#include "gui/core/CComponent.h"
#include "gui/core/CGUIManager.h"
#include "gui/core/CResourceManager.h"
#include "gui/core/CSurfaceManager.h"
#include "gui/widgets/CStaticBox.h"
#include "shared/tables/LandMarkTable.h"
#include "shared/tables/MapNameTextTable.h"
#include "shared/tables/TableContainer.h"
#include "shared/tables/TextAllTable.h"
#include "shared/tables/WorldMapTable.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace cworldmaplayers_detail {

using namespace vyr_worldmap;

// Marks an empty fog slot in the world map table and a landmark with no fog link. It differs from
// 0xFFFFFFFF, which m_WarFogRemoval.uiIndex holds when no removal is pending.
constexpr std::uint32_t kNoFog = 0xFFFF;
// Both are points on the removal clock, in the unit of Update's elapsed: the map opens at 3.0 and
// the piece is gone at 6.5.
constexpr float kFogOpenAt = 3.0f, kFogEnd = 6.5f;
constexpr std::size_t kMaxPicture = 63;

// One overview region: its highlight surface, its offset from the map origin and the world and
// zone it leads to. The row number is also the index into m_aFocus, so the order matters.
struct SFocusSlot {
    const char* surface;
    SPoint offset;
    std::uint32_t world, zone;
};
// Slot 9 has no region and is never hit.
constexpr SFocusSlot kFocusSlots[CWorldMapGui::kFocusRegions] = {
    {"srfKelbriWest", {159, 105}, 1, 1},       {"srfKelbriEast", {263, 69}, 1, 2},
    {"srfHorlen", {145, 173}, 1, 7},           {"srfOrvaqarocks", {219, 291}, 1, 5},
    {"srfGlimGlim", {161, 292}, 1, 3},         {"srfMushNorth", {395, 176}, 1, 9},
    {"srfWestland", {255, 153}, 1, 8},         {"srfMushSouth", {348, 300}, 1, 10},
    {"srfOrvaqarocksSouth", {230, 318}, 1, 6}, {nullptr, {0, 0}, kNone, kNone},
    {"srfLuLuMa", {437, 458}, 15, 12}};

CTableContainer* LayerTables()
{
    return API_GetTableContainer();
}

CMapNameTextTable* LayerMapNames()
{
    CTextAllTable* all = LayerTables() ? LayerTables()->GetTextAllTable() : nullptr;
    return all ? all->GetMapNameTbl() : nullptr;
}

// Without an avatar parameter store every piece counts as uncovered.
bool FogPresent(std::uint32_t fog)
{
    CQelOtherParam* param = Avatar_OtherParam();
    return param && param->IsExistWarFog_of_Index(static_cast<int>(fog));
}

// The table's wide name in the 8-bit characters of a file name.
std::string PictureName(const char16_t* wide, std::size_t room)
{
    // Stops at the terminator, at the field's end or at 63 characters, so a field filled to its
    // last character is not read past. Each character outside ASCII becomes one underscore.
    std::string name;
    for (std::size_t i = 0; i < room && wide[i] && name.size() < kMaxPicture; ++i)
        name.push_back(static_cast<char>(wide[i] < 0x80 ? wide[i] : '_'));
    return name;
}

// The id is looked up as an area, then a sector, then a zone, and the first hit wins. An unknown
// id gives an empty name, or a text with the id when developer info is visible.
std::wstring LandMarkName(std::uint32_t nameId)
{
    std::wstring name;
    CMapNameTextTable* names = LayerMapNames();
    if (names &&
        (names->GetAreaName(nameId, &name) || names->GetSectorName(nameId, &name) || names->GetZoneName(nameId, &name)))
        return name;
    if (!Logic_IsUIDevInfoVisible())
        return {};
    wchar_t text[64];
    std::swprintf(text, std::size(text), L"Not Exist Textall_table : %u", nameId);
    return text;
}

} // namespace cworldmaplayers_detail

using namespace cworldmaplayers_detail;

// The list owns both textures of each mark through plain pointers, so they must be deleted before
// the entries go.
void CWorldMapGui::ReleaseLandMarks()
{
    for (LandMarkInfo& mark : m_listLandMark) {
        Logic_DeleteTexture(mark.pNormal);
        Logic_DeleteTexture(mark.pFocus);
    }
    m_listLandMark.clear();
}

void CWorldMapGui::LoadingLandMark()
{
    // Without an avatar the marks of the previous load stay as they are; past this point the old
    // list is gone even if nothing new can be loaded.
    if (!CQelSLGlobal::FindAvatar())
        return;
    ReleaseLandMarks();
    // The labels are a shared pool. A map with fewer names than the last one would otherwise keep
    // old names in the unused ones.
    for (gui::CStaticBox* label : m_apLandMarkLabel)
        if (label)
            label->SetText(L"");
    CLandMarkTable* table = LayerTables() ? LayerTables()->GetLandMarkTable() : nullptr;
    if (!table || !m_pRoot)
        return;
    // Positions are worked out once from this frame, so origin, standard point and scale must be
    // set before the load, and a change to them needs a new one.
    const SMapFrame frame{m_Origin, m_fStandardX, m_fStandardZ, m_fScale};
    std::size_t label = 0;
    for (auto it = table->Begin(); it != table->End(); ++it) {
        const auto* record = static_cast<const sLAND_MARK_TBLDAT*>(it->second);
        // Mode 0 lets the records of all worlds through here; the display flags below then decide
        // alone.
        if (!record || (m_Nav.mode != 0 && !LandmarkOfMap(record->tblidx, m_Nav.world, m_Nav.zone)))
            continue;
        if (record->byIconSize > 3)
            RWS_ASSERT(false, "CWorldMapGui::LoadingLandMark, Invalid Landmark icon size of index : "
                                  << int(record->byIconSize));
        if (!LandmarkInMode(m_Nav.mode, record->byLandmarkBitflag))
            continue;
        const SPoint at = ToMap(frame, record->vLoc.x, record->vLoc.z);
        LandMarkInfo mark;
        mark.tblidx = record->tblidx;
        mark.iPosX = at.x;
        mark.iPosY = at.y;
        mark.pTBLDAT = record;
        // 1 shows the name only, 2 the icon only, 3 both. A mark with the name only is still
        // listed, with bShow false.
        const std::uint8_t display = record->byLandmarkDisplayBitFlag;
        if (display == 2 || display == 3) {
            const std::string normal = PictureName(record->wszIconName, std::size(record->wszIconName));
            // The focus picture is the name up to its first dot plus a suffix: "town.png" gives
            // "town_1.png".
            const std::string focus = normal.substr(0, normal.find('.')).substr(0, kMaxPicture) + "_1.png";
            mark.pNormal = Logic_CreateTexture(normal.c_str(), TEXTTYPE_LANDMARK);
            mark.pFocus = Logic_CreateTexture(focus.c_str(), TEXTTYPE_LANDMARK);
            mark.bShow = true;
        }
        // Those with a note come last: drawn over the others and found first by the pointer.
        if (record->note == INVALID_TBLIDX)
            m_listLandMark.push_front(mark);
        else
            m_listLandMark.push_back(mark);
        const bool named = display == 1 || display == 3;
        // A landmark still under its fog keeps its place in the list but shows no name, and it
        // uses up none of the 30 labels.
        if (!named || label >= m_apLandMarkLabel.size() ||
            (record->wLinkWarfogIdx != kNoFog && FogPresent(record->wLinkWarfogIdx)))
            continue;
        gui::CStaticBox* box = m_apLandMarkLabel[label++];
        if (!box)
            continue;
        box->SetText(LandMarkName(record->landmarkName).c_str());
        box->Show(true);
        if (record->byIconSize <= 3) {
            const SPoint place =
                LandmarkLabelAt(m_Origin, at.x, at.y, box->GetWidth(), box->GetHeight(), record->byIconSize);
            box->SetPosition(place.x, place.y);
        }
    }
}

void CWorldMapGui::UnLoadWorldFocus()
{
    // The surfaces let go of their textures before the pages they came from are removed. World and
    // zone keep their old values, so readers must check used first.
    for (sFocusRegion& region : m_aFocus) {
        region.surface.UnsetTexture();
        region.rect = CRectangle(0, 0, 0, 0);
        region.used = false;
    }
    // The flag pairs each removal with one earlier AddPage.
    if (!m_bFocusPagesLoaded)
        return;
    CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance();
    guis->GetResourceManager()->RemovePage("gui\\WorldMapFocus.rsr");
    guis->GetSurfaceManager()->RemovePage("gui\\WorldMapFocus.srf");
    m_bFocusPagesLoaded = false;
}

void CWorldMapGui::LoadingWorldFocus()
{
    // Unloading first keeps the pages from being added twice and leaves every region unused, which
    // is how slot 9 stays out.
    UnLoadWorldFocus();
    if (m_Nav.world == kNone || m_Nav.mode != 0 || !m_pRoot)
        return;
    CQelPLGuiManager* guis = CQelPLGuiManager::GetInstance();
    guis->GetResourceManager()->AddPage("gui\\WorldMapFocus.rsr");
    guis->GetSurfaceManager()->AddPage("gui\\WorldMapFocus.srf");
    m_bFocusPagesLoaded = true;
    const CRectangle screen = m_pRoot->GetScreenRect();
    for (std::size_t i = 0; i < m_aFocus.size(); ++i) {
        const SFocusSlot& slot = kFocusSlots[i];
        sFocusRegion& region = m_aFocus[i];
        if (!slot.surface)
            continue;
        region.surface.SetSurface(guis->GetSurfaceManager()->GetSurface("WorldMapFocus.srf", slot.surface));
        region.offset = slot.offset;
        // Regions are placed in screen coordinates, unlike landmarks. With the dialog at 0, 0 and
        // the origin at 57, 143, the first slot's offset 159, 105 gives 216, 248. The hit
        // rectangle is read back after the move.
        region.surface.SetPosition(screen.left + m_Origin.x + slot.offset.x, screen.top + m_Origin.y + slot.offset.y);
        region.surface.GetRect(region.rect);
        region.world = slot.world;
        region.zone = slot.zone;
        region.used = true;
    }
    // Fresh surfaces take the region name's current alpha, so they match the transparency already
    // set on the window.
    const unsigned char alpha = m_pRegionName ? m_pRegionName->GetAlpha() : 255;
    for (sFocusRegion& region : m_aFocus)
        region.surface.SetAlpha(alpha);
}

void CWorldMapGui::ResetWarFog()
{
    // The pending removal is left alone, so a fade goes on across a reload of the fog.
    for (sWarFog& fog : m_aWarFog) {
        fog.bShow = 0;
        fog.uiIndex = 0xFFFFFFFFu;
        fog.surface.UnsetTexture();
    }
}

void CWorldMapGui::UpdateWarFog()
{
    ResetWarFog();
    if (m_Nav.mode != 1 && m_Nav.mode != 4)
        return;
    const sWORLD_MAP_TBLDAT* record = GetWorldMapTable(m_Nav.world, m_Nav.zone);
    if (!record)
        return;
    CRectangle map;
    // The map surface must already be placed, since each piece copies its rectangle.
    m_surMap.GetRect(map);
    for (std::size_t i = 0; i < m_aWarFog.size(); ++i) {
        const std::uint32_t fog = record->wWarfog[i];
        // The piece being removed is loaded even when the avatar's store no longer holds it;
        // otherwise nothing would be left to fade.
        if (fog == kNoFog || (!FogPresent(fog) && fog != m_WarFogRemoval.uiIndex))
            continue;
        char name[32];
        // Five digits with leading zeros: index 12 gives "fog_00012".
        std::snprintf(name, sizeof name, "fog_%05u", fog);
        // Pieces keep their table position, so hidden slots can lie between shown ones.
        sWarFog& slot = m_aWarFog[i];
        gui::CTexture* texture = Logic_CreateTexture(name, TEXTTYPE_WARFOG);
        if (!texture) {
            if (Logic_IsUIDevInfoVisible())
                CAlarmManager::GetInstance()->FormattedSystemMessage(L"Not exist warfog file : fog_%05u.dds", fog);
            continue;
        }
        // A piece covers the whole picture: it shows where the map picture shows.
        slot.surface.SetTexture(texture, 1);
        slot.surface.SetRect(map);
        slot.surface.SetUV(0.0f, 0.0f, float(kMapWidth - 2) / 1024.0f, float(kMapHeight) / 1024.0f);
        slot.bShow = 1;
        slot.uiIndex = fog;
    }
}

void CWorldMapGui::StartWarFogRemoval(std::uint32_t fogIndex)
{
    // Starts the clock at zero and replaces a removal still under way. Mode 1 is one of the two
    // modes in which UpdateWarFog loads pieces.
    m_WarFogRemoval = {0, fogIndex, kFogEnd, 0.0f};
    m_Nav.mode = 1;
}

void CWorldMapGui::UpdateWarfogEffect(float elapsed)
{
    sWarFogRemoval& removal = m_WarFogRemoval;
    if (removal.uiIndex == 0xFFFFFFFFu)
        return;
    // The clock runs freely up to 3.0, then holds until bRunning is set: in steps of 0.4 it goes
    // from 2.8 to 3.2 and waits there. The clamp makes it land exactly on fEnd, which the equality
    // test below relies on.
    if (removal.fElapsed < kFogOpenAt || removal.bRunning)
        removal.fElapsed = std::min(removal.fElapsed + elapsed, removal.fEnd);
    // Tested on each call, so a map closed during the fade is asked to open again.
    if (removal.fElapsed >= kFogOpenAt && !IsShow())
        if (CDialogManager* dialogs = CDialogManager::GetInstance())
            dialogs->OpenDialog(kDialogId);
    // The piece stays whole for the first half unit after the opening point.
    if (removal.fElapsed >= 3.5f)
        for (sWarFog& fog : m_aWarFog)
            if (fog.bShow && fog.uiIndex == removal.uiIndex) {
                fog.surface.SetAlpha(static_cast<unsigned char>(FogFadeAlpha(removal.fElapsed)));
                break;
            }
    if (removal.fElapsed != removal.fEnd)
        return;
    for (sWarFog& fog : m_aWarFog)
        if (fog.uiIndex == removal.uiIndex) {
            fog.bShow = 0;
            // The slot's surface is used again for later pieces and ResetWarFog does not restore
            // alpha, so it is made opaque here.
            fog.surface.SetAlpha(255);
        }
    // The default index means idle, so the next UpdateWarFog no longer makes an exception for this
    // piece.
    removal = {};
}

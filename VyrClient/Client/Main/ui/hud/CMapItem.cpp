// Tiles are keyed by field index: on a field change within one world the
// textures the old and the new block share move to their new positions
// without being read again.
#include "VyrClient/Client/Main/ui/hud/CMapItem.h"
#include "VyrClient/Client/Main/ui/hud/VyrTableFileName.h"

#include <cstdio>
#include <map>

#include "VyrClient/Client/Main/ui/framework/quad/CSurfaceCamera.h"
#include "VyrClient/Client/Main/logic/VyrLogicTextures.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLGlobal.h"
#include "VyrClient/Lib/QelSimulation/objects/QelSLLogic.h"
#include "VyrClient/Lib/QelSimulation/objects/actors/QelSobActor.h"
#include "core/RwsDebugStream.h"
#include "gui/core/CTexture.h"
#include "presentation/world/QelPLWorldEntity.h"
#include "presentation/core/QelPLSceneManager.h"
#include "presentation/core/QelPLSceneManagerFactory.h"
#include "presentation/core/QelWorldParam.h"
#include "shared/tables/TableContainer.h"
#include "shared/tables/WorldTable.h"
#include "VyrClient/Lib/QelSimulation/core/QelSLApi.h"

namespace cmapitem_detail {
constexpr std::size_t kMaxFolder = 255;

// Null when there is no scene manager or its world is of another type; ReadyMakeTexture then skips
// the refresh.
const CQelPLWorldEntity* World()
{
    CQelPLSceneManager* scene = CQelPLSceneManagerFactory::GetInstance();
    return scene ? dynamic_cast<const CQelPLWorldEntity*>(scene->GetWorld()) : nullptr;
}
} // namespace cmapitem_detail

CMapItem::~CMapItem()
{
    Destroy();
}

void CMapItem::CreateCamera()
{
    // The cameras are static and shared by every CMapItem, so a second call has to free the first
    // pair before the pointers are overwritten.
    DestroyCamera();
    m_pRealMapCamera = new CSurfaceCamera();
    m_pRealMapCamera2 = new CSurfaceCamera();
    // Without an engine the cameras stay empty and every refresh is skipped.
    if (m_pRealMapCamera->Create(kCompositeSize, kCompositeSize))
        m_pRealMapCamera->CreateTexture();
    if (m_pRealMapCamera2->Create(kMapSize, kMapSize))
        m_pRealMapCamera2->CreateTexture();
}

void CMapItem::DestroyCamera()
{
    // Walking the addresses of the two statics leaves each one null, so IsCameraCreated turns
    // false and a repeated call finds nothing to delete.
    for (CSurfaceCamera** camera : {&m_pRealMapCamera, &m_pRealMapCamera2}) {
        if (!*camera)
            continue;
        (*camera)->Destroy();
        delete *camera;
        *camera = nullptr;
    }
}

float CMapItem::UnitsPerPixel()
{
    // Three fields span the composite: a field size of 256 gives 768 / 384 = 2 units per pixel.
    return 3.0f * static_cast<float>(g_sQelWorldParam.WorldFieldSize) / static_cast<float>(kCompositeSize);
}

// Fields are numbered row by row, r to a row, and the picture's top left is the side of the larger
// indices. With r = 10 and c = 25, positions 0 to 8 give 36, 35, 34, 26, 25, 24, 16, 15, 14.
int CMapItem::CalcIndex(int c, int position)
{
    const int r = g_sQelWorldParam.WorldFieldNum;
    if (r <= 0)
        return -1;
    int index = -1;
    switch (position) {
    // Equal quotients mean both fields lie in one row, so a neighbour past the row's end is not
    // taken from the next row: with r = 10 and c = 29, 39 / 10 is 3 but 40 / 10 is 4, hence -1.
    case 0: index = (c + r) / r == (c + r + 1) / r ? c + r + 1 : -1; break;
    case 1: index = c + r; break;
    case 2: index = (c + r) / r == (c + r - 1) / r ? c + r - 1 : -1; break;
    case 3: index = c / r == (c + 1) / r ? c + 1 : -1; break;
    case 4: index = c; break;
    case 5: index = c / r == (c - 1) / r ? c - 1 : -1; break;
    case 6: index = c - r >= 0 && (c - r) / r == (c - r + 1) / r ? c - r + 1 : -1; break;
    case 7: index = c - r >= 0 ? c - r : -1; break;
    case 8: index = c - r >= 0 && (c - r) / r == (c - r - 1) / r ? c - r - 1 : -1; break;
    default: RWS_ASSERT(false, "CalcIndex : wrong index " << position); return -1;
    }
    // The cases for the row above do not check the last row themselves; an index past the final
    // field is dropped here.
    return index < 0 || index >= g_sQelWorldParam.WorldTotalFieldNum ? -1 : index;
}

std::string CMapItem::TilePath(int fieldIndex)
{
    CTableContainer* tables = API_GetTableContainer();
    CWorldTable* worlds = tables ? tables->GetWorldTable() : nullptr;
    const auto* record =
        worlds ? static_cast<const sWORLD_TBLDAT*>(worlds->FindData(Logic_GetActiveWorldTableId())) : nullptr;
    // A missing record gives an empty folder and the path is the bare number, such as 0036; only a
    // refused folder gives no value and so an empty path, which LoadingSurface skips.
    const std::optional<std::string> folder =
        record ? Vyr_TableFolder(record->wszResourceFolder, std::size(record->wszResourceFolder),
                                 cmapitem_detail::kMaxFolder)
               : std::string();
    if (!folder)
        return {};
    char name[16];
    std::snprintf(name, sizeof name, "%04d", fieldIndex);
    return *folder + name;
}

void CMapItem::LoadingSurface(CCameraRenderTargetSurface& surface, int fieldIndex, int position)
{
    // With no field or no path the surface is left as it was, so callers release or unset it
    // first.
    const std::string path = fieldIndex == -1 ? std::string() : TilePath(fieldIndex);
    if (path.empty())
        return;
    ++m_iTileReads;
    surface.SetTexture(Logic_CreateTexture(path.c_str(), TEXTTYPE_FOLDER, ""), 0);
    // Position 5 is column 2, row 1, so its tile goes to x 256, y 128.
    surface.SetRectWH(position % 3 * kTileSize, position / 3 * kTileSize, kTileSize, kTileSize);
}

void CMapItem::ReleaseTile(CCameraRenderTargetSurface& surface)
{
    Logic_DeleteTexture(surface.GetTexture());
    surface.UnsetTexture();
}

void CMapItem::UpdatePotalMapUpdateResource()
{
    const int world = static_cast<int>(Logic_GetActiveWorldId());
    if (world != m_iWorldId) {
        m_iWorldId = world;
        // Field indices mean other images in another world, so nothing can be reused and all nine
        // tiles are read.
        for (int p = 0; p < kTiles; ++p) {
            ReleaseTile(m_surTile[p]);
            LoadingSurface(m_surTile[p], CalcIndex(m_iCurField, p), p);
        }
        return;
    }
    // While tiles change places this map owns the textures. With ten fields to a row, going from
    // field 25 to 26 keeps six tiles and reads three.
    std::map<int, gui::CTexture*> kept;
    for (int p = 0; p < kTiles; ++p) {
        const int before = CalcIndex(m_iPrevField, p);
        if (m_surTile[p].GetTexture() && before != -1)
            kept[before] = m_surTile[p].GetTexture();
        else
            ReleaseTile(m_surTile[p]);
        m_surTile[p].UnsetTexture();
    }
    for (int p = 0; p < kTiles; ++p) {
        const int index = CalcIndex(m_iCurField, p);
        if (auto it = kept.find(index); index != -1 && it != kept.end()) {
            m_surTile[p].SetTexture(it->second, 0);
            m_surTile[p].SetRectWH(p % 3 * kTileSize, p / 3 * kTileSize, kTileSize, kTileSize);
            // Erasing hands the texture back to a tile; whatever stays in the map is deleted
            // below, so no texture is freed twice or lost.
            kept.erase(it);
        } else {
            LoadingSurface(m_surTile[p], index, p);
        }
    }
    for (auto& [index, texture] : kept)
        Logic_DeleteTexture(texture);
}

void CMapItem::MoveToField(int field, const RwV3d& origin)
{
    // The old centre must be saved before it is replaced, because the tile update works out the
    // former block from it.
    m_iPrevField = m_iCurField;
    m_iCurField = field;
    const float f = static_cast<float>(g_sQelWorldParam.WorldFieldSize);
    // The origin is the centre field's low corner, so the block reaches one field below it and two
    // above: three fields in all.
    m_fMaxX = origin.x + 2.0f * f;
    m_fMinX = origin.x - f;
    m_fMaxZ = origin.z + 2.0f * f;
    m_fMinZ = origin.z - f;
    UpdatePotalMapUpdateResource();
}

bool CMapItem::ReadyMakeTexture(float)
{
    const CQelPLWorldEntity* world = cmapitem_detail::World();
    CQelSobActor* avatar = Logic_GetAvatarActor();
    if (Logic_GetActiveWorldId() == 0 || !avatar || !world || !m_pRealMapCamera)
        return false;
    const RwV3d position = avatar->GetPosition();
    RwV3d origin{};
    const int field = world->GetWorldFieldIdx(position, origin);
    if (field == -1)
        return false;
    if (field != m_iCurField || static_cast<int>(Logic_GetActiveWorldId()) != m_iWorldId)
        MoveToField(field, origin);
    if (!m_pRealMapCamera->CameraBeginUpdate())
        return false;
    const float span = 3.0f * static_cast<float>(g_sQelWorldParam.WorldFieldSize);
    const float dx = m_fMaxX - position.x;
    const float dz = m_fMaxZ - position.z;
    // Half the shown width in world units. At scale 1.3 it is 166.4; with a span of 768 and the
    // avatar in the middle, u runs from about 0.28 to 0.72.
    const float half = 128.0f * m_fScale;
    m_surComposite.SetUV((dx - half) / span, (dz - half) / span, (dx + half) / span, (dz + half) / span);
    for (CCameraRenderTargetSurface& tile : m_surTile)
        if (tile.GetTexture())
            tile.Render();
    return true;
}

void CMapItem::EndMakeTexture()
{
    // Call this only after ReadyMakeTexture returned true. The first pass has to be closed before
    // its target can serve as the texture of the second.
    m_pRealMapCamera->CameraEndUpdate();
    m_surComposite.SetTexture(m_pRealMapCamera->GetTexture(), 0);
    if (m_pRealMapCamera2->CameraBeginUpdate()) {
        m_surComposite.Render();
        m_pRealMapCamera2->CameraEndUpdate();
    }
    m_surMap.SetTexture(m_pRealMapCamera2->GetTexture(), 0);
}

void CMapItem::Destroy()
{
    // The tiles' textures belong to this object and are deleted; the other two surfaces only
    // borrow the cameras' textures and are just unset.
    for (CCameraRenderTargetSurface& tile : m_surTile)
        ReleaseTile(tile);
    m_surComposite.UnsetTexture();
    m_surMap.UnsetTexture();
    // With -1 as the world, the next refresh takes the full reading path and never looks for tiles
    // of the old block.
    m_iWorldId = m_iCurField = m_iPrevField = -1;
}

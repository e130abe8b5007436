// The minimap's picture: the 3 x 3 terrain fields around the avatar as tile
// images composed into a 384 x 384 target, cropped around the avatar at the
// zoom and rendered again into 256 x 256, which the dialog draws through its
// mask. Marks are drawn into the first target between the two passes.
#pragma once
#include <string>

#include "VyrClient/Client/Main/ui/framework/quad/CCameraRenderTargetSurface.h"
#include "VyrClient/Client/Main/ui/framework/quad/CFilteredSurfaceGui.h"
#include "engine/types/RwV3d.h"

class CSurfaceCamera;
namespace gui {
class CTexture;
}

class CMapItem
{
public:
    static constexpr int kTiles = 9;
    static constexpr int kTileSize = 128;
    static constexpr int kCompositeSize = 384;
    static constexpr int kMapSize = 256;

    CMapItem() = default;
    ~CMapItem();
    CMapItem(const CMapItem&) = delete;
    CMapItem& operator=(const CMapItem&) = delete;

    // Made once by the game stage before its dialogs, destroyed with it.
    static void CreateCamera();
    static void DestroyCamera();
    static bool IsCameraCreated() { return m_pRealMapCamera != nullptr; }

    // True when the composite camera is open for the marks; then EndMakeTexture follows.
    bool ReadyMakeTexture(float elapsed);
    void EndMakeTexture();
    // The avatar entered another field (or world): the 3 x 3 block's bounds
    // around the field's origin and its tiles follow.
    void MoveToField(int field, const RwV3d& origin);
    void UpdatePotalMapUpdateResource();
    void LoadingSurface(CCameraRenderTargetSurface& surface, int fieldIndex, int position);
    // The field at a grid position (0 top left, 4 the centre) around a centre field, or -1.
    static int CalcIndex(int centreIndex, int position);
    void Destroy();

    CFilteredSurfaceGui& GetMapSurface() { return m_surMap; }
    CCameraRenderTargetSurface& GetCompositeSurface() { return m_surComposite; }
    const CCameraRenderTargetSurface& GetTileSurface(int position) const { return m_surTile[position]; }
    float GetMaxX() const { return m_fMaxX; }
    float GetMinX() const { return m_fMinX; }
    float GetMaxZ() const { return m_fMaxZ; }
    float GetMinZ() const { return m_fMinZ; }
    float GetScale() const { return m_fScale; }
    void SetScale(float scale) { m_fScale = scale; }
    int GetCurrentField() const { return m_iCurField; }
    // World units per composite pixel.
    static float UnitsPerPixel();
    // "<folder><%04d>" under the GUI texture folder, the folder from the active
    // world's record; empty for a folder that would leave the GUI textures.
    static std::string TilePath(int fieldIndex);
    // Tile files read since the start (tests count reuse).
    static int GetTileReads() { return m_iTileReads; }

private:
    void ReleaseTile(CCameraRenderTargetSurface& surface);

    CCameraRenderTargetSurface m_surTile[kTiles];
    CFilteredSurfaceGui m_surMap;
    CCameraRenderTargetSurface m_surComposite;
    float m_fMaxX = 0.0f;
    float m_fMinX = 0.0f;
    float m_fMaxZ = 0.0f;
    float m_fMinZ = 0.0f;
    int m_iPrevField = -1;
    int m_iCurField = -1;
    int m_iWorldId = -1;
    float m_fScale = 1.3f;

    static inline CSurfaceCamera* m_pRealMapCamera = nullptr;
    static inline CSurfaceCamera* m_pRealMapCamera2 = nullptr;
    static inline int m_iTileReads = 0;
};

// CQelPLPlant: the terrain's grass and small plants. They are not stored:
// each tile a loaded sector's plant sets name gets random plants from the
// set's models, at once while the game loads, and in play a few tiles a
// frame, so that a sector streamed in while walking costs no long frame;
// eight times a second the tiles near the camera that pass
// the clip plane and the frustum are gathered, and the terrain's sector pass
// draws them, alpha-tested: each tile's plants of a model baked into one
// batch the first time they are drawn.
#pragma once

#include <cstddef>
#include <deque>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/RwsEventHandler.h"
#include "engine/types/RwMatrixRules.h"
#include "presentation/core/QelPLEntity.h"
#include "presentation/world/environment/QelPLPlantBatch.h"
#include "presentation/world/environment/QelPlantControl.h"
#include "shared/maths/QelPlane.h"

class CQelWorldSector;
class CQelPLPlantProperty;
class CQelPLResource;
struct sSECTOR_PLANT_SET_ATTR;
struct RpClump;

struct sQELPLPlantResource {
    int iRefCount = 0;
    CQelPLResource* pResource = nullptr;
};

class CQelPLPlant : public CQelPLEntity, public RWS::CEventHandler, public CQelPlantControl
{
public:
    static constexpr float kRebuildInterval = 0.125f;
    // In play, the plants grown in one frame: a terrain query and a share of a baked batch each, about 1 us on
    // a desktop core, so about 3 ms of the frame; a field of four grassy sectors of 72 a tile is whole within
    // 25 frames, under half a second.
    static constexpr int kPlantsGrownPerFrame = 3000;

    CQelPLPlant();
    ~CQelPLPlant() override;

    int Create(const _SPLEntityCreateParam*) override { return 1; }
    void Destroy() override {}
    int Update(float fElapsed) override;
    int Render() override { return 1; }
    int SetProperty(const CQelPLProperty* pProperty) override;
    void HandleEvents(RWS::CMsg&) override {}
    virtual int RenderSector(CQelWorldSector* pSector);

    virtual void OnLoad(CQelWorldSector* pSector);
    void OnUnload(CQelWorldSector* pSector) override;
    void LoadResourceSet(int iIndex);
    void UnloadResourceSet(int iIndex);
    void OnGenerator(CQelWorldSector* pSector, sSECTOR_PLANT_SET_ATTR* pSet, int iTile);
    // Grows the waiting tiles, oldest first, as many as `iPlants` plants allow (at least one); Update grows
    // kPlantsGrownPerFrame of them each frame.
    void GrowPending(int iPlants);
    // The tiles of loaded sectors whose plants are still to grow.
    std::size_t GetPendingTiles() const { return m_Pending.size(); }

    const std::map<std::string, sQELPLPlantResource>& GetResources() const { return m_mapResource; }
    // The plant lists drawn for a sector, by model; empty when none.
    const std::map<std::string, std::list<const std::vector<RwMatrix>*>>* GetVisible(CQelWorldSector* pSector) const;
    const CQelPlane& GetClipPlane() const { return m_ClipPlane; }
    // The batch drawn for one tile's plant list; null until it is baked, when its sector loads or, for a model
    // that was not ready then, at its first draw.
    const CQelPLPlantBatch* GetBatch(const std::vector<RwMatrix>* pPlants) const;

private:
    struct SPendingTile {
        CQelWorldSector* pSector;
        sSECTOR_PLANT_SET_ATTR* pSet;
        int iTile;
    };

    // Generates a tile's plants and, when the camera could see it from where it stands, bakes them, so the
    // frame that first shows it only draws it; farther tiles wait for their first draw, so that fields loaded
    // far ahead hold no baked grass. The number of plants it placed.
    int GrowTile(const SPendingTile& tile);
    // Tile centre on the ground and its place in the sector's grid.
    RwV3d TileCentre(const CQelWorldSector* pSector, int iTile, bool bCentred) const;
    // Drops the batches of a tile's lists, before the lists change or go.
    void DropBatches(const std::vector<std::vector<RwMatrix>>& lists);
    void DrawPlants(RpClump* pModel, const std::vector<RwMatrix>& plants);
    // The model a set's j-th name draws, or null while it is not loaded.
    RpClump* ModelOf(const std::string& name) const;
    // A tile list's batch, baked now when it has none; null when the model cannot be baked.
    const CQelPLPlantBatch* BatchOf(RpClump* pModel, const std::vector<RwMatrix>& plants);

    const CQelPLPlantProperty* m_pProperty = nullptr;
    CQelPlane m_ClipPlane{};
    std::map<std::string, sQELPLPlantResource> m_mapResource;
    std::map<CQelWorldSector*, std::map<std::string, std::list<const std::vector<RwMatrix>*>>> m_mapVisible;
    std::map<const std::vector<RwMatrix>*, std::unique_ptr<CQelPLPlantBatch>> m_mapBatch;
    std::deque<SPendingTile> m_Pending;
    float m_fClipDistance = 100.0f;
    float m_fRebuildTime = 1.0f;
};

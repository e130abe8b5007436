// CQelPLPlantBatch: one tile's plants of one model baked into as few models
// as the 16-bit indices allow, so the sector pass draws a tile's grass in a
// draw or two instead of moving the model to every blade. The tile's plants
// never move, so a batch lives until its tile is regenerated or unloaded.
#pragma once

#include <vector>

#include "engine/types/RwMatrixRules.h"

struct RpAtomic;
struct RpClump;
struct RwFrame;

class CQelPLPlantBatch
{
public:
    CQelPLPlantBatch() = default;
    CQelPLPlantBatch(const CQelPLPlantBatch&) = delete;
    CQelPLPlantBatch& operator=(const CQelPLPlantBatch&) = delete;
    ~CQelPLPlantBatch();

    // Every atomic of the model at every plant; false, leaving nothing, when the model has nothing to bake.
    bool Build(RpClump* pModel, const std::vector<RwMatrix>& plants);
    void Render() const;
    const std::vector<RpAtomic*>& GetAtomics() const { return m_vecAtomic; }

private:
    void Clear();
    bool BakeAtomic(RpAtomic* pSource, const RwMatrix& relative, const std::vector<RwMatrix>& plants);

    RwFrame* m_pFrame = nullptr;
    std::vector<RpAtomic*> m_vecAtomic;
};

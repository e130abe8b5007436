// A sector's plant sets: the tiles each set of plants stands on, and the
// plants the plant entity generates for them, one matrix list per model.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/types/RwMatrixRules.h"

struct sSECTOR_PLANT_SET_ATTR {
    struct sSECTOR_PLANT_OBJ_ATTR {
        std::int32_t iTileIdx = 0;
        // Per model of the set, in its order: where each of its plants on this tile stands.
        std::vector<std::vector<RwMatrix>> vecPlantInstance;
    };

    std::int32_t iPlantSetIdx = 0;
    std::vector<std::unique_ptr<sSECTOR_PLANT_OBJ_ATTR>> vecPlantObj;
};

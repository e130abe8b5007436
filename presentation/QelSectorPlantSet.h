// A sector's plant sets: the tiles each set of plants stands on, and the
// instances the plant entity generates for them.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

struct sSECTOR_PLANT_INSTANCE {
    std::vector<std::uint8_t> vecData;
};

struct sSECTOR_PLANT_SET_ATTR {
    struct sSECTOR_PLANT_OBJ_ATTR {
        std::int32_t iTileIdx = 0;
        std::vector<std::unique_ptr<sSECTOR_PLANT_INSTANCE>> vecPlantInstance;
    };

    std::int32_t iPlantSetIdx = 0;
    std::vector<std::unique_ptr<sSECTOR_PLANT_OBJ_ATTR>> vecPlantObj;
};

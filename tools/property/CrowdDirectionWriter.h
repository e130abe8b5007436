// Writes the tournament crowd direction file: version, controllers and their
// effect, sound and referee nodes, in the layout of any of its versions.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vyr_property {

struct CrowdNode {
    std::int32_t type = 0; // 0 effect, 1 sound, 2 referee; any other is written as a bare type
    std::string name;
    std::string resource; // the effect name or the sound file
    std::int32_t narrationOrder = 0;
    std::vector<std::uint32_t> narrations;
    std::int32_t animationOrder = 0;
    std::vector<std::uint32_t> animations;
    float spot[3] = {0, 0, 0};
    float heading = 0;
    std::int32_t moveType = 0;
    float moveSpeed = 0;
    float destination[3] = {0, 0, 0};
    std::vector<float> pairs; // version 1.21 only, two floats a pair
};

struct CrowdController {
    std::string name;
    std::int32_t loop = 0;
    float duration = 0;
    float spot[3] = {0, 0, 0};
    std::vector<CrowdNode> nodes;
};

class CCrowdDirectionWriter
{
public:
    static std::vector<std::uint8_t> Bytes(float version, const std::vector<CrowdController>& controllers);
    static bool WriteFile(const std::string& path, float version, const std::vector<CrowdController>& controllers);
};

} // namespace vyr_property

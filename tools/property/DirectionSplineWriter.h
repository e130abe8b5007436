// Writes the direction spline file: the top-level value and property key,
// then each spline's property and spline parts as tagged fields.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace vyr_property {

struct DirectionSpline {
    std::string name;
    float rotate[3] = {0, 0, 0};
    float scale[3] = {1, 1, 1};
    float translate[3] = {0, 0, 0};
    std::uint8_t curveType = 0;
    float totalTime = 0;
    std::int32_t perSegment = 1;
    float radius = 0;
    std::int32_t turns = 0;
    float height = 0;
    // position xyz, rotation xyz in degrees, time
    std::vector<std::vector<float>> controls;
    // position xyz, quaternion xyzw, time
    std::vector<std::vector<float>> curve;
    std::int32_t reserved = 0;
    std::int32_t uniformSpeed = 0;
    float speed = 10;
    // curve point index and sound file
    std::vector<std::pair<std::int32_t, std::string>> sounds;
};

class CDirectionSplineWriter
{
public:
    static std::vector<std::uint8_t> Bytes(std::uint32_t propKey, const std::vector<DirectionSpline>& splines);
    // One spline record (tag 2's payload), as the reader of a record sees it.
    static std::vector<std::uint8_t> Record(const DirectionSpline& spline);
    static bool WriteFile(const std::string& path, std::uint32_t propKey, const std::vector<DirectionSpline>& splines);
};

} // namespace vyr_property

// Direction splines for the tests: a straight one as the tools write it,
// and a container loaded from the tools' bytes.
#pragma once
#include "VyrClient/Lib/QelSimulation/direction/QelDTContainer.h"
#include "shared/io/QelSerializer.h"
#include "tools/property/DirectionSplineWriter.h"

#include <string>
#include <vector>

namespace dtsplinetest {

// n points one unit apart along +z, each lasting `time`, facing along the curve.
inline vyr_property::DirectionSpline Line(const std::string& name, int n, float time)
{
    vyr_property::DirectionSpline s;
    s.name = name;
    s.totalTime = time * static_cast<float>(n - 1);
    s.perSegment = 1;
    for (int i = 0; i < n; ++i) {
        const float z = static_cast<float>(i);
        s.controls.push_back({0, 0, z, 0, 0, 0, time});
        s.curve.push_back({0, 0, z, 0, 0, 0, 1, time});
    }
    return s;
}

inline bool Load(CQelDTContainer& container, const std::vector<vyr_property::DirectionSpline>& splines)
{
    const std::vector<std::uint8_t> bytes = vyr_property::CDirectionSplineWriter::Bytes(0, splines);
    CQelSerializer in;
    in.In(bytes.data(), static_cast<int>(bytes.size()));
    return container.Load(in);
}

} // namespace dtsplinetest

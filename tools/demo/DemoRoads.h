// The headless demo's feature roads (tools/demo/roads/): the road into the
// world (entry.txt), one file per feature road, and their order in the
// whole demo (order.txt), which plays them one after another in one client.
#pragma once

#include <string>
#include <vector>

namespace vyr_demo {

// The feature roads in the whole demo's order; empty when the list cannot be read.
std::vector<std::string> DemoRoads(const std::string& folder);
// The whole demo as one script: the road into the world, then every road in order; empty on a missing file.
std::string WholeDemoScript(const std::string& folder);

} // namespace vyr_demo

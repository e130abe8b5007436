// The demo's display texts for the game's windows, notices and combat lines.
#pragma once
#include <string>
#include <utility>
#include <vector>

namespace vyr_demo {

const std::vector<std::pair<std::string, std::wstring>>& TextsOfInterface();

} // namespace vyr_demo

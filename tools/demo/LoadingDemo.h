// The loading screen's movies and its game tips.
#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace vyr_demo {

// Every movie the loading screen can choose: the tip pages, the class pages
// and the tutorial's two, each a picture of the camp at dusk.
bool WriteLoadingDemo(const std::string& folder);
// The quest's success and failure notices: a ribbon that comes up and stands for a second.
bool WriteNoticesQuestDemo(const std::string& folder);
// The tips (text category 24): the general ones 1 to 10 and two for each page's range.
std::vector<std::pair<std::uint32_t, std::string>> DemoTips();
// The loading movies by the names the client asks for.
const std::vector<std::string>& DemoLoadingMovies();

} // namespace vyr_demo

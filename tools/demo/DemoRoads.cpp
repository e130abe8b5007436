// The demo's feature roads, put together as the whole demo plays them.
#include "tools/demo/DemoRoads.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

namespace vyr_demo {

namespace {

// An unreadable file gives nullopt and an empty one an empty string, so callers can tell the two
// apart.
std::optional<std::string> ReadText(const std::filesystem::path& file)
{
    std::ifstream f(file, std::ios::binary);
    if (!f)
        return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(f), {});
}

} // namespace

std::vector<std::string> DemoRoads(const std::string& folder)
{
    std::vector<std::string> roads;
    // A list that fails to open makes the first getline fail too, so the result is simply empty.
    std::ifstream list(std::filesystem::path(folder) / "order.txt");
    for (std::string line; std::getline(list, line);)
        if (!line.empty() && line[0] != '#')
            roads.push_back(line);
    return roads;
}

std::string WholeDemoScript(const std::string& folder)
{
    const std::vector<std::string> roads = DemoRoads(folder);
    std::optional<std::string> script = ReadText(std::filesystem::path(folder) / "entry.txt");
    if (!script || roads.empty())
        return {};
    // The texts are joined with nothing between them, so each file must end its own last line.
    for (const std::string& road : roads) {
        const std::optional<std::string> text = ReadText(std::filesystem::path(folder) / (road + ".txt"));
        // One missing road drops everything gathered so far, so a shortened script never passes
        // for the whole.
        if (!text)
            return {};
        *script += *text;
    }
    return *script;
}

} // namespace vyr_demo

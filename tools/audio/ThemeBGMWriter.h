// Writes the theme music script ("script\ThemeBGM.xml"): one <node> per
// entry with its world, table, sound, range and loop children.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace vyrtools {

struct ThemeBGMEntry {
    std::optional<int> index;             // no "index" attribute when empty
    std::optional<int> world;             // <world type=".."/>
    std::optional<std::string> tableType; // <table type=".." index=".."/>
    std::optional<unsigned int> tableIndex;
    std::optional<std::string> file;  // <sound file=".."/>
    std::optional<std::string> range; // <range value=".."/>, written as given
    std::optional<int> loop;          // <loop value=".."/>
};

std::string MakeThemeBGM(const std::vector<ThemeBGMEntry>& entries);
bool WriteThemeBGM(const std::string& path, const std::vector<ThemeBGMEntry>& entries);

} // namespace vyrtools

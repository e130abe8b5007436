// The demo's help topics: the help table's rows, their titles and the pages
// under "script/help/".
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "tools/tables/TableWriter.h"

namespace vyr_demo {

vyr_tables::TableData RowsHelp();
// The help texts (category 14): the categories by number, the titles by their index.
std::vector<std::pair<std::uint32_t, std::string>> TextsHelp();
bool WriteHelpDemo(const std::string& dataFolder);
// The tournament news board's pages under "script/oskarutolvar/", which the tournament table names: the
// registration's, five of the knock-out's and the award's, each a headline and a line.
struct TournamentNewsPage {
    const char* column; // the tournament table's setting that names it
    const char* file;
    const char* headline;
    const char* line;
};
const std::vector<TournamentNewsPage>& TournamentNewsPages();
bool WriteTournamentNewsPages(const std::string& folder);

} // namespace vyr_demo

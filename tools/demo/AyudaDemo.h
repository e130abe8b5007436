// The demo's help topics: the help table's rows, their titles and the pages
// under "script/help/".
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "tools/tables/TableWriter.h"

namespace vyr_demo {

vyr_tables::TableData FilasAyuda();
// The help texts (category 14): the categories by number, the titles by their index.
std::vector<std::pair<std::uint32_t, std::string>> TextosAyuda();
bool EscribirAyudaDemo(const std::string& carpeta);

} // namespace vyr_demo

// The game data tables of the demo data set: every table the client loads at
// its start, in the binary form it reads from its "data" folder.
#pragma once
#include <span>
#include <string>
#include <string_view>

namespace vyr_demo {

struct TableDemo {
    const char* kind;   // the table class, as its reports name it
    const char* file; // the file base name the client asks for
};

// The tables the client names at its start (the per-world ones come from the world table).
std::span<const TableDemo> TablesOfClient();

// Writes each of them into folder as "<base name in lower case>.rdf" (the
// packs serve lower-case names): empty, or with a few rows where the client's
// start uses them (one world with its object and NPC spawn tables, one PC,
// a few display texts). A table whose base name is `omitted` is left out.
// False when a file could not be written.
bool WriteTablesDemo(const std::string& folder, std::string_view omitted = {});

} // namespace vyr_demo

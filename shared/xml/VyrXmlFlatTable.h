// The rows and cells of a table document as the well-formedness check met
// them: one root, its elements (rows), theirs (cells), each cell plain text
// or nothing. A reader of rows and cells walks these instead of a tree.
// Views into the checked text, which the document keeps.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace vyrxml {

// A cell's character data as written, by its place in the text; empty when
// it has none. Half the size of a view: a table has hundreds of thousands.
struct FlatCell {
    std::uint32_t inicio = 0;
    std::uint32_t length = 0;
};

struct FlatRow {
    std::string_view nombre;
    size_t firstCell = 0; // index of its first cell in `FlatTable::celdas`
    size_t celdas = 0;
};

struct FlatTable {
    std::string_view texto; // the whole checked text
    std::string_view root;
    std::vector<FlatRow> filas;
    std::vector<FlatCell> celdas;

    std::string_view Text(const FlatCell& cell) const { return texto.substr(cell.inicio, cell.length); }
};

} // namespace vyrxml

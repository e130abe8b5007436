// The README's table of the handler list's row kinds against the list itself:
// each example row stands in the list as written, and every kind the list uses
// has its row in the table, so a newcomer's recipe cannot drift from the code.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/TempFolder.h"
#include "tests/support/VyrTestPaths.h"

namespace readme_handler_rows {

namespace fs = std::filesystem;

// Blanks dropped, so that a row the list wraps over two lines reads as one.
std::string Squeezed(const std::string& text)
{
    std::string out;
    for (char c : text)
        if (!std::isspace(static_cast<unsigned char>(c)))
            out += c;
    return out;
}

// The list's rows, each squeezed: a row starts a line with VYR_ and runs on
// until its parentheses close.
std::vector<std::string> ListRows(const std::string& list)
{
    std::vector<std::string> rows;
    int open = 0;
    std::istringstream lines(list);
    for (std::string line; std::getline(lines, line);) {
        if (open == 0 && line.rfind("VYR_", 0) != 0)
            continue;
        if (open == 0)
            rows.emplace_back();
        rows.back() += Squeezed(line);
        for (char c : line)
            open += c == '(' ? 1 : c == ')' ? -1 : 0;
    }
    return rows;
}

// The code spans of a table row's cells, cell by cell.
std::vector<std::string> Spans(const std::string& row)
{
    std::vector<std::string> cells;
    std::istringstream in(row.substr(1));
    for (std::string cell; std::getline(in, cell, '|');) {
        const size_t open = cell.find('`');
        const size_t close = open == std::string::npos ? open : cell.find('`', open + 1);
        cells.push_back(close == std::string::npos ? std::string() : cell.substr(open + 1, close - open - 1));
    }
    return cells;
}

struct Row {
    std::string form;    // the row's form, its first cell's code span
    std::string example; // its last cell's code span
};

std::vector<Row> TableRows()
{
    std::istringstream readme(TempFolder::Read(fs::path(VYR_SOURCE_DIR) / "README.md"));
    std::vector<Row> rows;
    bool inTable = false;
    for (std::string line; std::getline(readme, line);) {
        if (line.rfind("| the row's form |", 0) == 0) {
            inTable = true;
            continue;
        }
        if (!inTable || line.rfind("|---", 0) == 0)
            continue;
        if (line.rfind("|", 0) != 0)
            break;
        const std::vector<std::string> cells = Spans(line);
        if (cells.size() >= 4)
            rows.push_back({cells.front(), cells[3]});
    }
    return rows;
}

// The macro a row's text starts with: `VYR_REPLY(...)` gives VYR_REPLY.
std::string Kind(const std::string& text)
{
    const size_t paren = text.find('(');
    return paren == std::string::npos ? std::string() : text.substr(0, paren);
}

const fs::path kList = fs::path("VyrClient") / "Client" / "Main" / "protocol" / "core" / "VyrPacketHandlerList.h";

TEST(Readme, ItsHandlerRowTableGivesRowsOfTheList)
{
    const std::vector<Row> rows = TableRows();
    ASSERT_FALSE(rows.empty()) << "no \"| the row's form |\" table in README.md";
    const std::vector<std::string> list = ListRows(TempFolder::Read(fs::path(VYR_SOURCE_DIR) / kList));
    ASSERT_FALSE(list.empty()) << kList;
    const std::set<std::string> written(list.begin(), list.end());
    std::set<std::string> documented;
    for (const Row& row : rows) {
        ASSERT_FALSE(row.example.empty()) << row.form << ": no example row";
        EXPECT_TRUE(written.count(Squeezed(row.example))) << row.example << " is no row of " << kList;
        if (Kind(row.form).empty()) {
            // A layout's row, as the result-only reply's: its example names that layout.
            const std::string layout = row.form.substr(0, row.form.find('<'));
            EXPECT_NE(row.example.find(layout), std::string::npos) << "the example of " << row.form;
        } else {
            documented.insert(Kind(row.form));
            EXPECT_EQ(Kind(row.example), Kind(row.form)) << "the example of " << row.form;
        }
    }
    // Every kind of row the list writes has its line in the table.
    for (const std::string& row : list)
        EXPECT_TRUE(documented.count(Kind(row))) << Kind(row) << " rows stand in the list, not in the README's table";
}

} // namespace readme_handler_rows

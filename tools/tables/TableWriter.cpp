// CTableWriter: the three table forms from a data set.
#include "tools/tables/TableWriter.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <sstream>

#include <pugixml.hpp>

namespace vyr_tables {
namespace tablewriter_detail {

// Turns in-memory tables, display texts and configuration entries into XML strings and byte
// vectors, and writes them to disk. XML cells are named by position, "F1" for the first, and the
// configuration, tournament and quest tables are first reshaped into a TableData that goes through
// ToXml. The binary forms append raw values behind a leading byte 1, which the text file repeats
// in each category block. The two WriteAll methods build the plain binary once and use it both for
// the ".rdf" and as input to the ".edf". No state is kept between calls.
std::string cellName(std::size_t k)
{
    return "F" + std::to_string(k + 1);
}

// Empty text still yields an element, only without a text child, so the cell keeps its place in
// the row.
void addCell(pugi::xml_node row, std::size_t k, const std::string& text)
{
    pugi::xml_node cell = row.append_child(cellName(k).c_str());
    if (!text.empty())
        cell.append_child(pugi::node_pcdata).set_value(text.c_str());
}

std::string serialize(const pugi::xml_document& doc)
{
    std::ostringstream out;
    doc.save(out, "  ", pugi::format_default, pugi::encoding_utf8);
    return out.str();
}

// Copies the value's memory as it stands: the type of T sets the width and the host sets the byte
// order. Callers therefore cast to a fixed-width type first; a uint16_t 258 becomes 02 01 on a
// little-endian machine.
template <class T>
void append(std::vector<std::uint8_t>& out, T value)
{
    const auto* p = reinterpret_cast<const std::uint8_t*>(&value);
    out.insert(out.end(), p, p + sizeof value);
}

} // namespace tablewriter_detail

std::string CTableWriter::ToXml(const TableData& data)
{
    pugi::xml_document doc;
    pugi::xml_node root = doc.append_child("dataroot");
    // The column names go out as an ordinary first row under the same element name as the data
    // rows.
    pugi::xml_node header = root.append_child("Table_Data_KOR");
    for (std::size_t k = 0; k < data.columns.size(); ++k)
        tablewriter_detail::addCell(header, k, data.columns[k]);
    for (const auto& row : data.rows) {
        pugi::xml_node element = root.append_child("Table_Data_KOR");
        // The row's own length decides: a short row is not padded, and cells beyond the header are
        // still written, whereas ToRdf drops them.
        for (std::size_t k = 0; k < row.size(); ++k)
            tablewriter_detail::addCell(element, k, row[k]);
    }
    return tablewriter_detail::serialize(doc);
}

std::vector<std::uint8_t> CTableWriter::ToRdf(const TableSchema& schema, const TableData& data)
{
    std::vector<std::vector<std::uint8_t>> records;
    records.reserve(data.rows.size());
    std::vector<std::pair<std::string, std::string>> cells;
    for (const auto& row : data.rows) {
        cells.clear();
        for (std::size_t k = 0; k < row.size() && k < data.columns.size(); ++k)
            cells.emplace_back(data.columns[k], row[k]);
        records.push_back(BuildRecord(schema, cells));
    }
    // A record's first four bytes serve as its sort key, so each record must hold at least four.
    // The memcpy reads them without needing alignment.
    auto indexOf = [](const std::vector<std::uint8_t>& r) {
        std::uint32_t v;
        std::memcpy(&v, r.data(), 4);
        return v;
    };
    // Stable, so rows with equal indexes keep their input order: 7, 3, 7 becomes 3, then the first
    // 7, then the second.
    std::stable_sort(records.begin(), records.end(),
                     [&](const auto& a, const auto& b) { return indexOf(a) < indexOf(b); });
    std::vector<std::uint8_t> out;
    out.reserve(1 + records.size() * static_cast<std::size_t>(schema.recordSize));
    out.push_back(1);
    for (const auto& r : records)
        out.insert(out.end(), r.begin(), r.end());
    return out;
}

std::string CTableWriter::TextToXml(const TextData& data)
{
    // Row i sets the i-th text of each category side by side, so the longest category decides the
    // number of rows.
    std::size_t rows = 0;
    for (const auto& [c, texts] : data.categories)
        rows = std::max(rows, texts.size());
    pugi::xml_document doc;
    pugi::xml_node root = doc.append_child("dataroot");
    for (std::size_t i = 0; i < rows; ++i) {
        pugi::xml_node row = root.append_child("Table_Data_KOR");
        for (const auto& [c, texts] : data.categories) {
            // A category that has run out leaves its two cells out; the others keep their columns
            // because names come from the category number, not from a running count.
            if (i >= texts.size())
                continue;
            // Category c owns two neighbouring columns, id then text: category 3 gives k = 6 and
            // 7, hence "F7" and "F8".
            tablewriter_detail::addCell(row, static_cast<std::size_t>(2 * c), std::to_string(texts[i].first));
            tablewriter_detail::addCell(row, static_cast<std::size_t>(2 * c + 1), texts[i].second);
        }
    }
    return tablewriter_detail::serialize(doc);
}

std::vector<std::uint8_t> CTableWriter::TextToBinary(const TextData& data)
{
    std::vector<std::uint8_t> out;
    for (const auto& [c, texts] : data.categories) {
        // Sorting needs a copy, as the input is const and TextToXml relies on its file order.
        std::vector<std::pair<std::uint32_t, std::string>> sorted = texts;
        std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<std::uint8_t> part;
        part.push_back(1);
        for (const auto& [id, text] : sorted) {
            // An "@" cell holds no text, as the XML reader reads it.
            const std::u16string units = (!text.empty() && text[0] == '@') ? std::u16string() : Utf8ToUtf16(text);
            tablewriter_detail::append(part, id);
            // Counts UTF-16 units, not characters or UTF-8 bytes; a character outside the basic
            // plane counts as two. The field holds at most 65535.
            tablewriter_detail::append(part, static_cast<std::uint16_t>(units.size()));
            for (char16_t u : units)
                tablewriter_detail::append(part, static_cast<std::uint16_t>(u));
        }
        // The block is gathered in part first because its size precedes it. The size includes the
        // leading byte 1: a single text "Hi" gives 1 + 4 + 2 + 4 = 11, and an empty category gives
        // 1.
        tablewriter_detail::append(out, static_cast<std::int32_t>(c));
        tablewriter_detail::append(out, static_cast<std::int32_t>(part.size()));
        out.insert(out.end(), part.begin(), part.end());
    }
    return out;
}

// Entries keep their input order, and "@" gets no special treatment here, unlike in TextToBinary.
std::vector<std::uint8_t> CTableWriter::CommonConfigToBinary(const std::vector<CommonConfigEntry>& entries)
{
    std::vector<std::uint8_t> out;
    out.push_back(1);
    for (const auto& entry : entries) {
        tablewriter_detail::append(out, entry.index);
        // All eleven texts are written, an empty one as a bare zero count, so a reader can find
        // each by position. An entry with no text at all takes 4 + 11 * 2 = 26 bytes.
        for (const std::string& text : entry.texts) {
            const std::u16string units = Utf8ToUtf16(text);
            tablewriter_detail::append(out, static_cast<std::uint16_t>(units.size()));
            for (char16_t u : units)
                tablewriter_detail::append(out, static_cast<std::uint16_t>(u));
        }
    }
    return out;
}

std::string CTableWriter::CommonConfigToXml(const std::vector<CommonConfigEntry>& entries)
{
    TableData data;
    data.columns = {"Tblidx"};
    for (const auto& entry : entries)
        data.rows.push_back({std::to_string(entry.index)});
    return ToXml(data);
}

std::vector<std::uint8_t> CTableWriter::TolvarToBinary(const std::vector<CommonConfigEntry>& rows)
{
    return CommonConfigToBinary(rows);
}

std::string CTableWriter::TolvarToXml(const std::vector<CommonConfigEntry>& rows)
{
    TableData data;
    data.columns = {"Tblidx", "Name"};
    // Ten value names after the first two make twelve columns, matching the index plus eleven
    // texts of each row below.
    for (int n = 1; n <= 10; ++n)
        data.columns.push_back("Value" + std::to_string(n));
    for (const auto& row : rows) {
        std::vector<std::string> cells = {std::to_string(row.index)};
        // Only the XML marks an empty text with "@"; the binary form stores a zero count for it.
        for (const std::string& text : row.texts)
            cells.push_back(text.empty() ? "@" : text);
        data.rows.push_back(std::move(cells));
    }
    return ToXml(data);
}

std::vector<std::uint8_t>
CTableWriter::QuestTextToBinary(const std::vector<std::pair<std::uint32_t, std::string>>& texts)
{
    std::vector<std::uint8_t> out;
    out.push_back(1);
    for (const auto& [index, text] : texts) {
        const std::u16string units = Utf8ToUtf16(text);
        tablewriter_detail::append(out, index);
        tablewriter_detail::append(out, static_cast<std::uint16_t>(units.size()));
        for (char16_t u : units)
            tablewriter_detail::append(out, static_cast<std::uint16_t>(u));
    }
    return out;
}

std::string CTableWriter::QuestTextToXml(const std::vector<std::pair<std::uint32_t, std::string>>& texts)
{
    TableData data;
    data.columns = {"Quest_Text_Index", "Quest_Text"};
    for (const auto& [index, text] : texts)
        data.rows.push_back({std::to_string(index), text});
    return ToXml(data);
}

// Replaces an existing file but creates no folders. If the open fails, the stream's error state
// makes the write do nothing and the result is false.
bool CTableWriter::WriteFile(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

bool CTableWriter::WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

bool CTableWriter::WriteAllForms(const std::string& basePath, const TableSchema& schema, const TableData& data,
                                 const std::string& key)
{
    // Built before any file is opened, so an exception while making the records leaves existing
    // files untouched. The chain below stops at the first failed write: files already written
    // stay, and later ones are not attempted.
    const std::vector<std::uint8_t> rdf = ToRdf(schema, data);
    return WriteFile(basePath + ".xml", ToXml(data)) && WriteFile(basePath + ".rdf", rdf) &&
           WriteFile(basePath + ".edf", ToEdf(rdf, key));
}

bool CTableWriter::WriteAllTextForms(const std::string& basePath, const TextData& data, const std::string& key)
{
    const std::vector<std::uint8_t> binary = TextToBinary(data);
    return WriteFile(basePath + ".xml", TextToXml(data)) && WriteFile(basePath + ".rdf", binary) &&
           WriteFile(basePath + ".edf", ToEdf(binary, key));
}

} // namespace vyr_tables

// Writes any table of a schema in its three forms: the spreadsheet XML (with
// "@" cells, empty cells, short rows and missing columns as given), the ".rdf"
// records built from the schema, and the enciphered ".edf". Also the text
// file's XML and binary forms.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "tools/tables/TableSchema.h"

namespace vyr_tables {

struct TableData {
    std::vector<std::string> columns;           // the header row
    std::vector<std::vector<std::string>> rows; // a row may be shorter than the header
};

// Display texts by category (0-27): (id, UTF-8 text) in file order.
struct TextData {
    std::map<int, std::vector<std::pair<std::uint32_t, std::string>>> categories;
};

// Entries of the common configuration table: index, name and ten value texts (UTF-8).
struct CommonConfigEntry {
    std::uint32_t index = 0;
    std::string texts[11];
};

class CTableWriter
{
public:
    static std::string ToXml(const TableData& data);
    static std::vector<std::uint8_t> ToRdf(const TableSchema& schema, const TableData& data);
    // i32 length, the plain bytes, then DES under the key (cipher type 1).
    static std::vector<std::uint8_t> ToEdf(const std::vector<std::uint8_t>& plain, const std::string& key);

    static std::string TextToXml(const TextData& data);
    static std::vector<std::uint8_t> TextToBinary(const TextData& data);

    // Header byte 1, then per entry its u32 index and eleven texts, each a u16
    // count of UTF-16 units and the units. The XML form holds the indexes alone.
    static std::vector<std::uint8_t> CommonConfigToBinary(const std::vector<CommonConfigEntry>& entries);
    static std::string CommonConfigToXml(const std::vector<CommonConfigEntry>& entries);
    // The tournament table's rows (index, name, ten values): the same layout in
    // its binary form, and the columns "Tblidx", "Name", "Value1" to "Value10" in XML.
    static std::vector<std::uint8_t> TolvarToBinary(const std::vector<CommonConfigEntry>& rows);
    static std::string TolvarToXml(const std::vector<CommonConfigEntry>& rows);
    // Quest texts: header byte 1, then per text its u32 index, a u16 count of
    // UTF-16 units and the units.
    static std::vector<std::uint8_t> QuestTextToBinary(const std::vector<std::pair<std::uint32_t, std::string>>& texts);
    static std::string QuestTextToXml(const std::vector<std::pair<std::uint32_t, std::string>>& texts);

    static bool WriteFile(const std::string& path, const std::string& bytes);
    static bool WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes);
    // Writes base + ".xml", ".rdf" and ".edf".
    static bool WriteAllForms(const std::string& basePath, const TableSchema& schema, const TableData& data,
                              const std::string& key);
    static bool WriteAllTextForms(const std::string& basePath, const TextData& data, const std::string& key);
};

} // namespace vyr_tables

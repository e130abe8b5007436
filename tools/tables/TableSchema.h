// Record schemas of the game data tables, transcribed column by column from
// their record layouts, and the conversion of a cell into record bytes. The
// writer builds ".rdf" records from these alone, never through the tables.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace vyr_tables {

enum class CellKind {
    Tblidx,      // u32, decimal, modulo 2^32
    Byte,        // u8, 0..254
    ByteWide,    // byte reading stored in a u16
    Word,        // u16, 0..65534
    WordWide,    // word reading stored in a u32
    Float,       // f32
    Bool,        // bool
    Hex32,       // u32 hexadecimal, "@" gives the default (0 unless given)
    Hex16,       // u16 hexadecimal, "@" gives the default (0 unless given)
    Str,         // char[size]
    StrW,        // char16[size]
    Millis,      // u32 decimal × 1000
    StateRow,    // ten bytes from "a;b;c"
    Path,        // u32 decimal that also resets two play-script fields
    Double,      // f64
    Char,        // i8, -128..127
    FloatMillis, // f32 seconds read as a float, stored × 1000 truncated in a u32
    ByteFloat,   // byte reading stored as an f32
    WordMillis,  // word reading stored × 1000 in a u32
    Hex8,        // u8 hexadecimal (low 8 bits), "@" gives the default
    ByteDouble,  // byte reading stored as an f64
    RuleType,    // byte reading mapped 1 to 1, 100 to 8, 101 to 9, 102 to 10; others leave the byte
    SpeechType,  // u8 situation of a speech text: 0 fainting, 1 idle, 2 fighting, else 255
    NoFlight,    // bool reading (default true) stored as bit 0 of a u8 when it reads false
    Ignore,
};

struct FieldSpec {
    std::string column;
    CellKind kind;
    int offset;
    int size = 0;          // units of a text field
    std::string def = "0"; // value an "@" cell stands for
};

struct StartValue {
    int offset;
    int bytes;
    std::uint8_t value;
};

struct TableSchema {
    std::string name; // the class, for messages
    int recordSize = 0;
    std::vector<FieldSpec> fields;                              // one per column (numbered families expanded)
    std::vector<StartValue> starts;                             // bytes preset in a new record
    std::unordered_multimap<std::string, std::size_t> byColumn; // column to its fields
};

// The schema of a table class by its name ("CWorldTable", "CMobTable", ...), or null.
const TableSchema* FindTableSchema(const std::string& className);
std::vector<std::string> TableSchemaNames();

// One record's bytes from (column, cell) pairs in column order.
std::vector<std::uint8_t> BuildRecord(const TableSchema& schema,
                                      const std::vector<std::pair<std::string, std::string>>& cells);

std::u16string Utf8ToUtf16(const std::string& text);

} // namespace vyr_tables

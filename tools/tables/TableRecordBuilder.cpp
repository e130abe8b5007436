// Cell text to record bytes by the schema: the writer's own reading of cells,
// independent of the table code it feeds.
#include <cctype>
#include <cmath>
#include "port/basics/VyrUtf16.h"
#include <cstdlib>
#include <cstring>

#include "tools/tables/TableSchema.h"

namespace vyr_tables {
namespace recordbuilder_detail {

// Builds one fixed-size table record from text cells. BuildRecord lays down the preset bytes,
// looks up the fields of each column and hands them to applyField, which reads the cell by its
// kind and stores the result at the field's offset. In the numeric kinds a cell that starts with @
// takes the field's default, and a number outside the range of a byte or word kind does the same;
// a text that does not fit leaves the bytes already there. Offsets are not checked against the
// record size, so the schema must keep its fields inside the record.
constexpr float kMaxFloat = 3.40282347e38f;

// Only the first character counts, so @ followed by other text is also no value. An empty cell is
// not, and decimal reads it as 0.
bool noValue(const std::string& cell)
{
    return !cell.empty() && cell[0] == '@';
}

// Base 0 lets the schema write 0x10 for 16, but also makes 010 octal, that is 8. A default without
// digits, such as max, gives 0.
long long defaultNumber(const FieldSpec& f)
{
    return std::strtoll(f.def.c_str(), nullptr, 0);
}

// Decimal reading: blanks, sign, digits. Returns false for a value with no digits as 0.
long long decimal(const std::string& cell)
{
    std::size_t i = 0;
    while (i < cell.size() && (cell[i] == ' ' || cell[i] == '\t' || cell[i] == '\r' || cell[i] == '\n'))
        ++i;
    bool negative = false;
    if (i < cell.size() && (cell[i] == '+' || cell[i] == '-'))
        negative = cell[i++] == '-';
    long long v = 0;
    // Digits stop being added once v reaches 2^40. That rules out overflow on long input and still
    // leaves the value far above the ranges the callers test.
    for (; i < cell.size() && cell[i] >= '0' && cell[i] <= '9'; ++i)
        if (v < (1LL << 40))
            v = v * 10 + (cell[i] - '0');
    return negative ? -v : v;
}

// The type of the argument sets how many bytes are written, so the casts at the calls decide the
// field width. memcpy copes with unaligned offsets and stores in host byte order.
template <class T>
void put(std::vector<std::uint8_t>& rec, int offset, T value)
{
    std::memcpy(rec.data() + offset, &value, sizeof value);
}

// Reads up to the first character that is not a hex digit, so 0x1F gives 0. With more than eight
// digits the last eight remain, as the unsigned value wraps.
std::uint32_t hexValue(const std::string& cell)
{
    std::uint32_t v = 0;
    for (char c : cell) {
        int d;
        if (c >= '0' && c <= '9')
            d = c - '0';
        else if (c >= 'a' && c <= 'f')
            d = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            d = c - 'A' + 10;
        else
            break;
        v = v * 16 + static_cast<std::uint32_t>(d);
    }
    return v;
}

float floatValue(const FieldSpec& f, const std::string& cell)
{
    if (noValue(cell))
        return f.def == "max" ? kMaxFloat : std::strtof(f.def.c_str(), nullptr);
    const char* p = cell.c_str();
    while (*p == ' ' || *p == '\t' || *p == '\r' || *p == '\n')
        ++p;
    const char* digit = (*p == '+' || *p == '-') ? p + 1 : p;
    // strtof would also take inf, nan or .5; asking for a digit right after the sign makes these
    // read as 0.
    if (*digit < '0' || *digit > '9')
        return 0.0f;
    return std::strtof(p, nullptr);
}

double doubleValue(const std::string& cell)
{
    const char* p = cell.c_str();
    while (*p == ' ' || *p == '\t' || *p == '\r' || *p == '\n')
        ++p;
    const char* digit = (*p == '+' || *p == '-') ? p + 1 : p;
    if (*digit < '0' || *digit > '9')
        return 0.0;
    return std::strtod(p, nullptr);
}

void stateRow(std::vector<std::uint8_t>& rec, int offset, const std::string& cell)
{
    if (noValue(cell) || cell.empty() || cell.size() >= 1024)
        return;
    std::size_t start = 0;
    // A piece outside 0 to 254 skips its byte, and an empty piece reads as 0. With 3;;300 the
    // first byte becomes 3, the second 0, and the other eight keep what they held.
    for (int k = 0; k < 10; ++k) {
        const std::size_t semi = cell.find(';', start);
        const std::string piece = cell.substr(start, semi == std::string::npos ? std::string::npos : semi - start);
        const long long v = decimal(piece);
        if (v >= 0 && v <= 254)
            rec[offset + k] = static_cast<std::uint8_t>(v);
        if (semi == std::string::npos)
            break;
        start = semi + 1;
    }
}

void applyField(std::vector<std::uint8_t>& rec, const FieldSpec& f, const std::string& cell)
{
    const bool at = noValue(cell);
    switch (f.kind) {
    case CellKind::Tblidx:
    case CellKind::Millis:
    case CellKind::Path: {
        std::uint32_t v = at ? static_cast<std::uint32_t>(defaultNumber(f))
                             : static_cast<std::uint32_t>(decimal(cell) & 0xFFFFFFFFLL);
        // The product is taken modulo 2^32: 4294967 is the largest cell value that does not wrap.
        if (f.kind == CellKind::Millis)
            v *= 1000u;
        put(rec, f.offset, v);
        // The two resets sit at fixed offsets, not relative to f.offset, so the record needs at
        // least 64 bytes, and a column stored there must be applied after this one to last.
        if (f.kind == CellKind::Path) {
            put(rec, 56, 0xFFFFFFFFu);
            put(rec, 60, 0xFFFFFFFFu);
        }
        break;
    }
    case CellKind::Byte:
    case CellKind::ByteWide: {
        long long v = at ? defaultNumber(f) : decimal(cell);
        // Only values read from a cell are tested. The default goes in unchecked, so a schema can
        // store 255 as a default although a cell cannot.
        if (!at && (v < 0 || v > 254))
            v = defaultNumber(f);
        if (f.kind == CellKind::Byte)
            put(rec, f.offset, static_cast<std::uint8_t>(v));
        else
            put(rec, f.offset, static_cast<std::uint16_t>(v));
        break;
    }
    case CellKind::Word:
    case CellKind::WordWide: {
        long long v = at ? defaultNumber(f) : decimal(cell);
        if (!at && (v < 0 || v > 65534))
            v = defaultNumber(f);
        if (f.kind == CellKind::Word)
            put(rec, f.offset, static_cast<std::uint16_t>(v));
        else
            put(rec, f.offset, static_cast<std::uint32_t>(v));
        break;
    }
    case CellKind::Float: put(rec, f.offset, floatValue(f, cell)); break;
    case CellKind::Bool: {
        const bool def = defaultNumber(f) != 0;
        bool v = def;
        if (!at) {
            const long long n = decimal(cell);
            // The number only admits the cell; its text then decides. Just the exact text 0 is
            // false, so 1 and an empty cell give true, while 2 keeps the default.
            if (n == 0 || n == 1)
                v = cell != "0";
        }
        put(rec, f.offset, static_cast<std::uint8_t>(v ? 1 : 0));
        break;
    }
    case CellKind::Hex32: put(rec, f.offset, at ? static_cast<std::uint32_t>(defaultNumber(f)) : hexValue(cell)); break;
    case CellKind::Hex16: put(rec, f.offset, static_cast<std::uint16_t>(at ? defaultNumber(f) : hexValue(cell))); break;
    case CellKind::Hex8: put(rec, f.offset, static_cast<std::uint8_t>(at ? defaultNumber(f) : hexValue(cell))); break;
    case CellKind::ByteDouble: {
        long long v = at ? defaultNumber(f) : decimal(cell);
        if (!at && (v < 0 || v > 254))
            v = defaultNumber(f);
        put(rec, f.offset, static_cast<double>(v));
        break;
    }
    case CellKind::NoFlight: {
        bool allowed = defaultNumber(f) != 0;
        // Here an empty cell keeps the default, unlike in Bool. The byte is stored inverted, so a
        // cell of 0 gives 1.
        if (!at && !cell.empty()) {
            const long long n = decimal(cell);
            if (n == 0 || n == 1)
                allowed = cell != "0";
        }
        put(rec, f.offset, static_cast<std::uint8_t>(allowed ? 0 : 1));
        break;
    }
    case CellKind::RuleType: {
        const long long v = at ? defaultNumber(f) : decimal(cell);
        if (v == 1 || (v >= 100 && v <= 102))
            rec[f.offset] = static_cast<std::uint8_t>(v == 1 ? 1 : v - 92);
        break;
    }
    case CellKind::SpeechType: {
        // The text as the 17-byte field holds it, matched by its beginning, any case.
        std::string text = at ? std::string() : cell;
        if (Utf8ToUtf16(text).size() >= 17)
            text.clear();
        std::string lower;
        for (char ch : text)
            lower.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(ch))));
        std::uint8_t type = 255;
        if (lower.rfind("fainting", 0) == 0)
            type = 0;
        else if (lower.rfind("idle", 0) == 0)
            type = 1;
        else if (lower.rfind("fighting", 0) == 0)
            type = 2;
        rec[f.offset] = type;
        break;
    }
    case CellKind::Double:
        put(rec, f.offset, at ? std::strtod(f.def.c_str(), nullptr) : static_cast<double>(doubleValue(cell)));
        break;
    case CellKind::Char: {
        long long v = at ? defaultNumber(f) : decimal(cell);
        if (!at && (v < -128 || v > 127))
            v = defaultNumber(f);
        put(rec, f.offset, static_cast<std::int8_t>(v));
        break;
    }
    case CellKind::FloatMillis: {
        const float ms = floatValue(f, cell) * 1000.0f;
        // Converting a float outside the u32 range is undefined in C++, hence the test first. 1.5
        // gives 1500; negative values, NaN and the infinity that max times 1000 becomes give 0.
        put(rec, f.offset, ms > 0.0f && ms < 4294967296.0f ? static_cast<std::uint32_t>(ms) : 0u);
        break;
    }
    case CellKind::WordMillis: {
        long long v = at ? defaultNumber(f) : decimal(cell);
        if (!at && (v < 0 || v > 65534))
            v = defaultNumber(f);
        put(rec, f.offset, static_cast<std::uint32_t>(v) * 1000u);
        break;
    }
    case CellKind::ByteFloat: {
        long long v = at ? defaultNumber(f) : decimal(cell);
        if (!at && (v < 0 || v > 254))
            v = defaultNumber(f);
        put(rec, f.offset, static_cast<float>(v));
        break;
    }
    case CellKind::Str: {
        // Each UTF-16 unit keeps its low 8 bits.
        const std::u16string units = at ? std::u16string() : Utf8ToUtf16(cell);
        // A text that leaves no room for the terminator is not cut; the field keeps its bytes. A
        // size of 8 holds up to 7 units. An @ cell writes just the terminator.
        if (units.size() >= static_cast<std::size_t>(f.size))
            break;
        for (std::size_t i = 0; i < units.size(); ++i)
            rec[f.offset + i] = static_cast<std::uint8_t>(units[i] & 0xFF);
        rec[f.offset + units.size()] = 0;
        break;
    }
    case CellKind::StrW: {
        const std::u16string units = at ? std::u16string() : Utf8ToUtf16(cell);
        if (units.size() + 1 > static_cast<std::size_t>(f.size))
            break;
        std::memcpy(rec.data() + f.offset, units.data(), units.size() * 2);
        rec[f.offset + units.size() * 2] = 0;
        rec[f.offset + units.size() * 2 + 1] = 0;
        break;
    }
    case CellKind::StateRow: stateRow(rec, f.offset, cell); break;
    case CellKind::Ignore: break;
    }
}

} // namespace recordbuilder_detail

std::u16string Utf8ToUtf16(const std::string& text)
{
    std::u16string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        std::uint32_t cp;
        int len;
        if (c < 0x80) {
            cp = c;
            len = 1;
        } else if ((c >> 5) == 6) {
            cp = c & 0x1F;
            len = 2;
        } else if ((c >> 4) == 14) {
            cp = c & 0x0F;
            len = 3;
        } else {
            cp = c & 0x07;
            len = 4;
        }
        // Stops at the end of the text, so a sequence cut short is built from the bytes present.
        // E2 82 AC gives 2, then 0x82, then 0x20AC.
        for (int k = 1; k < len && i + k < text.size(); ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        i += len;
        if (cp >= 0x10000) {
            out.push_back(static_cast<char16_t>(vyr_utf16::HighSurrogate(cp)));
            out.push_back(static_cast<char16_t>(vyr_utf16::LowSurrogate(cp)));
        } else {
            out.push_back(static_cast<char16_t>(cp));
        }
    }
    return out;
}

std::vector<std::uint8_t> BuildRecord(const TableSchema& schema,
                                      const std::vector<std::pair<std::string, std::string>>& cells)
{
    std::vector<std::uint8_t> rec(static_cast<std::size_t>(schema.recordSize), 0);
    recordbuilder_detail::put(rec, 0, 0xFFFFFFFFu);
    for (const StartValue& s : schema.starts)
        std::memset(rec.data() + s.offset, s.value, static_cast<std::size_t>(s.bytes));
    for (const auto& [column, cell] : cells) {
        // An unknown column gives an empty range and is ignored, and one column may fill several
        // fields. Cells are applied in the order given, so where two of them write the same byte
        // the later one stands.
        auto range = schema.byColumn.equal_range(column);
        for (auto it = range.first; it != range.second; ++it)
            recordbuilder_detail::applyField(rec, schema.fields[it->second], cell);
    }
    return rec;
}

} // namespace vyr_tables

// CTable: cell parsers, the record convention, the XML walk and the reports.
#include "shared/tables/Table.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <cstdarg>
#include <cstring>

#include <pugixml.hpp>

#include "shared/xml/QelXMLDoc.h"
#include "shared/text/VyrText.h"
#include "shared/xml/VyrXmlContexto.h"
#include "shared/xml/VyrXmlString.h"
#include "shared/xml/VyrXmlFlatTable.h"
#include "shared/xml/VyrXmlText.h"

CTable::ERROR_CALLBACK CTable::m_pfnErrorCallback = nullptr;
void* CTable::m_pvErrorCallbackArg = nullptr;

namespace table_detail {

inline bool isBlank(char16_t c)
{
    return c == u'\t' || c == u'\n' || c == u'\r' || c == u' ';
}
inline bool isDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}
inline bool isNoValue(const char16_t* text)
{
    return text != nullptr && text[0] == u'@';
}

// The shared integer reading: blanks, one optional sign, a run of digits.
struct IntReading {
    bool negative = false;
    std::uint64_t magnitude = 0; // saturates far above every range test
    std::uint32_t wrapped = 0;   // the value modulo 2^32, sign applied
};

// Inline in each cell parser: it runs once a cell.
[[gnu::always_inline]] inline IntReading readInteger(const char16_t* text)
{
    IntReading r;
    if (text == nullptr)
        return r;
    const char16_t* p = text;
    while (isBlank(*p))
        ++p;
    if (*p == u'+' || *p == u'-')
        r.negative = *p++ == u'-';
    std::uint32_t wrap = 0;
    for (; isDigit(*p); ++p) {
        const unsigned digit = static_cast<unsigned>(*p - u'0');
        if (r.magnitude < (std::uint64_t{1} << 40))
            r.magnitude = r.magnitude * 10 + digit;
        wrap = wrap * 10u + digit;
    }
    r.wrapped = r.negative ? 0u - wrap : wrap;
    return r;
}

// A decimal of few digits, no exponent: digits over a power of ten, both
// exact in F, so the one division rounds as the full conversion does.
template <class F>
[[gnu::always_inline]] inline bool readShortDecimal(const char16_t* p, bool negative, F& value)
{
    constexpr bool kFloat = sizeof(F) == sizeof(float);
    constexpr std::uint64_t kExactDigits = kFloat ? (std::uint64_t{1} << 24) : (std::uint64_t{1} << 53);
    constexpr int kExactPowers = kFloat ? 10 : 22;
    constexpr F kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                             1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    std::uint64_t digits = 0;
    int fraction = 0;
    for (; isDigit(*p); ++p) {
        digits = digits * 10 + static_cast<unsigned>(*p - u'0');
        if (digits > kExactDigits)
            return false;
    }
    if (*p == u'.')
        for (++p; isDigit(*p); ++p, ++fraction) {
            digits = digits * 10 + static_cast<unsigned>(*p - u'0');
            if (digits > kExactDigits || fraction >= kExactPowers)
                return false;
        }
    if (*p == u'e' || *p == u'E')
        return false;
    value = static_cast<F>(digits) / kPowers[fraction];
    if (negative)
        value = -value;
    return true;
}

// Decimal reading for the float parsers: blanks, an optional sign that must be
// followed by a digit, then the whole decimal (fraction and exponent).
// Departure [table-float-whole-decimal]: the fraction and exponent are read, and a
// value beyond the float range gives the default, where the integer part alone
// would turn every "0.5" radius or "1.5" scale of the data into a whole number.
template <class F>
[[gnu::always_inline]] inline F readDecimal(const char16_t* text, F def)
{
    if (text == nullptr)
        return F(0);
    const char16_t* p = text;
    while (isBlank(*p))
        ++p;
    const char16_t* start = p;
    if (*p == u'+' || *p == u'-')
        ++p;
    if (!isDigit(*p))
        return F(0);
    F quick;
    if (readShortDecimal(p, *start == u'-', quick))
        return quick;
    char ascii[128];
    std::size_t n = 0;
    const char16_t* q = (*start == u'+') ? start + 1 : start;
    for (; n + 1 < sizeof ascii && *q != 0 && *q < 0x80; ++q)
        ascii[n++] = static_cast<char>(*q);
    F value = F(0);
    const auto result = std::from_chars(ascii, ascii + n, value, std::chars_format::general);
    if (result.ec == std::errc::result_out_of_range)
        return def;
    return value;
}

std::u16string wideName(const wchar_t* column)
{
    return vyr_text::a_utf16(column, vyr_text::kNoLimit);
}

void appendUtf8(std::string& out, std::uint32_t cp)
{
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

void appendUtf16AsUtf8(std::string& out, const char16_t* text)
{
    if (text == nullptr) {
        out += "(null)";
        return;
    }
    for (wchar_t w : vyr_text::a_wstring(text, vyr_text::kNoLimit))
        appendUtf8(out, static_cast<std::uint32_t>(w));
}

// printf-like formatting of the report texts. Each conversion takes its
// argument by the kind the table reports use.
template <class Ch>
std::string formatReport(const Ch* format, va_list args)
{
    std::string out;
    if (format == nullptr)
        return out;
    for (const Ch* p = format; *p != 0; ++p) {
        if (*p != Ch('%')) {
            appendUtf8(out, static_cast<std::uint32_t>(*p));
            continue;
        }
        ++p;
        bool isLong = false;
        while (*p == Ch('l')) {
            isLong = true;
            ++p;
        }
        switch (*p) {
        case Ch('d'): out += std::to_string(va_arg(args, int)); break;
        case Ch('u'): out += std::to_string(va_arg(args, unsigned int)); break;
        case Ch('x'): {
            char buf[16];
            std::snprintf(buf, sizeof buf, "%x", va_arg(args, unsigned int));
            out += buf;
            break;
        }
        case Ch('S'): appendUtf16AsUtf8(out, va_arg(args, const char16_t*)); break;
        case Ch('s'):
            if (sizeof(Ch) == 1 && !isLong) {
                const char* s = va_arg(args, const char*);
                out += s ? s : "(null)";
            } else if (isLong) {
                const wchar_t* s = va_arg(args, const wchar_t*);
                for (; s && *s; ++s)
                    appendUtf8(out, static_cast<std::uint32_t>(*s));
            } else {
                appendUtf16AsUtf8(out, va_arg(args, const char16_t*));
            }
            break;
        case Ch('%'): out.push_back('%'); break;
        case 0: return out;
        default:
            out.push_back('%');
            appendUtf8(out, static_cast<std::uint32_t>(*p));
            break;
        }
    }
    return out;
}

// A child as the DOM shows it, with what the walk asks of it read once:
// every look at a node is a call into the XML library.
struct VisibleNode {
    pugi::xml_node node;
    pugi::xml_node_type type = pugi::node_null;
    const char* text = ""; // of a text node: its value from the first non-blank byte on
    explicit operator bool() const { return type != pugi::node_null; }
};

// XML whitespace, tested here rather than through the XML layer's call: it
// runs on every byte of every cell.
inline bool isXmlBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// The first node from `node` on that the DOM shows: whitespace-only text is
// not there. Inline with its two callers below, so the result stays in
// registers: read back from memory as a whole, it stalls on its halves.
inline VisibleNode visibleFrom(pugi::xml_node node)
{
    for (;; node = node.next_sibling()) {
        const pugi::xml_node_type type = node.type();
        if (type != pugi::node_pcdata)
            return {node, type};
        const char* text = node.value();
        while (isXmlBlank(*text))
            ++text;
        if (*text != 0)
            return {node, type, text};
    }
}

inline VisibleNode firstVisible(pugi::xml_node parent)
{
    return visibleFrom(parent.first_child());
}

inline VisibleNode nextVisible(const VisibleNode& node)
{
    return visibleFrom(node.node.next_sibling());
}

// What the walk takes as a cell's text, from either source: text that
// starts at its first non-blank byte, or (from the tree) a node of another
// kind, whose text is asked of the XML layer.
struct CellContent {
    std::string_view text;
    // A node of another kind, when the cell is no text. Empty rather than a null node: a
    // node is made by the parser's library, a call for each cell.
    std::optional<pugi::xml_node> other;
    bool present = false;
    explicit operator bool() const { return present; }
};

// A node's text as the DOM gives it, in UTF-16 for the cell parsers. Short
// ASCII text, the common cell, is trimmed and widened into a fixed buffer in
// one pass: no heap work per cell.
class CellText
{
public:
    // False when the text cannot be had. The common cell is widened in
    // place, inline with the walk; the others take the call below.
    bool Read(const CellContent& content)
    {
        if (!content.other && ShortAscii(content.text))
            return true;
        return ReadOther(content);
    }
    const char16_t* Text() const { return m_text; }

private:
    [[gnu::noinline]] bool ReadOther(const CellContent& content)
    {
        char16_t* text = content.other ? vyrxml::Utf16FromUtf(vyrxml::TextOf(vyrxml::Referencia{
                                             *content.other, pugi::xml_attribute(), pugi::xml_node()}))
                                       : vyrxml::Utf16FromUtf(vyrxml::Recortar(content.text));
        if (text == nullptr)
            return false;
        m_long.assign(text);
        SysFreeString(text);
        m_text = m_long.c_str();
        return true;
    }

    // Widens text that starts non-blank, up to its last non-blank byte;
    // false when it is not ASCII or does not fit.
    bool ShortAscii(std::string_view text)
    {
        if (text.size() >= kShortUnits)
            return false;
        std::size_t end = 0;
        for (std::size_t n = 0; n < text.size(); ++n) {
            const char c = text[n];
            if (static_cast<unsigned char>(c) >= 0x80)
                return false;
            m_short[n] = static_cast<char16_t>(c);
            if (!isXmlBlank(c))
                end = n + 1;
        }
        m_short[end] = 0;
        m_text = m_short;
        return true;
    }

    static constexpr std::size_t kShortUnits = 128;
    char16_t m_short[kShortUnits];
    std::u16string m_long;
    const char16_t* m_text = u"";
};

// The elements "/dataroot/<sheet>" selects in the tree, in document order,
// with their cells: the children the DOM shows.
class TreeRows
{
public:
    using Row = pugi::xml_node;
    using Cell = VisibleNode;

    TreeRows(pugi::xml_node document, const char* sheet)
        : m_sheet(sheet), m_root(nextNamed(document.first_child(), "dataroot"))
    {}

    pugi::xml_node Next()
    {
        while (m_root) {
            m_row = nextNamed(m_row ? m_row.next_sibling() : m_root.first_child(), m_sheet);
            if (m_row)
                return m_row;
            m_root = nextNamed(m_root.next_sibling(), "dataroot");
        }
        return pugi::xml_node();
    }
    static VisibleNode FirstCell(pugi::xml_node row) { return firstVisible(row); }
    static VisibleNode NextCell(const VisibleNode& cell) { return nextVisible(cell); }
    static CellContent ContentOf(const VisibleNode& cell)
    {
        const VisibleNode f = firstVisible(cell.node);
        if (!f)
            return {};
        if (f.type == pugi::node_pcdata)
            return {f.text, std::nullopt, true};
        return {{}, f.node, true};
    }

private:
    // The first element named `name` from `node` on.
    static pugi::xml_node nextNamed(pugi::xml_node node, const char* name)
    {
        while (node && (node.type() != pugi::node_element || std::strcmp(node.name(), name) != 0))
            node = node.next_sibling();
        return node;
    }

    const char* m_sheet;
    pugi::xml_node m_root;
    pugi::xml_node m_row;
};

// The same rows and cells from a load that kept only those.
class FlatRows
{
public:
    using Row = const vyrxml::FlatRow*;
    struct Cell {
        const vyrxml::FlatCell* at = nullptr;
        const vyrxml::FlatCell* end = nullptr;
        explicit operator bool() const { return at != end; }
    };

    FlatRows(const vyrxml::FlatTable& table, std::string_view sheet)
        : m_table(table), m_sheet(sheet), m_next(table.root == "dataroot" ? table.filas.data() : nullptr),
          m_end(m_next ? table.filas.data() + table.filas.size() : nullptr)
    {}

    Row Next()
    {
        for (; m_next != m_end; ++m_next)
            if (m_next->nombre == m_sheet)
                return m_next++;
        return nullptr;
    }
    Cell FirstCell(Row row) const
    {
        const vyrxml::FlatCell* first = m_table.celdas.data() + row->firstCell;
        return {first, first + row->celdas};
    }
    static Cell NextCell(const Cell& cell) { return {cell.at + 1, cell.end}; }
    CellContent ContentOf(const Cell& cell) const
    {
        const char* text = m_table.texto.data() + cell.at->inicio;
        const char* end = text + cell.at->length;
        while (text != end && isXmlBlank(*text))
            ++text;
        if (text == end)
            return {};
        return {std::string_view(text, static_cast<std::size_t>(end - text)), std::nullopt, true};
    }

private:
    const vyrxml::FlatTable& m_table;
    std::string_view m_sheet;
    Row m_next;
    Row m_end;
};

std::string sheetNameUtf8(const std::u16string& sheet)
{
    std::string out;
    for (wchar_t w : vyr_text::a_wstring(sheet.c_str(), vyr_text::kNoLimit))
        appendUtf8(out, static_cast<std::uint32_t>(w));
    return out;
}

bool setThroughSetTableData(CTable& table, const void*, sTBLDAT* rec, const char16_t* sheet,
                            const std::u16string& column, const char16_t* cell)
{
    return table.SetTableData(rec, sheet, column, cell);
}

} // namespace table_detail

CTable::CTable() = default;

CTable::~CTable()
{
    Reset();
}

sTBLDAT* CTable::FindData(TBLIDX)
{
    return nullptr;
}

bool CTable::Create(std::uint32_t dwCodePage)
{
    m_dwCodePage = dwCodePage;
    return true;
}

void CTable::Reset()
{
    OnReset();
    for (auto& entry : m_mapTableList)
        delete entry.second;
    m_mapTableList.clear();
    m_wszXmlFileName[0] = 0;
}

void CTable::SetXmlFileName(const char16_t* name)
{
    std::size_t n = 0;
    if (name != nullptr)
        for (; n < kXmlFileNameUnits - 1 && name[n] != 0; ++n)
            m_wszXmlFileName[n] = name[n];
    m_wszXmlFileName[n] = 0;
}

bool CTable::IsKorSheet(const char16_t* sheet)
{
    // Once per record: compared in place, terminator included, with no length pass.
    if (sheet == nullptr)
        return false;
    // The record loads pass the name itself: nothing to compare.
    if (sheet == kTableSheetKor)
        return true;
    for (std::size_t i = 0;; ++i) {
        if (sheet[i] != kTableSheetKor[i])
            return false;
        if (sheet[i] == 0)
            return true;
    }
}

void CTable::ReportDuplicate(TBLIDX tblidx)
{
    CallErrorCallbackFunction(L"[File] : %s\r\n Table Tblidx[%u] is Duplicated ", m_wszXmlFileName, tblidx);
}

void CTable::ReportUnknownColumn(const std::u16string& column)
{
    CallErrorCallbackFunction(L"[File] : %s\n[Error] : Unknown field name found!(Field Name = %s)", m_wszXmlFileName,
                              column.c_str());
}

bool CTable::EmplaceRecord(sTBLDAT* rec)
{
    const std::size_t before = m_mapTableList.size();
    m_mapTableList.emplace_hint(m_mapTableList.end(), rec->tblidx, rec);
    return m_mapTableList.size() != before;
}

bool CTable::InsertRecord(sTBLDAT* rec)
{
    if (!EmplaceRecord(rec)) {
        ReportDuplicate(rec->tblidx);
        return false;
    }
    return true;
}

bool CTable::FileRecord(sTBLDAT* rec, bool bReload, bool bUpdate, bool withReload, bool withUpdate)
{
    auto it = m_mapTableList.find(rec->tblidx);
    if (withReload && bReload && it != m_mapTableList.end()) {
        std::memcpy(it->second->GetData(), rec->GetData(), static_cast<std::size_t>(rec->GetDataSize()));
        delete rec;
        return true;
    }
    if (withUpdate && bUpdate && it != m_mapTableList.end()) {
        delete it->second; // the replaced record goes; the new one takes its place
        it->second = rec;
        return true;
    }
    return InsertRecord(rec);
}

bool CTable::NormalizeDirection(CQelVector& v)
{
    if (std::bit_cast<std::uint32_t>(v.x) == 0 && std::bit_cast<std::uint32_t>(v.y) == 0 &&
        std::bit_cast<std::uint32_t>(v.z) == 0) {
        v = {1.0f, 0.0f, 0.0f};
        return true;
    }
    const double exact =
        std::sqrt(static_cast<double>(v.x) * v.x + static_cast<double>(v.y) * v.y + static_cast<double>(v.z) * v.z);
    constexpr float kMin = 1e-6f;
    // Departure [facing-beyond-float-range]: a length beyond the float range is
    // scaled in double to unit length, where the float reciprocal would scale the
    // vector to zero, a direction the next load refuses.
    if (exact > std::numeric_limits<float>::max()) {
        v = {static_cast<float>(v.x / exact), static_cast<float>(v.y / exact), static_cast<float>(v.z / exact)};
        return true;
    }
    const float len = static_cast<float>(exact);
    if (len < kMin)
        return false;
    if (len > kMin) {
        const float inv = 1.0f / len;
        v = {v.x * inv, v.y * inv, v.z * inv};
    } else {
        v = {0.0f, 0.0f, 0.0f};
    }
    return true;
}

bool CTable::SaveRecords(CQelSerializer& serializer)
{
    serializer.Refresh();
    serializer << static_cast<std::uint8_t>(1);
    for (auto& entry : m_mapTableList)
        serializer.In(entry.second->GetData(), entry.second->GetDataSize());
    return true;
}

CTable::sCOLUMN_SETTER CTable::ResolveColumnSetter(const char16_t*, const std::u16string&)
{
    return {&table_detail::setThroughSetTableData, nullptr};
}

bool CTable::LoadFromXml(const char16_t* pwszFileNameWithPath, bool bReload, bool bUpdate)
{
    if (pwszFileNameWithPath == nullptr)
        return false;
    CQelXMLDoc doc;
    doc.Create();
    doc.SkipBlankText(); // rows and cells are walked past whitespace anyway
    doc.ReadAsTable();
    int line = 0;
    char16_t* reason = nullptr;
    if (!doc.Load(pwszFileNameWithPath, &line, &reason)) {
        doc.Destroy();
        CallErrorCallbackFunction("[File] : %S REASON[%S] LineNumber[%u])", pwszFileNameWithPath, reason ? reason : u"",
                                  static_cast<unsigned>(line));
        SysFreeString(reason);
        return false;
    }
    SysFreeString(reason);
    return InitializeFromXmlDoc(&doc, pwszFileNameWithPath, bReload, bUpdate);
}

bool CTable::InitializeFromXmlDoc(CQelXMLDoc* pXmlDoc, const char16_t* pwszFileName, bool bReload, bool bUpdate)
{
    if (pXmlDoc == nullptr)
        return false;
    if (!bReload)
        Reset();
    SetXmlFileName(pwszFileName);
    const char16_t* const* sheets = GetSheetListInWChar();
    for (; sheets != nullptr && *sheets != nullptr; ++sheets) {
        bool failed = false;
        LoadSheet(pXmlDoc, *sheets, bReload, bUpdate, failed);
        if (failed)
            return false;
    }
    return true;
}

// One sheet, walked over the rows and cells a table load kept or straight
// over the parsed tree. No node handles are made.
bool CTable::LoadSheet(CQelXMLDoc* pXmlDoc, const char16_t* sheet, bool bReload, bool bUpdate, bool& failed)
{
    using namespace table_detail;
    std::u16string path = u"/dataroot/";
    path += sheet;
    if (path.size() > kXmlFileNameUnits - 1)
        path.resize(kXmlFileNameUnits - 1);
    const std::string sheetName = sheetNameUtf8(path.substr(10));
    if (sheetName.empty()) {
        failed = true;
        return false;
    }
    if (const vyrxml::FlatTable* flat = pXmlDoc->GetFlatTable()) {
        FlatRows rows(*flat, sheetName);
        return WalkSheet(rows, sheet, bReload, bUpdate, failed);
    }
    const pugi::xml_node document = pXmlDoc->GetPugiDocument();
    if (!document) {
        failed = true;
        return false;
    }
    TreeRows rows(document, sheetName.c_str());
    return WalkSheet(rows, sheet, bReload, bUpdate, failed);
}

// Rows are the sheet's elements under the root; a row's cells are its
// visible children (whitespace-only text hidden, as the DOM hides it).
template <class Rows>
bool CTable::WalkSheet(Rows& rows, const char16_t* sheet, bool bReload, bool bUpdate, bool& failed)
{
    using namespace table_detail;
    typename Rows::Row row = rows.Next();
    if (!row) {
        failed = true;
        return false;
    }

    // Header row: the names of the columns.
    std::vector<std::u16string> columns;
    long headerCount = 0;
    for (auto c = rows.FirstCell(row); c; c = rows.NextCell(c))
        ++headerCount;
    {
        long k = 0;
        CellText name;
        for (auto c = rows.FirstCell(row); c; c = rows.NextCell(c), ++k) {
            const CellContent f = rows.ContentOf(c);
            if (!f) {
                CallErrorCallbackFunction("[File] : %S\n[Error] : A field name may be null.(Index : %d)",
                                          m_wszXmlFileName, static_cast<int>(k));
                break;
            }
            if (!name.Read(f)) {
                failed = true;
                return false;
            }
            columns.emplace_back(name.Text());
        }
    }

    std::vector<sCOLUMN_SETTER> setters;
    setters.reserve(columns.size());
    for (const std::u16string& column : columns)
        setters.push_back(ResolveColumnSetter(sheet, column));
    auto setCell = [&](sTBLDAT* rec, long k, const char16_t* cell) {
        setters[k].pfnSet(*this, setters[k].pvReader, rec, sheet, columns[k], cell);
    };

    CellText cellText;
    long n = 1;
    for (row = rows.Next(); row; row = rows.Next(), ++n) {
        sTBLDAT* rec = AllocNewTable(sheet, m_dwCodePage);
        if (rec == nullptr) {
            failed = true;
            return false;
        }
        bool dropSheet = false;
        auto c = rows.FirstCell(row);
        for (long k = 0; k < headerCount; ++k, c = c ? rows.NextCell(c) : c) {
            if (k >= static_cast<long>(columns.size())) {
                DeallocNewTable(rec, sheet);
                failed = true;
                return false;
            }
            if (!c) {
                if (k == 0) {
                    dropSheet = true;
                    break;
                }
                setCell(rec, k, u"");
                continue;
            }
            const CellContent f = rows.ContentOf(c);
            if (!f) {
                CallErrorCallbackFunction("[File] : %S\n[Error] : Table data is null.(Row Index : %d, Field Name = %S)",
                                          m_wszXmlFileName, static_cast<int>(n - 1), columns[k].c_str());
                if (k == 0) {
                    dropSheet = true;
                    break;
                }
                setCell(rec, k, u"");
                continue;
            }
            if (!cellText.Read(f)) {
                DeallocNewTable(rec, sheet);
                failed = true;
                return false;
            }
            setCell(rec, k, cellText.Text());
        }
        if (dropSheet) {
            DeallocNewTable(rec, sheet);
            return true;
        }
        if (!AddTable(rec, bReload, bUpdate))
            DeallocNewTable(rec, sheet);
    }
    return true;
}

// ---- cell parsers ----

std::int8_t CTable::READ_CHAR(const char16_t* text, const char16_t*, std::int8_t def)
{
    if (text == nullptr || table_detail::isNoValue(text))
        return def;
    const auto r = table_detail::readInteger(text);
    if (r.negative ? r.magnitude > 128 : r.magnitude > 127)
        return def;
    return static_cast<std::int8_t>(r.negative ? -static_cast<int>(r.magnitude) : static_cast<int>(r.magnitude));
}

std::uint8_t CTable::READ_BYTE(const char16_t* text, const char16_t*, std::uint8_t def)
{
    if (text == nullptr || table_detail::isNoValue(text))
        return def;
    const auto r = table_detail::readInteger(text);
    if ((r.negative && r.magnitude != 0) || r.magnitude > 254)
        return def;
    return static_cast<std::uint8_t>(r.magnitude);
}

std::uint16_t CTable::READ_WORD(const char16_t* text, const char16_t*, std::uint16_t def)
{
    if (text == nullptr || table_detail::isNoValue(text))
        return def;
    const auto r = table_detail::readInteger(text);
    if ((r.negative && r.magnitude != 0) || r.magnitude > 65534)
        return def;
    return static_cast<std::uint16_t>(r.magnitude);
}

TBLIDX CTable::READ_TBLIDX(const char16_t* text, TBLIDX def)
{
    if (text == nullptr || table_detail::isNoValue(text))
        return def;
    return table_detail::readInteger(text).wrapped;
}

std::uint32_t CTable::READ_DWORD(const char16_t* text, std::uint32_t def)
{
    return READ_TBLIDX(text, def);
}

float CTable::READ_FLOAT(const char16_t* text, const char16_t*, float def)
{
    if (table_detail::isNoValue(text))
        return def;
    return table_detail::readDecimal<float>(text, def);
}

double CTable::READ_DOUBLE(const char16_t* text, const char16_t*, double def)
{
    if (table_detail::isNoValue(text))
        return def;
    return table_detail::readDecimal<double>(text, def);
}

bool CTable::READ_BOOL(const char16_t* text, const char16_t*, bool def)
{
    // An empty cell (also one a row shorter than the header leaves out) reads as
    // true: it holds the value 0 and is not the text "0".
    if (text == nullptr || table_detail::isNoValue(text))
        return def;
    const auto r = table_detail::readInteger(text);
    if (r.magnitude > 1 || (r.negative && r.magnitude != 0))
        return def;
    return std::u16string_view(text) != u"0";
}

std::int8_t CTable::READ_CHAR(const char16_t* text, const wchar_t* column, std::int8_t def)
{
    return READ_CHAR(text, table_detail::wideName(column).c_str(), def);
}
std::uint8_t CTable::READ_BYTE(const char16_t* text, const wchar_t* column, std::uint8_t def)
{
    return READ_BYTE(text, table_detail::wideName(column).c_str(), def);
}
std::uint16_t CTable::READ_WORD(const char16_t* text, const wchar_t* column, std::uint16_t def)
{
    return READ_WORD(text, table_detail::wideName(column).c_str(), def);
}
float CTable::READ_FLOAT(const char16_t* text, const wchar_t* column, float def)
{
    return READ_FLOAT(text, table_detail::wideName(column).c_str(), def);
}
double CTable::READ_DOUBLE(const char16_t* text, const wchar_t* column, double def)
{
    return READ_DOUBLE(text, table_detail::wideName(column).c_str(), def);
}
bool CTable::READ_BOOL(const char16_t* text, const wchar_t* column, bool def)
{
    return READ_BOOL(text, table_detail::wideName(column).c_str(), def);
}

bool CTable::READ_STR(std::wstring& out, const char16_t* text, const wchar_t* def)
{
    if (table_detail::isNoValue(text)) {
        out = def ? def : L"";
        return false;
    }
    out = vyr_text::a_wstring(text, vyr_text::kNoLimit);
    return true;
}

bool CTable::READ_STRING(const char16_t* text, char* out, std::size_t count, const char* def)
{
    if (out == nullptr || def == nullptr)
        return false;
    if (table_detail::isNoValue(text)) {
        if (count == 0)
            return true;
        std::size_t n = 0;
        for (; n < count - 1 && def[n] != 0; ++n)
            out[n] = def[n];
        for (std::size_t i = n; i < count; ++i)
            out[i] = 0;
        return true;
    }
    const std::u16string_view cell = text ? std::u16string_view(text) : std::u16string_view();
    if (cell.size() >= count)
        return false;
    for (std::size_t i = 0; i < cell.size(); ++i)
        out[i] = static_cast<char>(cell[i] & 0xFF);
    out[cell.size()] = 0;
    return true;
}

bool CTable::READ_STRINGW(const char16_t* text, char16_t* out, std::size_t count, const wchar_t* def)
{
    if (out == nullptr)
        return false;
    if (table_detail::isNoValue(text)) {
        if (count == 0)
            return true;
        const wchar_t* d = def ? def : L"";
        std::size_t n = 0;
        for (; n < count - 1 && d[n] != 0 && static_cast<std::uint32_t>(d[n]) <= 0xFFFF; ++n)
            out[n] = static_cast<char16_t>(d[n]);
        out[n] = 0;
        return true;
    }
    const std::u16string_view cell = text ? std::u16string_view(text) : std::u16string_view();
    if (cell.size() + 1 > count)
        return false;
    std::memcpy(out, cell.data(), cell.size() * sizeof(char16_t));
    out[cell.size()] = 0;
    return true;
}

std::uint32_t CTable::HexToDec(const char16_t* text)
{
    if (text == nullptr)
        return 0;
    std::uint32_t value = 0;
    for (const char16_t* p = text;; ++p) {
        unsigned digit;
        if (*p >= u'0' && *p <= u'9')
            digit = *p - u'0';
        else if (*p >= u'a' && *p <= u'f')
            digit = *p - u'a' + 10;
        else if (*p >= u'A' && *p <= u'F')
            digit = *p - u'A' + 10;
        else
            break;
        value = value * 16u + digit;
    }
    return value;
}

// ---- reports ----

void CTable::DeliverReport(std::string& text)
{
    if (text.size() > kReportBytes - 1)
        text.resize(kReportBytes - 1);
    m_pfnErrorCallback(text.c_str(), m_pvErrorCallbackArg);
}

void CTable::SetErrorCallbackFunction(ERROR_CALLBACK pfn, void* pvArg)
{
    m_pfnErrorCallback = pfn;
    m_pvErrorCallbackArg = pvArg;
}

void CTable::CallErrorCallbackFunction(const char* format, ...)
{
    if (m_pfnErrorCallback == nullptr)
        return;
    va_list args;
    va_start(args, format);
    std::string text = table_detail::formatReport(format, args);
    va_end(args);
    DeliverReport(text);
}

void CTable::CallErrorCallbackFunction(const wchar_t* format, ...)
{
    if (m_pfnErrorCallback == nullptr)
        return;
    va_list args;
    va_start(args, format);
    std::string text = table_detail::formatReport(format, args);
    va_end(args);
    DeliverReport(text);
}

// The column map's plain field stores against the cell parsers they stand
// for: every kind, over cells that hit each parser's defaults and ranges.
#include <cstring>
#include <functional>
#include <vector>

#include "shared/tables/TableColumnMap.h"
#include "tests/shared/tables/TableTestSupport.h"

namespace {

// Holds one member for every storage type the column map can write, so that a mapped store can be
// compared with a direct parser call. Each kind pairs a declaration on the map with the parser
// call it should equal, and the main test runs both over the same cells on two fresh records. The
// closing tests cover strings, prefixes, unknown columns and repeated declarations. A new kind of
// column belongs in the list of kinds, under the name "c".
struct ColumnMapRecord {
    // The starting values differ from the defaults declared below, so a store that never happens,
    // or that hits a neighbouring member, shows up in the comparison.
    std::uint32_t u32 = 0x11111111;
    std::uint16_t u16 = 0x2222;
    std::uint8_t u8 = 0x33;
    std::int8_t i8 = 0x44;
    bool flag = true;
    float f32 = -9.0f;
    double f64 = -99.0;
    CQelVector vec{-1.0f, -2.0f, -3.0f};
};

bool columnMapSameBytes(const ColumnMapRecord& a, const ColumnMapRecord& b)
{
    // Members are compared one by one because padding bytes between them have no dependable value.
    // The floating-point ones go through memcmp, which tells -0 from 0 where == would not.
    return a.u32 == b.u32 && a.u16 == b.u16 && a.u8 == b.u8 && a.i8 == b.i8 && a.flag == b.flag &&
           std::memcmp(&a.f32, &b.f32, sizeof a.f32) == 0 && std::memcmp(&a.f64, &b.f64, sizeof a.f64) == 0 &&
           std::memcmp(&a.vec, &b.vec, sizeof a.vec) == 0;
}

using ColumnMapOfRecord = CTableColumnMap<ColumnMapRecord>;

// One kind: how the map is told it, and what the cell parsers store for it.
struct ColumnMapKind {
    const char* name;
    // Must declare a column named "c", since that is the name the test looks up.
    std::function<void(ColumnMapOfRecord&)> declare;
    // Writes what the parser yields into the second record and leaves the other members alone.
    std::function<void(ColumnMapRecord&, const char16_t*)> expected;
};

std::vector<ColumnMapKind> columnMapKinds()
{
    // Both lambdas of an entry have to carry the same default, or the "@" cell fails for a reason
    // unrelated to the map. The wide kinds keep the narrow range: ByteWide stores into 16 bits,
    // but "255" still gives its default 7. The Vector entry declares three columns and checks the
    // third, so x and y must keep their starting values.
    return {
        {"Tblidx", [](ColumnMapOfRecord& m) { m.Tblidx(u"c", &ColumnMapRecord::u32, 77); },
         [](ColumnMapRecord& r, const char16_t* c) { r.u32 = CTable::READ_TBLIDX(c, 77); }},
        {"Byte", [](ColumnMapOfRecord& m) { m.Byte(u"c", &ColumnMapRecord::u8, 7); },
         [](ColumnMapRecord& r, const char16_t* c) { r.u8 = CTable::READ_BYTE(c, u"c", 7); }},
        {"ByteWide", [](ColumnMapOfRecord& m) { m.ByteWide(u"c", &ColumnMapRecord::u16, 7); },
         [](ColumnMapRecord& r, const char16_t* c) { r.u16 = CTable::READ_BYTE(c, u"c", 7); }},
        {"Word", [](ColumnMapOfRecord& m) { m.Word(u"c", &ColumnMapRecord::u16, 777); },
         [](ColumnMapRecord& r, const char16_t* c) { r.u16 = CTable::READ_WORD(c, u"c", 777); }},
        {"WordWide", [](ColumnMapOfRecord& m) { m.WordWide(u"c", &ColumnMapRecord::u32, 777); },
         [](ColumnMapRecord& r, const char16_t* c) { r.u32 = CTable::READ_WORD(c, u"c", 777); }},
        {"Float", [](ColumnMapOfRecord& m) { m.Float(u"c", &ColumnMapRecord::f32, 2.5f); },
         [](ColumnMapRecord& r, const char16_t* c) { r.f32 = CTable::READ_FLOAT(c, u"c", 2.5f); }},
        {"Bool", [](ColumnMapOfRecord& m) { m.Bool(u"c", &ColumnMapRecord::flag, true); },
         [](ColumnMapRecord& r, const char16_t* c) { r.flag = CTable::READ_BOOL(c, u"c", true); }},
        {"Double", [](ColumnMapOfRecord& m) { m.Double(u"c", &ColumnMapRecord::f64, 4.25); },
         [](ColumnMapRecord& r, const char16_t* c) { r.f64 = CTable::READ_DOUBLE(c, u"c", 4.25); }},
        {"Char", [](ColumnMapOfRecord& m) { m.Char(u"c", &ColumnMapRecord::i8, -5); },
         [](ColumnMapRecord& r, const char16_t* c) { r.i8 = CTable::READ_CHAR(c, u"c", -5); }},
        {"Hex32", [](ColumnMapOfRecord& m) { m.Hex32(u"c", &ColumnMapRecord::u32, 0xABCDEF01); },
         [](ColumnMapRecord& r, const char16_t* c) { r.u32 = c[0] == u'@' ? 0xABCDEF01 : CTable::HexToDec(c); }},
        {"Hex16", [](ColumnMapOfRecord& m) { m.Hex16(u"c", &ColumnMapRecord::u16, 0xBEEF); },
         [](ColumnMapRecord& r, const char16_t* c) {
             // The hexadecimal value is cut to its low 16 bits: "DEADBEEF" is stored as 0xBEEF.
             r.u16 = static_cast<std::uint16_t>(c[0] == u'@' ? 0xBEEF : CTable::HexToDec(c));
         }},
        {"VectorElement x", [](ColumnMapOfRecord& m) { m.VectorElement(u"c", &ColumnMapRecord::vec, 0, 1.5f); },
         [](ColumnMapRecord& r, const char16_t* c) { r.vec.x = CTable::READ_FLOAT(c, u"c", 1.5f); }},
        {"VectorElement y", [](ColumnMapOfRecord& m) { m.VectorElement(u"c", &ColumnMapRecord::vec, 1, 1.5f); },
         [](ColumnMapRecord& r, const char16_t* c) { r.vec.y = CTable::READ_FLOAT(c, u"c", 1.5f); }},
        {"VectorElement z", [](ColumnMapOfRecord& m) { m.VectorElement(u"c", &ColumnMapRecord::vec, 2, 1.5f); },
         [](ColumnMapRecord& r, const char16_t* c) { r.vec.z = CTable::READ_FLOAT(c, u"c", 1.5f); }},
        {"Vector z", [](ColumnMapOfRecord& m) { m.Vector(u"a", u"b", u"c", &ColumnMapRecord::vec, 3.5f); },
         [](ColumnMapRecord& r, const char16_t* c) { r.vec.z = CTable::READ_FLOAT(c, u"c", 3.5f); }},
        {"Ignore", [](ColumnMapOfRecord& m) { m.Ignore(u"c"); }, [](ColumnMapRecord&, const char16_t*) {}},
        {"Custom",
         [](ColumnMapOfRecord& m) {
             // A custom reader's own return value is the result of the call, so it returns true to
             // meet the common check below.
             m.Custom(u"c", [](ColumnMapRecord& r, const char16_t* c) {
                 r.u8 = c[0] == u'1';
                 return true;
             });
         },
         [](ColumnMapRecord& r, const char16_t* c) { r.u8 = c[0] == u'1'; }},
    };
}

TEST(TableColumnMap, FieldStoresMatchTheCellParsers)
{
    // The cells sit on both sides of the limits: "200" and "255" for bytes, "65534" and "65535"
    // for words, "-128" and "127" for signed bytes. "1e39" is too large for a float but not for a
    // double.
    const char16_t* const cells[] = {u"@",     u"",      u"0",        u"1",     u"-1",   u"7",   u"200",
                                     u"255",   u"65534", u"65535",    u"70000", u"-128", u"127", u"1.75",
                                     u" 12ab", u"ff",    u"DEADBEEF", u"1e39",  u"-0",   u"x"};
    for (const ColumnMapKind& kind : columnMapKinds()) {
        // Every kind declares the same column, so each needs a map of its own; a shared one would
        // have its reader replaced.
        ColumnMapOfRecord map;
        kind.declare(map);
        const ColumnMapOfRecord::Reader* reader = map.Find(u"c");
        ASSERT_NE(reader, nullptr) << kind.name;
        for (const char16_t* cell : cells) {
            // Fresh records for every cell keep a value stored by an earlier cell from hiding a
            // missing store.
            ColumnMapRecord stored, expected;
            // The reader accepts each of these cells: out-of-range numbers turn into defaults and
            // are not failures.
            EXPECT_TRUE((*reader)(stored, cell));
            kind.expected(expected, cell);
            EXPECT_TRUE(columnMapSameBytes(stored, expected))
                << kind.name << " cell \"" << std::string(cell, cell + std::char_traits<char16_t>::length(cell))
                << "\"";
        }
    }
}

TEST(TableColumnMap, StringsPrefixesAndUnknownColumns)
{
    struct Texts {
        // The map is given no length, so the limit comes from the array member itself: three
        // characters and a terminator.
        char narrow[4] = {'z', 'z', 'z', 'z'};
        char16_t wide[4] = {u'z', u'z', u'z', u'z'};
    };
    CTableColumnMap<Texts> map;
    map.String(u"N", &Texts::narrow);
    map.StringW(u"W", &Texts::wide);
    map.AcceptPrefix(u"Extra_");
    Texts t;
    EXPECT_TRUE((*map.Find(u"N"))(t, u"abc"));
    EXPECT_STREQ(t.narrow, "abc");
    EXPECT_FALSE((*map.Find(u"N"))(t, u"abcd")); // no room for the terminator
    EXPECT_TRUE((*map.Find(u"W"))(t, u"xy"));
    EXPECT_EQ(std::u16string(t.wide), u"xy");
    // A name that merely starts with the accepted prefix gets a reader, which takes the cell and
    // returns true.
    ASSERT_NE(map.Find(u"Extra_7"), nullptr);
    EXPECT_TRUE((*map.Find(u"Extra_7"))(t, u"5"));
    // Null marks a column that is neither declared nor covered by a prefix, which lets a caller
    // tell it from one that is accepted.
    EXPECT_EQ(map.Find(u"Other"), nullptr);
}

TEST(TableColumnMap, LaterDeclarationReplacesEarlier)
{
    ColumnMapOfRecord map;
    map.Byte(u"c", &ColumnMapRecord::u8, 1);
    // The two declarations differ in member and default, so an "@" cell reveals which reader is in
    // place: 2 in the word member means the later one.
    map.Word(u"c", &ColumnMapRecord::u16, 2);
    ColumnMapRecord r;
    (*map.Find(u"c"))(r, u"@");
    EXPECT_EQ(r.u8, 0x33); // untouched: the byte reader is gone
    EXPECT_EQ(r.u16, 2);
}

} // namespace

// Text tables: lookups, map names, the binary form's failures, brand rewrite.
#include "shared/tables/MapNameTextTable.h"
#include "shared/tables/TextAllTable.h"
#include "shared/tables/TextTable.h"
#include "tests/shared/tables/TableTestSupport.h"

namespace {

using vyr_tables::CTableWriter;
using vyr_tables::TextData;

// Hands the table back even when the load fails, so a test can inspect what is left; the result
// itself goes to ok if one is given. Without bytes the serializer stays empty, which loads
// successfully.
std::unique_ptr<CTextAllTable> loadBinary(const std::vector<std::uint8_t>& bytes, bool* ok = nullptr)
{
    auto all = std::make_unique<CTextAllTable>();
    all->Create(65001);
    CQelSerializer s;
    if (!bytes.empty())
        s.In(bytes.data(), static_cast<int>(bytes.size()));
    const bool result = all->LoadFromBinary(s, false, false);
    if (ok)
        *ok = result;
    return all;
}

TEST(TableText, GetTextGivesEachRecordsOwnText)
{
    TextData data;
    data.categories[3] = {{1, "uno"}, {2, "dos"}, {4, ""}};
    auto all = loadBinary(CTableWriter::TextToBinary(data));
    CTextTable* items = all->GetTextTable(3);
    ASSERT_NE(items, nullptr);
    const std::wstring& first = items->GetText(1);
    const std::wstring& second = items->GetText(2);
    EXPECT_EQ(first, L"uno"); // not overwritten by the next call
    EXPECT_EQ(second, L"dos");
    // Index 3 is missing and index 4 has an empty text, yet both read as one space. The overload
    // with an output string returns false for either, which sets them apart from a real text.
    EXPECT_EQ(items->GetText(3), L" ");
    EXPECT_EQ(items->GetText(4), L" ");
    std::wstring out;
    EXPECT_FALSE(items->GetText(3, &out));
    EXPECT_EQ(out, L" ");
    EXPECT_FALSE(items->GetText(4, &out));
    EXPECT_TRUE(items->GetText(2, &out));
    EXPECT_EQ(out, L"dos");
}

TEST(TableText, MapNames)
{
    TextData data;
    // A name counts only once a semicolon closes it. Text 2 therefore still gives its sector but
    // not its area, text 7 gives no zone, and ";;;" holds three names that are empty but valid.
    data.categories[10] = {{1, "North;Harbour;Pier;"}, {2, "North;Harbour;Pier"}, {7, "North"}, {8, ";;;"}};
    auto all = loadBinary(CTableWriter::TextToBinary(data));
    CMapNameTextTable* names = all->GetMapNameTbl();
    ASSERT_NE(names, nullptr);
    std::wstring out;
    EXPECT_TRUE(names->GetAreaName(1, &out));
    EXPECT_EQ(out, L"Pier");
    EXPECT_EQ(names->GetZoneName(1), L"North");
    EXPECT_EQ(names->GetSectorName(1), L"Harbour");
    EXPECT_FALSE(names->GetAreaName(2, &out));
    EXPECT_EQ(out, L"Last Semicolon");
    EXPECT_TRUE(names->GetSectorName(2, &out));
    EXPECT_FALSE(names->GetZoneName(7, &out));
    EXPECT_EQ(out, L"TextTable::MapName Error : 7 Index is Wrong");
    EXPECT_TRUE(names->GetAreaName(8, &out));
    EXPECT_EQ(out, L"");
}

TEST(TableText, BrokenBinaryFailsTheWholeFile)
{
    bool ok = false;
    auto empty = loadBinary({}, &ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(empty->GetTextTable(0), nullptr);

    TextData data;
    data.categories[1] = {{1, "a"}};
    auto bytes = CTableWriter::TextToBinary(data);
    auto wrongCategory = bytes;
    // Byte 0 starts the category number, and byte 4 below starts the byte count of the part.
    wrongCategory[0] = 28;
    auto all = loadBinary(wrongCategory, &ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(all->GetTextTable(1), nullptr);

    auto shortPart = bytes;
    shortPart[4] += 10; // the part promises more bytes than remain
    all = loadBinary(shortPart, &ok);
    EXPECT_FALSE(ok);

    // A text whose count runs past its part fails that category and the file.
    data.categories[2] = {{1, "abc"}};
    auto overlong = CTableWriter::TextToBinary(data);
    // The last text is "abc": a two-byte count and three two-byte units, so the count starts 8
    // bytes from the end. It now promises 100 bytes where 6 remain, and the intact category 1 is
    // discarded along with the broken one.
    overlong[overlong.size() - 8] = 50; // count of the last text
    all = loadBinary(overlong, &ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(all->GetTextTable(1), nullptr);
}

TEST(TableText, XmlSkipsEmptyTextsAndRewritesBrands)
{
    TextData data;
    data.categories[0] = {{1, "Hola"}, {2, ""}, {3, "VYRG"}};
    auto all = std::make_unique<CTextAllTable>();
    all->Create(65001);
    CQelXMLDoc doc;
    doc.Create();
    ASSERT_TRUE(doc.LoadXML(CTableWriter::TextToXml(data).c_str()));
    ASSERT_TRUE(all->LoadFromXmlDoc(&doc, u"texts.xml"));
    CTextTable* actions = all->GetTextTable(0);
    EXPECT_EQ(actions->GetText(1), L"Hola");
    EXPECT_EQ(actions->FindData(2), nullptr); // empty cell: the row is skipped
    EXPECT_EQ(actions->GetText(3), L"VYR Aurelon");
    // The XML load makes a table for every category although only category 0 has rows, whereas the
    // empty binary file above leaves category 0 without one.
    for (int c = 0; c < CTextAllTable::TABLE_COUNT; ++c)
        EXPECT_NE(all->GetTextTable(c), nullptr);
}

TEST(TableText, BinaryRoundTrip)
{
    TextData data;
    data.categories[5] = {{9, "nueve"}, {3, "tr\xC3\xA9s"}};
    // This character lies above 0xFFFF, so it takes two units in the file but must come back as a
    // single wchar_t.
    data.categories[26] = {{1, "\xF0\x9F\x98\x80"}};
    const auto bytes = CTableWriter::TextToBinary(data);
    auto all = loadBinary(bytes);
    CQelSerializer out;
    ASSERT_TRUE(all->SaveToBinary(out));
    std::vector<std::uint8_t> saved(static_cast<std::size_t>(out.GetDataSize()));
    out.Out(saved.data(), static_cast<int>(saved.size()));
    // Comparing whole files checks the order of the records as well as their contents.
    EXPECT_EQ(saved, bytes);
    EXPECT_EQ(all->GetTextTable(26)->GetText(1), std::wstring(1, static_cast<wchar_t>(0x1F600)));
}

} // namespace

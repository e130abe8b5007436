// Language files as written to disk: entries, values on another line,
// repeated keys, and a file that is not there.
#include "VyrClient/Client/Main/protocol/core/CDisplayParser.h"
#include "VyrClient/Client/Main/protocol/core/CPacketTracer.h"

#include <gtest/gtest.h>

#include "tests/support/TempFolder.h"

namespace {

// Writes a small language file, reads it through CDisplayParser and checks which tokens end up in
// its map. A value counts when it stands on the same line as its key's equals sign, and of two
// entries for one key the later wins. The map survives a failed read, and a parser built on a file
// that isn't there starts empty.
TEST(DisplayParserTest, KeysTakeTheTextOnTheLineOfTheirEquals)
{
    TempFolder folder("vyr_display_", TempFolder::Stay);
    const std::string file = folder.File("local_data.dat");
    TempFolder::Write(file, "DST_HELLO = \"Hola, mundo\"\n"
                            "DST_LATER =\n"
                            "\"not a value\"\n"
                            "DST_TWICE = primero\n"
                            "DST_TWICE = segundo\n"
                            "DST_LAST = a b\n"
                            "DST_UTF8 = \"\xC3\xB1\"\n");
    CDisplayParser parser(file);
    const auto& data = parser.GetDataMap();
    EXPECT_EQ(data.at("DST_HELLO"), L"Hola, mundo");
    EXPECT_EQ(data.count("DST_LATER"), 0u);
    EXPECT_EQ(data.count("not a value"), 0u) << "a key without its equals stores nothing";
    EXPECT_EQ(data.at("DST_TWICE"), L"segundo");
    EXPECT_EQ(data.at("DST_LAST"), L"b") << "a further token on the line replaces the value";
    // The two UTF-8 bytes C3 B1 must decode to the single character U+00F1.
    EXPECT_EQ(data.at("DST_UTF8"), L"\u00F1");

    EXPECT_FALSE(parser.ParseUnicodeData(folder.File("missing.dat")));
    EXPECT_EQ(parser.GetDataMap().count("DST_HELLO"), 1u) << "a failed read keeps the map";
    CDisplayParser empty(folder.File("missing.dat"));
    EXPECT_TRUE(empty.GetDataMap().empty());
    CPacketTracer::CreateInstance();
    CPacketTracer::DeleteInstance();
}

} // namespace

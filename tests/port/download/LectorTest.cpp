// The JSON reader: values, numbers, strings, errors with their offsets, and
// the outside JSON parsing suite.
#include "tests/support/VyrTestPaths.h"
#include "port/download/ErrorDescarga.h"
#include "port/download/Lector.h"
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

using vyr::Json;
using vyr::Lector;

namespace {

// Returns the reader's message, or an empty string when the value reads. Just the first value is
// read, so text after it gives no error here, and an exception of another type leaves the function
// and fails the test.
std::string ErrorDe(const std::string& text)
{
    try {
        Lector l(text);
        l.Valor();
    } catch (const vyr::ErrorDescarga& e) {
        return e.what();
    }
    return "";
}

// A read error is not caught here, so it fails the calling test. The offset handed back is the one
// just past the value.
Json Read(const std::string& text, size_t* pos = nullptr)
{
    Lector l(text);
    Json v = l.Valor();
    if (pos)
        *pos = l.pos;
    return v;
}

} // namespace

TEST(Lector, ErrorsWithReasonAndPosition)
{
    const struct {
        const char* text;
        const char* error;
    } caseRows[] = {
        {"  \t\r\n", "JSON: fin inesperado en 5"},
        {"", "JSON: fin inesperado en 0"},
        {"-", "JSON: numero en 1"},
        {"+1", "JSON: valor inesperado en 0"},
        {".5", "JSON: valor inesperado en 0"},
        {"[1,]", "JSON: valor inesperado en 3"},
        {"{\"a\":1,}", "JSON: se esperaba cadena en 7"},
        {"trux", "JSON: valor inesperado en 0"},
        {"[1 2]", "JSON: se esperaba ',' o ']' en 3"},
        {"[1", "JSON: lista sin cerrar en 2"},
        {"{\"a\" 1}", "JSON: se esperaba ':' en 5"},
        {"{\"a\"", "JSON: se esperaba ':' en 4"},
        {"{\"a\":1", "JSON: objeto sin cerrar en 6"},
        {"{\"a\":1 ]", "JSON: se esperaba ',' o '}' en 7"},
        {"{1:2}", "JSON: se esperaba cadena en 1"},
        {"\"abc", "JSON: cadena sin cerrar en 4"},
        {"\"ab\\", "JSON: escape truncado en 4"},
        {"\"\\u12", "JSON: \\u truncado en 3"},
        {"\"\\u12g4\"", "JSON: \\u invalido en 6"},
        {"\"\\uD83D\"", "JSON: \\u sustituto suelto en 7"},
        {"\"\\uD83Dx\"", "JSON: \\u sustituto suelto en 7"},
        {"\"\\uD83D\\u0041\"", "JSON: \\u sustituto suelto en 13"},
        {"\"\\uDE00\"", "JSON: \\u sustituto suelto en 7"},
    };
    for (const auto& c : caseRows)
        EXPECT_EQ(ErrorDe(c.text), c.error) << c.text;
}

TEST(Lector, DepthAtMostThirtyTwo)
{
    EXPECT_EQ(Read(std::string(32, '[') + std::string(32, ']')).tipo, Json::List);
    std::string objects;
    // 31 objects with a member and the empty one inside them make 32 levels.
    for (int i = 0; i < 31; ++i)
        objects += "{\"a\":";
    objects += "{}" + std::string(31, '}');
    EXPECT_EQ(Read(objects).tipo, Json::Object);
    // The 33rd level fails where its leading white space begins.
    EXPECT_EQ(ErrorDe(std::string(33, '[') + std::string(33, ']')), "JSON: anidado en 32");
    std::string deep;
    for (int i = 0; i < 32; ++i)
        deep += "{\"a\":";
    // A plain value counts as a level too. Each opening is 5 characters long, so the 33rd level
    // begins at 32 * 5 = 160, the blank before the 1.
    deep += " 1" + std::string(32, '}');
    EXPECT_EQ(ErrorDe(deep), "JSON: anidado en 160");
    EXPECT_EQ(ErrorDe(std::string(100000, '[')), "JSON: anidado en 32");
}

// The value is held to the int64_t range, so 9223372036854775808 gives INT64_MAX. The integer flag
// is true in these rows for plain digits that fit; a sign, a fraction, an exponent or an overflow
// clears it, even for -0 and the exact INT64_MIN. LeerManifiesto refuses such numbers as sizes and
// totals.
TEST(Lector, NumbersKeepTheirLeadingInteger)
{
    const struct {
        const char* text;
        int64_t value;
        bool integer;
    } caseRows[] = {
        {"-0", 0, false},
        {"007", 7, true},
        {"1-2", 1, false},
        {"1.9", 1, false},
        {"2e3", 2, false},
        {"--5", 0, false},
        {"9223372036854775807", INT64_MAX, true},
        {"9223372036854775808", INT64_MAX, false},
        {"-9223372036854775808", INT64_MIN, false},
        {"-99999999999999999999", INT64_MIN, false},
        {"42", 42, true},
    };
    for (const auto& c : caseRows) {
        const Json v = Read(c.text);
        EXPECT_EQ(v.tipo, Json::Number) << c.text;
        EXPECT_EQ(v.numero, c.value) << c.text;
        EXPECT_EQ(v.integer, c.integer) << c.text;
    }
}

// The reader stops behind the literal without minding the next character. A caller that wants one
// value and nothing more must look at what follows pos.
TEST(Lector, LiteralsAsPrefix)
{
    size_t pos = 0;
    EXPECT_EQ(Read("truex", &pos).tipo, Json::Boolean);
    EXPECT_EQ(pos, 4u);
    EXPECT_EQ(Read("false", &pos).tipo, Json::Boolean);
    EXPECT_EQ(pos, 5u);
    EXPECT_EQ(Read(" null", &pos).tipo, Json::Null);
    EXPECT_EQ(pos, 5u);
}

TEST(Lector, EscapesAndRawBytes)
{
    EXPECT_EQ(Read("\"\\u00e9\"").texto, "\xC3\xA9");
    EXPECT_EQ(Read("\"\\u20ac\"").texto, "\xE2\x82\xAC");
    // 0x10000 + 0x3D * 0x400 + 0x200 = 0x1F600, which takes four bytes in UTF-8.
    EXPECT_EQ(Read("\"\\uD83D\\uDE00.txt\"").texto, "\xF0\x9F\x98\x80.txt") << "a surrogate pair is one code point";
    EXPECT_EQ(Read("\"\\udbff\\udfff\"").texto, "\xF4\x8F\xBF\xBF");
    EXPECT_EQ(Read("\"\\u0000\"").texto, std::string(1, '\0'));
    // A backslash before a character that has no escape of its own gives that character.
    EXPECT_EQ(Read("\"\\q\\\"\\\\\\/\\x\"").texto, "q\"\\/x");
    EXPECT_EQ(Read("\"\\b\\f\\n\\r\\t\"").texto, "\b\f\n\r\t");
    // A raw tab and a byte that is no UTF-8 pass through unchanged; LeerManifiesto is the one to
    // refuse them in a path.
    EXPECT_EQ(Read("\"a\tb\xFF\"").texto, "a\tb\xFF");
}

TEST(Lector, RepeatedKeysAreKeptInOrder)
{
    const Json v = Read("{\"a\": 1, \"b\": [true, null, \"x\"], \"a\": 2}");
    ASSERT_EQ(v.campos.size(), 3u);
    EXPECT_EQ(v.campos[0].first, "a");
    EXPECT_EQ(v.campos[2].first, "a");
    // Field gives the first of the repeated keys.
    EXPECT_EQ(v.Field("a")->numero, 1);
    const Json* b = v.Field("b");
    ASSERT_NE(b, nullptr);
    ASSERT_EQ(b->lista.size(), 3u);
    EXPECT_EQ(b->lista[0].tipo, Json::Boolean);
    EXPECT_EQ(b->lista[1].tipo, Json::Null);
    EXPECT_EQ(b->lista[2].texto, "x");
}

// Every case of the outside suite reads or fails with a reader message, never
// anything else; every case it marks as valid JSON reads with nothing left over.
TEST(Lector, JsonParsingSuite)
{
    const std::filesystem::path folder = std::filesystem::path(VYR_SHARED_DIR) / "testsuites/json/test_parsing";
    if (!std::filesystem::is_directory(folder))
        GTEST_SKIP() << "sin " << folder;
    int valid = 0;
    for (const auto& e : std::filesystem::directory_iterator(folder)) {
        std::ifstream f(e.path(), std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(f)), {});
        const std::string name = e.path().filename().string();
        std::string error;
        size_t pos = 0;
        try {
            Lector l(text);
            l.Valor();
            pos = l.pos;
        } catch (const vyr::ErrorDescarga& ex) {
            error = ex.what();
        }
        // An accepted text leaves the error empty, which is fine for the cases not marked valid:
        // the reader takes some texts that strict JSON forbids, such as 007.
        if (!error.empty()) {
            EXPECT_EQ(error.rfind("JSON: ", 0), 0u) << name;
        }
        if (name.rfind("y_", 0) == 0) {
            EXPECT_EQ(error, "") << name;
            // The reader leaves blanks after the value unread, so they are allowed here.
            EXPECT_EQ(text.find_first_not_of(" \t\r\n", pos), std::string::npos) << name;
            ++valid;
        }
    }
    // An empty or renamed set of cases would otherwise pass without testing anything.
    EXPECT_GT(valid, 50);
}

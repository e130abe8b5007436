// The XML decoding and well-formedness check against xmllint over real and
// broken files, and the MSXML positions of the errors.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "shared/xml/IXMLDOMDocument.h"
#include "shared/xml/IXMLDOMParseError.h"
#include "shared/xml/VyrXmlDecode.h"
#include "shared/xml/VyrXmlVerificador.h"
#include "tests/support/TempFolder.h"
#include "tests/support/SkipUnlessInstalled.h"

namespace {

namespace fs = std::filesystem;

// Checks three layers with tables of small documents: the decoding of file bytes to UTF-8, the
// well-formedness check on that text, and a whole document load. The load test writes each case to
// a file and compares the verdict with xmllint's and the reason with the table's. The decoder and
// checker tests skip the file and call DecodificarArchivo or Verificador directly, which lets them
// compare line, position and source line too. The last tests pass a FlatTable to the checker,
// which gathers rows and cells in the same pass, and ask Flat whether the document was simple
// enough for that. Utf16 makes the UTF-16 inputs, byte order mark included.
std::string Utf16(const std::u16string& s, bool bigEndian)
{
    std::string out = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (char16_t u : s) {
        // Each unit is split and written in the chosen order: U+4E2D gives 4E 2D in big-endian and
        // 2D 4E in little-endian. A character beyond U+FFFF is already two units in the input, so
        // its surrogates pass through one by one.
        char hi = char(u >> 8), lo = char(u & 0xFF);
        out += bigEndian ? hi : lo;
        out += bigEndian ? lo : hi;
    }
    return out;
}

struct XmlCase {
    // Also becomes the file's name inside a single-quoted shell command, so it must hold no quote
    // or slash.
    const char* name;
    // A std::string and not a C string, because the UTF-16 cases contain zero bytes.
    std::string bytes;
    const char* reason; // nullptr: well-formed
};

// The reason doubles as the verdict expected of both xmllint and the loader, so a document on
// which the two differ has no place in this table. The cases with many attributes repeat a name
// from before and from after the eighth attribute, and also reuse names on a child element, which
// is no duplicate.
std::vector<XmlCase> Cases()
{
    return {
        {"utf8_decl", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<a x=\"1\"><b>t\xC3\xA9</b></a>\n", nullptr},
        {"utf8_bom", "\xEF\xBB\xBF<?xml version=\"1.0\"?><a>\xED\x95\x9C</a>", nullptr},
        {"utf16le_bom", Utf16(u"<?xml version=\"1.0\" encoding=\"UTF-16\"?><a b=\"\u00e9\">\U0001F600</a>", false),
         nullptr},
        {"utf16be_bom", Utf16(u"<?xml version=\"1.0\" encoding=\"UTF-16\"?><a>\u4e2d</a>", true), nullptr},
        {"latin1", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a>\xE9</a>", nullptr},
        {"entities", "<a t=\"&lt;&amp;&#65;&#x42;\">&gt;&quot;&apos;&#9;</a>", nullptr},
        {"cdata", "<a><![CDATA[<x> & ]] >]]></a>", nullptr},
        {"comment_pi", "<?xml version=\"1.0\"?><!-- c --><?pi data?><a/><!-- after -->\n", nullptr},
        {"doctype", "<!DOCTYPE a [ <!ELEMENT a (#PCDATA)> ]><a>x</a>", nullptr},
        {"ws_after_root", "<a/>\n \t\r\n", nullptr},
        {"truncated", "<a><b>text", "The following tags were not closed."},
        {"truncated_tag", "<a></a", "Unexpected end of input."},
        {"mismatched", "<a><b></a></b>", "End tag does not match the start tag."},
        {"undefined_entity", "<a>&nbsp;</a>", "Reference to undefined entity."},
        {"two_roots", "<a/><b/>", "Only one top level element is allowed in an XML document."},
        {"text_top", "<a/>x", "Invalid at the top level of the document."},
        {"empty", "", "XML document must have a top level element."},
        {"comment_open", "<a><!-- x</a>", "A comment was not closed."},
        {"comment_dashes", "<a><!-- a -- b --></a>",
         "A string literal was expected, but no opening quote character was found."},
        {"unquoted", "<a x=1/>", "A string literal was expected, but no opening quote character was found."},
        {"duplicate", "<a x=\"1\" x=\"2\"/>", "Duplicate attribute."},
        {"many_attributes",
         "<a a1=\"1\" a2=\"1\" a3=\"1\" a4=\"1\" a5=\"1\" a6=\"1\" a7=\"1\" a8=\"1\" a9=\"1\" "
         "a10=\"1\" a11=\"1\"><b a1=\"1\" a11=\"1\"/></a>",
         nullptr},
        {"duplicate_past_eight",
         "<a a1=\"1\" a2=\"1\" a3=\"1\" a4=\"1\" a5=\"1\" a6=\"1\" a7=\"1\" a8=\"1\" a9=\"1\" "
         "a10=\"1\" a2=\"2\"/>",
         "Duplicate attribute."},
        {"duplicate_of_ninth",
         "<a a1=\"1\" a2=\"1\" a3=\"1\" a4=\"1\" a5=\"1\" a6=\"1\" a7=\"1\" a8=\"1\" a9=\"1\" "
         "a10=\"1\" a9=\"2\"/>",
         "Duplicate attribute."},
        {"lt_in_attr", "<a x=\"<\"/>", "The character '<' cannot be used in an attribute value."},
        {"cdata_end", "<a>]]></a>", "The literal string ']]>' is not allowed in element content."},
        {"bad_utf8", "<a>\xC0\x80</a>", "An invalid character was found in text content."},
        {"nul_ref", "<a>&#0;</a>", "Invalid character reference."},
        {"surrogate_ref", "<a>&#xD800;</a>", "Invalid character reference."},
        {"upper_x_ref", "<a>&#X41;</a>", "Invalid character in character reference."},
        {"decl_late", "\n<?xml version=\"1.0\"?><a/>", "Invalid xml declaration."},
        {"decl_order", "<?xml encoding=\"UTF-8\" version=\"1.0\"?><a/>", "Required attribute 'version' is missing."},
        {"no_ws", "<a b=\"1\"c=\"2\"/>", "Missing whitespace."},
        {"no_equals", "<a b \"1\"/>", "Missing equals sign between attribute and attribute value."},
        {"cdata_open", "<a><![CDATA[x</a>", "A CDATA section was not closed."},
        {"bad_name", "<1a/>", "A name was started with an invalid character."},
        {"ref_space", "<a>&amp </a>", "Whitespace is not allowed at this location."},
        {"end_only", "</a>", "Incorrect document syntax."},
        {"cdata_outside", "<a/><![CDATA[y]]>", "Cannot have a CDATA section outside of the root element."},
        {"late_doctype", "<a/><!DOCTYPE a>", "Cannot have a DTD declaration outside of a DTD."},
        {"control", "<a>\x01</a>", "An invalid character was found in text content."},
        {"utf16_no_bom", "<?xml version=\"1.0\" encoding=\"utf-16\"?><a/>",
         "System does not support the specified encoding."},
        {"empty_tag_slash", "<a/ >", "Expected '>'."},
    };
}

class XmlAgainstXmllint : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // std::system gives 0 only when the shell found xmllint and it ended well, so a missing
        // program and a broken one are treated alike.
        VYR_SKIP_UNLESS_INSTALLED(std::system("xmllint --version >/dev/null 2>&1") == 0, "xmllint not installed");
    }
    TempFolder m_tmp{"vyr_xmlcheck_", TempFolder::Stay};
    // Depends on m_tmp being declared first, since members are initialised in that order.
    const fs::path& m_dir = m_tmp.Path();
};

TEST_F(XmlAgainstXmllint, AcceptsWhatXmllintAcceptsAndRejectsWithTheMsxmlText)
{
    for (const XmlCase& testCase : Cases()) {
        SCOPED_TRACE(testCase.name);
        fs::path path = m_dir / (std::string(testCase.name) + ".xml");
        // Binary mode keeps the bytes as the table has them, and the unnamed stream closes the
        // file before xmllint and the loader open it.
        std::ofstream(path, std::ios::binary) << testCase.bytes;

        // Only the exit status matters, so the output is thrown away; --nonet keeps xmllint from
        // fetching anything over the network.
        std::string order = "xmllint --noout --nonet '" + path.string() + "' >/dev/null 2>&1";
        bool xmllintAccepts = std::system(order.c_str()) == 0;
        EXPECT_EQ(xmllintAccepts, testCase.reason == nullptr) << "the table disagrees with xmllint";

        IXMLDOMDocument* doc = IXMLDOMDocument::Crear();
        VARIANT_BOOL success = 0;
        HRESULT hr = doc->load(VyrXmlVariant(path.c_str()), &success);
        IXMLDOMParseError* error = nullptr;
        // The error object is there after a successful load too; its reason is then empty, as the
        // last branch below expects.
        ASSERT_EQ(doc->get_parseError(&error), S_OK);
        wchar_t* reason = nullptr;
        error->get_reason(&reason);
        // Copied to a std::string before the next line frees the buffer it is read from.
        std::string reasonText = VyrXmlW2A(reason);
        SysFreeString(reason);
        error->Release();
        doc->Release();

        if (testCase.reason) {
            // S_FALSE counts as a success code for the SUCCEEDED macro, so a caller has to compare
            // with S_OK or look at the success flag to notice a malformed file.
            EXPECT_EQ(hr, S_FALSE);
            EXPECT_EQ(success, 0);
            EXPECT_EQ(reasonText, testCase.reason);
        } else {
            EXPECT_EQ(hr, S_OK);
            EXPECT_EQ(success, VARIANT_TRUE);
            EXPECT_EQ(reasonText, "");
        }
    }
}

std::string Decoded(const std::string& bytes)
{
    std::string text;
    vyrxml::ErrorXml error;
    // A failure here is recorded but does not stop the test; the caller then compares whatever
    // text was left.
    EXPECT_TRUE(
        vyrxml::DecodificarArchivo({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()}, text, error));
    return text;
}

TEST(VyrXmlDecode, Utf16SurrogatesPairedOrAlone)
{
    // The length is given because the literal holds zero bytes. It is split before the "a" because
    // that letter is a hex digit and would otherwise be read as part of \xD8.
    std::string le("\xFF\xFE<\0\x3D\xD8\x00\xDE\x00\xD8"
                   "a\0",
                   12);
    // D83D DE00 is a pair: 10000 + (3D << 10) + 200 = 1F600 in hex, four bytes in UTF-8. D800 has
    // no partner, since a plain letter follows, and is written on its own as ED A0 80 instead of
    // failing the decoding.
    EXPECT_EQ(Decoded(le), "<\xF0\x9F\x98\x80\xED\xA0\x80"
                                "a");
    std::string be("\xFE\xFF\0<\xD8\x3D\xDE\x00\0", 9); // odd last byte is ignored
    EXPECT_EQ(Decoded(be), "<\xF0\x9F\x98\x80");
    // One byte after the mark is less than a unit, so the result is empty text and still a
    // success.
    EXPECT_EQ(Decoded(std::string("\xFF\xFE<", 3)), "");
}

TEST(VyrXmlDecode, DeclaredEncodings)
{
    // The byte 80 becomes U+0080, the code point of the same number, and not the euro sign that
    // windows-1252 has there.
    EXPECT_EQ(Decoded("<?xml version=\"1.0\" encoding=\"windows-1252\"?><a>\x80</a>"),
              "<?xml version=\"1.0\" encoding=\"windows-1252\"?><a>\xC2\x80</a>");
    // The two-byte EUC-KR character comes out as a single U+FFFD, and the declaration itself stays
    // as written.
    EXPECT_EQ(Decoded("<?xml version='1.0' encoding='EUC-KR'?><a>\xB0\xA1</a>"),
              "<?xml version='1.0' encoding='EUC-KR'?><a>\xEF\xBF\xBD</a>");
    EXPECT_EQ(Decoded("\xEF\xBB\xBF<a/>"), "<a/>");
    // The encoding name must stand inside the declaration, else the text is UTF-8.
    EXPECT_EQ(Decoded("<?xml version='1.0'?><a encoding='latin1'/>"),
              "<?xml version='1.0'?><a encoding='latin1'/>");
    // So must its quotes: one after the declaration's end names nothing.
    EXPECT_EQ(Decoded("<?xml version='1.0' encoding?><a b='latin1'>\xC3\xA9</a>"),
              "<?xml version='1.0' encoding?><a b='latin1'>\xC3\xA9</a>");
    // Without a closing quote of its own, the name would run on to the quote in b='x', past the
    // end of the declaration. It is dropped and the bytes are kept as UTF-8.
    EXPECT_EQ(Decoded("<?xml version='1.0' encoding='latin1?><a b='x'>\xC3\xA9</a>"),
              "<?xml version='1.0' encoding='latin1?><a b='x'>\xC3\xA9</a>");
    // With a proper declaration the same two bytes are two Latin-1 characters, so each grows to
    // two bytes in UTF-8.
    EXPECT_EQ(Decoded("<?xml version='1.0' encoding='latin1'?><a>\xC3\xA9</a>"),
              "<?xml version='1.0' encoding='latin1'?><a>\xC3\x83\xC2\xA9</a>");
}

TEST(VyrXmlDecode, UnknownEncodingAndBadUtf8Positions)
{
    // Positions count bytes from 1 and point at the first byte of the bad sequence. In "  <b>x"
    // six bytes come before C0, hence 7. The source line loses its \n but keeps a \r, and holds
    // the raw bytes. An unsupported encoding is placed at the start of the file.
    struct {
        std::string bytes;
        const char* reason;
        int64_t line, position;
        const char* source;
    } caseRows[] = {
        {"<?xml version=\"1.0\" encoding=\"utf-16\"?>\n<a/>", "System does not support the specified encoding.", 1, 1,
         "<?xml version=\"1.0\" encoding=\"utf-16\"?>"},
        {"<a>\n  <b>x\xC0y</b>\r\n</a>", "An invalid character was found in text content.", 2, 7, "  <b>x\xC0y</b>\r"},
        {"<a>\xE4\xB8</a>", "An invalid character was found in text content.", 1, 4, "<a>\xE4\xB8</a>"},
        {"<a>\xF0\x9F\x98", "An invalid character was found in text content.", 1, 4, "<a>\xF0\x9F\x98"},
    };
    for (const auto& c : caseRows) {
        // Starts with some content, so that the check for empty text below proves a failed
        // decoding clears it.
        std::string text = "sin tocar";
        vyrxml::ErrorXml error;
        EXPECT_FALSE(vyrxml::DecodificarArchivo({reinterpret_cast<const uint8_t*>(c.bytes.data()), c.bytes.size()},
                                                text, error));
        EXPECT_TRUE(text.empty());
        EXPECT_EQ(error.reason, c.reason);
        EXPECT_EQ(error.linea, c.line);
        EXPECT_EQ(error.posicion, c.position);
        EXPECT_EQ(error.source, c.source);
    }
}

// The check reads ASCII eight bytes at a time: a bad byte is found at every
// place of a block, after a good sequence in the same block or not.
TEST(VyrXmlDecode, BadUtf8FoundAtEveryPlaceOfABlock)
{
    for (const std::string before : {"", "\xC3\xA9", "\xED\x95\x9C"}) {
        // Twenty lengths move the bad byte through every place of an eight-byte block more than
        // twice, and the sequences of zero, two and three bytes before it shift the start.
        for (size_t fill = 0; fill < 20; ++fill) {
            const std::string bytes = "<a>" + before + std::string(fill, 'x') + "\xFF" + "yyyyyyyyyy</a>";
            // The 3 is the length of "<a>". With a two-byte sequence and five x's the bad byte is
            // at offset 3 + 2 + 5 = 10, reported as position 11.
            const size_t offset = 3 + before.size() + fill;
            std::string text;
            vyrxml::ErrorXml error;
            EXPECT_FALSE(vyrxml::DecodificarArchivo({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()},
                                                    text, error));
            EXPECT_EQ(error.posicion, static_cast<int64_t>(offset + 1)) << before.size() << " " << fill;
        }
    }
}

TEST(VyrXmlVerificar, ErrorPositionsAndSourceLines)
{
    struct {
        const char* text;
        const char* reason;
        int64_t line, position;
        const char* source;
    } caseRows[] = {
        {"<a>\n<b/>\n<c>&nbsp;</c>\n</a>", "Reference to undefined entity.", 3, 4, "<c>&nbsp;</c>"},
        {"<a>\n<b/>\nxxxx<c x=1/>\n</a>", "A string literal was expected, but no opening quote character was found.", 3,
         10, "xxxx<c x=1/>"},
        {"<a/>\n  text", "Invalid at the top level of the document.", 1, 5, "<a/>"},
        {"<a>\n</b>", "End tag does not match the start tag.", 2, 3, "</b>"},
        {"<a>", "The following tags were not closed.", 0, 0, ""},
        {"", "XML document must have a top level element.", 0, 0, ""},
        {"<a>abc&#x;</a>", "Invalid character in character reference.", 1, 4, "<a>abc&#x;</a>"},
        {"<a x='&#1;'/>", "Invalid character reference.", 1, 10, "<a x='&#1;'/>"},
        {"<a x='&#q;'/>", "Invalid character in character reference.", 1, 9, "<a x='&#q;'/>"},
        {"<a>x</a>\n<", "Only one top level element is allowed in an XML document.", 2, 2, "<"},
        {"<a", "Unexpected end of input.", 1, 3, "<a"},
        // Elements of plain text, the cells of a table file.
        {"<a><b>x</c></a>", "End tag does not match the start tag.", 1, 10, "<a><b>x</c></a>"},
        {"<a><bc>x</b></a>", "End tag does not match the start tag.", 1, 11, "<a><bc>x</b></a>"},
        {"<a><b>x</bc></a>", "End tag does not match the start tag.", 1, 10, "<a><b>x</bc></a>"},
        {"<a><b>x</b></a", "Unexpected end of input.", 1, 15, "<a><b>x</b></a"},
        {"<a><b>x</b>", "The following tags were not closed.", 0, 0, ""},
        {"<a><b>x&amp;</b><c>]]></c></a>", "The literal string ']]>' is not allowed in element content.", 1, 20,
         "<a><b>x&amp;</b><c>]]></c></a>"},
        // A bad reference in an attribute is placed at the last character data.
        {"<a><b>xy</b><c d='&#q;'/></a>", "Invalid character in character reference.", 1, 7,
         "<a><b>xy</b><c d='&#q;'/></a>"},
        {"<a>\n<b></b><c d='&#q;'/></a>", "Invalid character in character reference.", 1, 4, "<a>"},
        {"<a>\n    <b>xy</b>    <c d='&#q;'/></a>", "Invalid character in character reference.", 2, 14,
         "    <b>xy</b>    <c d='&#q;'/></a>"},
        // End tags against the open element's name, a part of it, and more than it.
        {"<a>\n        <b>x</b>\n        <c>y</bc></a>", "End tag does not match the start tag.", 3, 15,
         "        <c>y</bc></a>"},
        {"<abc><b>1</b></abcd>", "End tag does not match the start tag.", 1, 16, "<abc><b>1</b></abcd>"},
        {"<abc></abc", "Unexpected end of input.", 1, 11, "<abc></abc"},
    };
    // The pass that collects a table's rows and cells finds the same errors.
    for (const auto& c : caseRows)
        for (bool picksUp : {false, true}) {
            SCOPED_TRACE(std::string(c.text) + (picksUp ? " (collecting)" : ""));
            // New for each pass, so that nothing left by the plain pass can satisfy the checks of
            // the collecting one.
            vyrxml::ErrorXml error;
            vyrxml::FlatTable table;
            // A null table asks for the check alone; with a table the same checker also collects.
            EXPECT_FALSE(vyrxml::Verificador(c.text, error, picksUp ? &table : nullptr).Verificar());
            EXPECT_EQ(error.reason, c.reason);
            EXPECT_EQ(error.linea, c.line);
            EXPECT_EQ(error.posicion, c.position);
            EXPECT_EQ(error.source, c.source);
        }
}

TEST(VyrXmlVerificar, AcceptsWhatTheGameWrites)
{
    // Covers whitespace, even a line break, between an end tag's name and its '>', and a byte
    // order mark still in the text, which the check accepts by itself without the decoder.
    const char* good[] = {
        "<a>&#9;&#x10FFFF;</a>",
        "\xEF\xBB\xBF<?xml version=\"1.0\"?>\r\n<a/>",
        "<?xml-stylesheet href='x'?><a/>",
        "<dataroot><t a=\"1\" b='2'>\xED\x95\x9C\xEA\xB8\x80</t></dataroot>",
        "<a><b>x</b ><c>y</c\n>\n<d></d><e>\t</e></a>",
    };
    for (const char* t : good) {
        vyrxml::ErrorXml error;
        EXPECT_TRUE(vyrxml::Verificar(t, error)) << t << ": " << error.reason;
        EXPECT_TRUE(error.reason.empty());
    }
    vyrxml::ErrorXml error;
    // Unicode ends at 10FFFF, accepted in the first document above; this is the next number.
    EXPECT_FALSE(vyrxml::Verificar("<a>&#x110000;</a>", error)) << "beyond Unicode";
}

// The rows and cells of a table document, with what the parse would keep of
// them: names, the character data of each cell as written, empty cells.
TEST(VyrXmlVerificar, CollectsTheRowsAndCellsOfATable)
{
    const std::string text = "\xEF\xBB\xBF<?xml version=\"1.0\" encoding='UTF-8' ?>\r\n"
                              "<dataroot xmlns:od=\"urn:x\">\r\n"
                              " <T>\r\n  <F1>x</F1>\r\n  <F2 k='v'> y ]> </F2><F3/><F4></F4>\t<F5>  </F5>\r\n </T>\r\n"
                              " <T/>\n <U><F1>\xC3\xB1</F1></U>\n<V>  </V></dataroot>\n";
    vyrxml::ErrorXml error;
    vyrxml::FlatTable table;
    vyrxml::Verificador checker(text, error, &table);
    ASSERT_TRUE(checker.Verificar()) << error.reason;
    // Asked after Verificar has run: being well-formed and being a flat table are two separate
    // answers.
    ASSERT_TRUE(checker.Flat());
    EXPECT_EQ(table.root, "dataroot");
    ASSERT_EQ(table.filas.size(), 4u);
    // Both rows named T stay separate, in document order. A cell keeps its text untrimmed, even
    // when it is only spaces, and <F3/> and <F4></F4> both give an empty one. Whitespace directly
    // inside a row is no cell, so V has none. Attributes are not collected, but neither do they
    // stop a document from being flat.
    const std::vector<std::pair<std::string, std::vector<std::string>>> wanted = {
        {"T", {"x", " y ]> ", "", "", "  "}}, {"T", {}}, {"U", {"\xC3\xB1"}}, {"V", {}}};
    for (size_t f = 0; f < wanted.size(); ++f) {
        EXPECT_EQ(table.filas[f].nombre, wanted[f].first);
        // Fatal, because the loop below takes its count from the expected cells and would index
        // past this row's own.
        ASSERT_EQ(table.filas[f].celdas, wanted[f].second.size()) << f;
        // All rows share one vector of cells; a row holds the index of its first and how many
        // follow from there.
        for (size_t c = 0; c < wanted[f].second.size(); ++c)
            EXPECT_EQ(table.Text(table.celdas[table.filas[f].firstCell + c]), wanted[f].second[c]) << f << ' ' << c;
    }
}

// Documents that are more than rows and cells of plain text: well-formed,
// but left to the full parse.
TEST(VyrXmlVerificar, LeavesOtherDocumentsToTheParse)
{
    // Each of these has something that cells copied as written would lose or get wrong: a
    // reference still to be replaced, a \r that XML reads as a line break, CDATA, nested elements,
    // text beside elements, or nodes outside the root. The last few have a declaration that
    // Verificar lets pass but Flat does not. An attribute on a cell is not the cause, since the
    // table above has one.
    const char* others[] = {
        "<d><r><!-- c --><c>1</c></r></d>",
        "<d><r><c>a&amp;b</c></r></d>",
        "<d><r><c>&#65;</c></r></d>",
        "<d><r><c><![CDATA[1]]></c></r></d>",
        "<d><r><c>a\rb</c></r></d>",
        "<d><r><c k='1'>a\rb</c></r></d>",
        "<d><r><c><i>1</i></c></r></d>",
        "<d><r><c k='1'><i/></c></r></d>",
        "<d><r>texto<c>1</c></r></d>",
        "<d><r>texto</r></d>",
        "<d>texto<r/></d>",
        "<?pi x?><d/>",
        "<d/><!-- after -->",
        "<!DOCTYPE d><d/>",
        "<?xml version=1.0?><d/>",
        "<?xml version=\"1.0\"encoding=\"UTF-8\"?><d/>",
        "<?xml version=\"1.0?><d/>",
        "<?xml version=\"1&amp;\"?><d/>",
    };
    for (const char* t : others) {
        vyrxml::ErrorXml error;
        vyrxml::FlatTable table;
        vyrxml::Verificador checker(t, error, &table);
        // Not flat is no error: the document still passes the check, so a caller must ask Flat
        // before it uses the table.
        EXPECT_TRUE(checker.Verificar()) << t << ": " << error.reason;
        EXPECT_FALSE(checker.Flat()) << t;
    }
}

} // namespace

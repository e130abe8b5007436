// The quick pass against the full ones it stands in for (the decoding's
// UTF-8 pass and the well-formedness check): it accepts only what they
// accept, and a file load it refuses reports their error, place and line.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "shared/xml/IXMLDOMDocument.h"
#include "shared/xml/IXMLDOMParseError.h"
#include "shared/xml/VyrXmlDecode.h"
#include "shared/xml/VyrXmlQuickCheck.h"
#include "shared/xml/VyrXmlVerificador.h"
#include "tests/support/TempFolder.h"

namespace {

struct Verdict {
    bool ok = false;
    vyrxml::ErrorXml error;
};

// The decoding, then the full check, as a file load ran them before the quick pass.
Verdict FullPasses(const std::string& bytes)
{
    Verdict v;
    std::string text;
    if (!vyrxml::DecodificarArchivo({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()}, text, v.error))
        return v;
    v.ok = vyrxml::Verificador(text, v.error).Verificar();
    return v;
}

// Malformed files, most of them refused for a byte the quick pass reads in
// its own loops (names, values, text, the bodies it searches through).
const std::vector<std::string>& Refused()
{
    static const std::vector<std::string> cases = {
        "<a\xC3>x</a\xC3>",
        "<a b=\"\xE9\"/>",
        "<a b='x\xED\x95'/>",
        "<a><![CDATA[\xFF]]></a>",
        "<!-- \xC0\x80 --><a/>",
        "<?pi \xF5\x80\x80\x80?><a/>",
        "<?xml version=\"1.0\xE9\"?><a/>",
        "<a>&nbsp;\xFF</a>",
        "<a>text \xE4\xB8</a>",
        "<a/>\xE4\xB8",
        "<a>x</a\xFF>",
        "<a>\xED\x95\x9C</b>",
        "<a>x</a\xED\x95\x9C>",
        "<r><a>x</a\xED\x95\x9C></r>",
        "<\xED\x95\x9C>x</\xED\x95>",
        "<a x=\"1\" x=\"2\"/>",
        "<a" +
            [] {
                std::string attributes;
                for (int i = 0; i < 17; ++i)
                    attributes += " k" + std::to_string(i) + "='1'";
                return attributes + " k3='2'";
            }() +
            "/>",
        "<a>&#xD800;</a>",
        "<a>&#0;</a>",
        "<a>&#1114112;</a>",
        "<a>&am;</a>",
        "<a>&amp</a>",
        "<a>]]></a>",
        "<a>\x01</a>",
        "<a b='<'/>",
        "<a><b>x</b></a><c/>",
        "<a/>text",
        "<a><!-- x -- y --></a>",
        "<?XmL version='1.0'?><a/>",
        "<a><![CDATA[x</a>",
        "<a>x</a >\n<",
        "<a b=\"1\"c=\"2\"/>",
        "<a/ >",
        "\xEF\xBB\xBF<?xml version=\"1.0\"?>\r\n<a>\r\n  <b>\xC3</b>\r\n</a>",
        "<dataroot>\n  <Row>\n    <Cell>1</Cell>\n    <Cell>2</Cel>\n  </Row>\n</dataroot>\n",
    };
    return cases;
}

TEST(VyrXmlQuickCheck, RefusesWhatTheFullPassesRefuse)
{
    for (const std::string& bytes : Refused()) {
        SCOPED_TRACE(bytes);
        const Verdict full = FullPasses(bytes);
        EXPECT_FALSE(full.ok) << "the table holds a file the full passes accept";
        EXPECT_FALSE(vyrxml::QuickCheck(bytes));
    }
}

// A load of each malformed file reports the error the full passes find, on
// the same line; the check of a text, with its place and source line too.
TEST(VyrXmlQuickCheck, ALoadReportsTheFullPassesError)
{
    TempFolder folder("vyr_quickcheck_", TempFolder::Stay);
    int n = 0;
    for (const std::string& bytes : Refused()) {
        SCOPED_TRACE(bytes);
        const vyrxml::ErrorXml want = FullPasses(bytes).error;
        const std::filesystem::path path = folder.Path() / ("case" + std::to_string(n++) + ".xml");
        std::ofstream(path, std::ios::binary) << bytes;
        IXMLDOMDocument* doc = IXMLDOMDocument::Crear();
        VARIANT_BOOL success = 0;
        EXPECT_EQ(doc->load(VyrXmlVariant(path.c_str()), &success), S_FALSE);
        EXPECT_EQ(success, 0);
        IXMLDOMParseError* error = nullptr;
        ASSERT_EQ(doc->get_parseError(&error), S_OK);
        wchar_t* reason = nullptr;
        int line = 0;
        error->get_reason(&reason);
        error->get_line(&line);
        EXPECT_EQ(VyrXmlW2A(reason), want.reason);
        EXPECT_EQ(line, want.linea);
        SysFreeString(reason);
        error->Release();
        doc->Release();

        vyrxml::ErrorXml checked;
        vyrxml::ErrorXml full;
        EXPECT_EQ(vyrxml::Verificar(bytes, checked), vyrxml::Verificador(bytes, full).Verificar());
        EXPECT_EQ(checked.reason, full.reason);
        EXPECT_EQ(checked.source, full.source);
        EXPECT_EQ(checked.linea, full.linea);
        EXPECT_EQ(checked.posicion, full.posicion);
    }
}

// Every prefix of some documents, every one with a byte left out and every
// one with a byte put in another's place: the quick pass accepts exactly
// what the full passes accept, but for what it leaves to them.
TEST(VyrXmlQuickCheck, JudgesAsTheFullPassesOnEveryEdit)
{
    const std::string seeds[] = {
        "\xEF\xBB\xBF<?xml version=\"1.0\"?>\n<dataroot>\n  <ItemTable>\n    <Index>7</Index>\n"
        "    <Name>Espada &amp; escudo \xED\x95\x9C</Name>\n    <Note kind=\"a\" level='3'><![CDATA[<raw> ]]></Note>\n"
        "  </ItemTable>\n  <ItemTable/>\n</dataroot>\n",
        "<?pi x?><!-- c --><a x='&lt;&#65;&#x42;' y=\"\xC3\xB1\"><b>t</b ><\xC3\xA9 z='1'>&gt;&quot;&apos;</\xC3\xA9>"
        "<c/>\t\r\n</a><!-- after -->",
        "<r><a>x</a><ab>y</ab><a.b-c:d_e>z</a.b-c:d_e><e>]</e><f>]]</f><g>&#9;&#x10FFFF;</g></r>",
    };
    const char replacements[] = {'<',    '>', '&', '/', ']', '"', '\'', '=',  ' ',  '\x01', '\x80', '\xC3',
                                 '\xE0', 'x', ';', '#', '-', '?', '!',  '\n', '\0', 'a',    '1',    ':'};
    size_t accepted = 0, edits = 0;
    auto judge = [&](const std::string& text) {
        ++edits;
        const bool full = FullPasses(text).ok;
        const bool quick = vyrxml::QuickCheck(text);
        if (quick)
            ++accepted;
        EXPECT_EQ(quick, full) << "'" << text << "'";
    };
    for (const std::string& seed : seeds) {
        judge(seed);
        for (size_t i = 0; i < seed.size(); ++i) {
            judge(seed.substr(0, i));
            judge(seed.substr(0, i) + seed.substr(i + 1));
            for (char c : replacements)
                if (c != seed[i]) {
                    std::string edited = seed;
                    edited[i] = c;
                    judge(edited);
                }
        }
    }
    // Both verdicts turn up, many times over.
    EXPECT_GT(accepted, edits / 50);
    EXPECT_LT(accepted, edits / 2);
}

// What the quick pass leaves to the full check: refused here, accepted there.
TEST(VyrXmlQuickCheck, LeavesDocumentTypesAndCrowdedTagsToTheFullCheck)
{
    std::string crowded = "<a";
    for (int i = 0; i < 17; ++i)
        crowded += " k" + std::to_string(i) + "='1'";
    crowded += "/>";
    for (const std::string& text : {std::string("<!DOCTYPE a [ <!ELEMENT a (#PCDATA)> ]><a>x</a>"), crowded}) {
        SCOPED_TRACE(text);
        EXPECT_TRUE(FullPasses(text).ok);
        EXPECT_FALSE(vyrxml::QuickCheck(text));
        vyrxml::ErrorXml error;
        EXPECT_TRUE(vyrxml::Verificar(text, error)) << error.reason;
    }
}

} // namespace

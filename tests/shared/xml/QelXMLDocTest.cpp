// The game's XML document wrapper: load-once, path and buffer limits, and
// the narrow, wide and UTF-16 forms.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "shared/xml/QelXMLDoc.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// Drives CQelXMLDoc through its narrow, wide and UTF-16 calls, with files and strings whose
// outcome is known. SetUp gives each test a created but unloaded document, which takes one
// successful load until it is destroyed and created again, and is then queried by XPath or
// attribute name. Files come from WriteFiles, in the fixture's temporary folder. Nodes, lists and
// reason strings handed back are the test's to release or free. The writer test builds a tree in a
// document of its own and reads back the saved file.
class QelXMLDocTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_doc.Create()); }
    std::string WriteFiles(const std::string& name, const std::string& content)
    {
        fs::path p = m_dir / name;
        // The unnamed stream is destroyed at the end of this statement, so the file is flushed and
        // closed before a test loads it.
        std::ofstream(p, std::ios::binary) << content;
        return p.string();
    }
    TempFolder m_tmp{"vyr_qelxmldoc_", TempFolder::Stay};
    // Must stay below m_tmp: members are initialised in declaration order, and this one calls it.
    const fs::path& m_dir = m_tmp.Path();
    CQelXMLDoc m_doc;
};

TEST_F(QelXMLDocTest, LoadsOnceAndOnlyShortNarrowPaths)
{
    EXPECT_FALSE(m_doc.Create());
    std::string path = WriteFiles("a.xml", "<a v=\"1\"/>");
    // Slashes pad the path to 127 characters and still name a.xml: a folder of 40 characters gets
    // 127 - 46 = 81 of them. A folder longer than 121 would wrap the unsigned subtraction and make
    // std::string throw.
    std::string path127 = m_dir.string() + std::string(127 - (m_dir.string().size() + 6), '/') + "/a.xml";
    ASSERT_EQ(path127.size(), 127u);
    std::string path128 = "/" + path127;
    EXPECT_EQ(m_doc.SelectSingleNode("/a"), nullptr) << "not loaded yet";
    EXPECT_FALSE(m_doc.Load(path128.c_str()));
    EXPECT_FALSE(m_doc.Load(""));
    // The refused loads above do not use up the wrapper's single load.
    EXPECT_TRUE(m_doc.Load(path127.c_str()));
    EXPECT_FALSE(m_doc.Load(path.c_str())) << "a wrapper loads once";
    EXPECT_FALSE(m_doc.LoadXML("<b/>"));
    IXMLDOMNode* a = m_doc.SelectSingleNode("/a");
    ASSERT_NE(a, nullptr);
    a->Release();
    m_doc.Destroy();
    EXPECT_TRUE(m_doc.Create());
    EXPECT_TRUE(m_doc.LoadXML("<b/>"));
}

TEST_F(QelXMLDocTest, WideLoadReportsLineAndReason)
{
    std::string path = WriteFiles("bad.xml", "<a>\n<b>\n</a>");
    std::wstring wide = VyrXmlA2W(path.c_str());
    int line = -1;
    wchar_t* reason = nullptr;
    EXPECT_FALSE(m_doc.Load(wide.c_str(), &line, &reason));
    // The parser meets </a> on the third line while <b> is still open.
    EXPECT_EQ(line, 3);
    ASSERT_NE(reason, nullptr);
    EXPECT_EQ(std::wstring(reason), L"End tag does not match the start tag.");
    SysFreeString(reason);

    // Copies unit by unit, which is right only while no character of the path needs a surrogate
    // pair.
    std::u16string shortText(wide.begin(), wide.end());
    char16_t* reason16 = nullptr;
    line = -1;
    EXPECT_FALSE(m_doc.Load(shortText.c_str(), &line, &reason16));
    EXPECT_EQ(std::u16string(reason16), u"End tag does not match the start tag.");
    SysFreeString(reason16);

    std::string good = WriteFiles("good.xml", "<a>\xC3\xA9</a>");
    std::u16string good16(good.begin(), good.end());
    EXPECT_TRUE(m_doc.Load(good16.c_str(), &line, nullptr));
    IXMLDOMNode* a = m_doc.SelectSingleNode(u"/a");
    ASSERT_NE(a, nullptr);
    a->Release();
}

TEST_F(QelXMLDocTest, AttributeBuffersMustHoldTheValueAndItsNul)
{
    ASSERT_TRUE(m_doc.LoadXML("<a v=\"abcd\" e=\"\xC3\xA9\xE4\xB8\xAD\"/>"));
    IXMLDOMNode* a = m_doc.SelectSingleNode("/a");
    ASSERT_NE(a, nullptr);
    char buf[8];
    std::memset(buf, 'X', sizeof buf);
    // "abcd" needs four characters and a NUL, so a size of 4 fails and 5 is the smallest that
    // works.
    EXPECT_FALSE(m_doc.GetTextWithAttributeName(a, "v", buf, 4));
    EXPECT_EQ(buf[0], 'X') << "untouched on failure";
    EXPECT_TRUE(m_doc.GetTextWithAttributeName(a, "v", buf, 5));
    EXPECT_STREQ(buf, "abcd");
    EXPECT_FALSE(m_doc.GetTextWithAttributeName(a, "missing", buf, 8));
    EXPECT_FALSE(m_doc.GetTextWithAttributeName(a, "v", buf, 0));
    EXPECT_FALSE(m_doc.GetTextWithAttributeName(nullptr, "v", buf, 8));
    // LoadXML takes the narrow bytes as ISO-8859-1: é arrives as two characters.
    EXPECT_TRUE(m_doc.GetTextWithAttributeName(a, "e", buf, 8));
    // Narrowing turns the five characters back into the five bytes they came from.
    EXPECT_EQ(std::string(buf), "\xC3\xA9\xE4\xB8\xAD");
    a->Release();
}

TEST_F(QelXMLDocTest, NarrowingOfWideValues)
{
    std::string path = WriteFiles("u.xml", "<a e=\"\xC3\xA9\" c=\"\xE4\xB8\xAD\">  t\xC3\xA9xt  </a>");
    ASSERT_TRUE(m_doc.Load(path.c_str()));
    IXMLDOMNode* a = m_doc.SelectSingleNode("/a");
    char buf[16];
    EXPECT_TRUE(m_doc.GetTextWithAttributeName(a, "e", buf, sizeof buf));
    // Loaded from a file, the bytes are decoded as UTF-8, so é is one character and narrows to E9.
    // The Chinese character has no single-byte form and becomes '?'.
    EXPECT_EQ(std::string(buf), "\xE9");
    EXPECT_TRUE(m_doc.GetTextWithAttributeName(a, "c", buf, sizeof buf));
    EXPECT_EQ(std::string(buf), "?");
    EXPECT_TRUE(m_doc.GetDataWithXPath("/a", buf, sizeof buf));
    // The two spaces on either side are trimmed from the text.
    EXPECT_EQ(std::string(buf), "t\xE9xt");
    a->Release();
}

TEST_F(QelXMLDocTest, XPathTextsUpTo1024Characters)
{
    std::string xml = "<r><a>" + std::string(1024, 'x') + "</a><b>" + std::string(1025, 'y') + "</b></r>";
    ASSERT_TRUE(m_doc.LoadXML(xml.c_str()));
    std::string buf(2000, '\0');
    EXPECT_FALSE(m_doc.GetDataWithXPath("/r/a", buf.data(), 1024));
    EXPECT_TRUE(m_doc.GetDataWithXPath("/r/a", buf.data(), 1025));
    EXPECT_EQ(std::strlen(buf.c_str()), 1024u);
    // 1025 characters are refused although the buffer has room for 2000, so here the limit is not
    // the caller's size.
    EXPECT_FALSE(m_doc.GetDataWithXPath("/r/b", buf.data(), 2000));
    std::wstring width(2000, L'\0');
    EXPECT_TRUE(m_doc.GetDataWithXPath(L"/r/b", width.data(), 2000)) << "the wide form has no local limit";
    EXPECT_FALSE(m_doc.GetDataWithXPath(L"/r/none", width.data(), 2000));

    IXMLDOMNodeList* list = m_doc.SelectNodeList("/r/*");
    ASSERT_NE(list, nullptr);
    int n = 0;
    list->get_length(&n);
    EXPECT_EQ(n, 2);
    list->Release();
    // An expression that cannot be parsed gives a null list, not an empty one.
    EXPECT_EQ(m_doc.SelectNodeList("/r/["), nullptr);
    EXPECT_EQ(m_doc.SelectNodeList(u""), nullptr);
    EXPECT_EQ(m_doc.SelectSingleNode(std::string(128, 'r').c_str()), nullptr);
}

TEST_F(QelXMLDocTest, WriterSequenceSavesIndented)
{
    IXMLDOMProcessingInstruction* pi = nullptr;
    struct Access : CQelXMLDoc {
        IXMLDOMDocument* Doc() { return m_pXMLDocument; }
    };
    Access writer;
    ASSERT_TRUE(writer.Create());
    IXMLDOMDocument* doc = writer.Doc();
    // Only created, never appended in this test, yet the saved text is expected to open with the
    // declaration.
    doc->createProcessingInstruction(L"xml", L"version=\"1.0\" encoding=\"UTF-8\"", &pi);
    IXMLDOMElement* root = nullptr;
    IXMLDOMElement* item = nullptr;
    doc->createElement(L"Errors", &root);
    doc->createElement(L"Error", &item);
    item->setAttribute(L"code", VyrXmlVariant("7"));
    item->put_text(L"texto");
    root->appendChild(item);
    doc->appendChild(root);
    writer.SetIndent(L"indent.xsl");
    fs::path output = m_dir / "out.xml";
    EXPECT_EQ(doc->save(VyrXmlVariant(output.c_str())), S_OK);
    // Appending does not take over the caller's references, so each created object is still
    // released here.
    pi->Release();
    root->Release();
    item->Release();
    std::ifstream in(output);
    std::string content((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(content,
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Errors>\n\t<Error code=\"7\">texto</Error>\n</Errors>\n");
    // An extra check that runs only where xmllint is installed; without it the comparison above
    // decides alone.
    if (std::system("xmllint --version >/dev/null 2>&1") == 0) {
        EXPECT_EQ(std::system(("xmllint --noout '" + output.string() + "'").c_str()), 0);
    }
}

TEST_F(QelXMLDocTest, AFolderWhereTheFileShouldBeIsRefusedAndSaidSo)
{
    fs::create_directories(m_dir / "UIConfig.xml");
    const std::string path = (m_dir / "UIConfig.xml").string();
    EXPECT_FALSE(m_doc.Load(path.c_str()));
    std::wstring wide = VyrXmlA2W(path.c_str());
    int line = -1;
    wchar_t* reason = nullptr;
    EXPECT_FALSE(m_doc.Load(wide.c_str(), &line, &reason));
    ASSERT_NE(reason, nullptr);
    EXPECT_EQ(std::wstring(reason), L"The path names a folder or something else, not a file.");
    SysFreeString(reason);
}

} // namespace
